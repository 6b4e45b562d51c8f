// Rules of sending the reader's rating that need no widget and no network: the consent
// question, the request address and the test of the server's answer.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace ratings {

// The edition of the disc, sent with every rating.
inline constexpr const char *edition = "042010";

// Caption of the consent question.
inline const QString consentCaption = QStringLiteral("Wysyłanie oceny");
inline const QString sentMessage = QStringLiteral("Ocena została wysłana, dziękujemy!");
inline const QString notSentMessage = QStringLiteral("Ocena nie została wysłana - sprawdź połączenie internetowe");

// The question asked before the first rating of a run: the rating and the title as shown
// (not trimmed), in lines separated by "\n".
QString consentText(int stars, const QString &title);

// The moment of sending as the server expects it: "y.m.d.h.m.s", the year as its last two
// digits (always two), the other fields in decimal without leading zeros, the hour 0-23.
// 7 April 2010 09:05:03 gives "10.4.7.9.5.3".
QString timeText(const QDateTime &moment);

// The full request address: `server` (an absolute address ending in "/"), then
// "log.php?ocena=N&nazwa=TITLE&czas=TIME&wydanie=042010". The title is trimmed of blanks and
// control characters and every value is percent-encoded from its bytes in `encoding`, so no
// title can add, drop or change a key. Characters that the encoding cannot hold become "?".
// Throws MenuError when the encoding is not known.
QByteArray requestAddress(const QByteArray &server, int stars, const QString &title, const QDateTime &moment,
                          const QByteArray &encoding);

// Whether the server's answer says the rating arrived: a 2xx status and either a plain
// answer "OK" or an HTML page whose <body> element holds just "OK" (tag names in any letter
// case, attributes allowed). Blanks, tabs and line breaks around OK (and around the plain
// answer) are allowed, as a browser shows none of them; "ok", "OKAY" or anything else is not.
bool answerSaysSent(int httpStatus, const QByteArray &body);

} // namespace ratings
