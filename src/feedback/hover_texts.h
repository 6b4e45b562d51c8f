// What the status line says while the pointer is over a control, and the names by which a
// screen reader announces the controls that have no caption of their own.
#pragma once

#include <QString>

namespace hover {

inline const QString ok = QStringLiteral("OK");

inline const QString openWebPage = QStringLiteral("Kliknij aby otworzyć stronę WWW w domyślnej przeglądarce");
inline const QString install = QStringLiteral("Kliknij aby rozpocząć instalację programu");
inline const QString run = QStringLiteral("Kliknij aby uruchomić program");
inline const QString browse = QStringLiteral("Kliknij aby otworzyć folder na krążku");
inline const QString editorsRating = QStringLiteral("Ocena programu wg redakcji");
inline const QString readersRating = QStringLiteral("Wybierz liczbę gwiazdek i kliknij aby przesłać ocenę do redakcji");
inline const QString enlarge = QStringLiteral("Kliknij aby powiększyć obrazek");
inline const QString closeEnlargement = QStringLiteral("Kliknij aby zamknąć powiększony obrazek");
inline const QString searchField = QStringLiteral("Wpisz fragment nazwy lub opisu programu do odnalezienia");
inline const QString searchButton = QStringLiteral("Kliknij aby rozpocząć wyszukiwanie");
inline const QString archiveOption =
    QStringLiteral("Zaznacz, aby przeszukać także archiwum płyt Bitrama. Takie wyszukiwanie może długo potrwać.");
// Written with a small first letter, as the window has always shown it.
inline const QString closeResults = QStringLiteral("kliknij aby zamknąć listę wyników wyszukiwania");
inline const QString similarProgram = QStringLiteral("Kliknij aby przejść do tego programu");

// Names for controls that show no text a screen reader could read out.
inline const QString treeName = QStringLiteral("Lista programów na krążku");
inline const QString descriptionName = QStringLiteral("Opis programu");
inline const QString sponsorName = QStringLiteral("Strona sponsora");

// A rating of 0 to 10 half stars as a screen reader reads it out: 7 is "3,5 z 5"; anything
// else shows no stars and says nothing.
inline QString spokenStars(int halfStars)
{
    if (halfStars < 0 || halfStars > 10)
        return QString();
    return QString::number(halfStars / 2) + (halfStars % 2 ? QStringLiteral(",5") : QString()) +
           QStringLiteral(" z 5");
}

} // namespace hover
