/*
 * Generates the archive of earlier programs as one XML document in the Windows-1250 code page.
 * archiveXml walks the records in order and spreads them evenly over the monthly issues before the
 * current disc. Each record draws its fields from a random stream made from seed and the record
 * index. Names come from the word lists, except that every fortieth record reuses a name from the
 * start of the current catalogue. Each field is written through element, which self-closes an
 * empty value.
 */
#include "archive_db.h"

#include "fileio.h"
#include "random.h"

#include <QStringList>

#include <iterator>

namespace demo {

namespace {

// Name parts: a prefix and a core always, then optional suffixes. The lists hold Polish letters,
// so u decodes them as UTF-8.
const char *const prefixes[] = {"Foto", "Audio", "Wideo", "Net", "Dysk", "Tekst", "Gra", "Kod", "Plan",
                                "Mapa", "Turbo", "Smart", "Super", "Mini", "Mega", "Eko", "Kolor", "Poczta",
                                "Sieć", "Obraz", "Nuta", "Słownik", "Zegar", "Budżet", "Kino", "Rejestr"};
const char *const cores[] = {"Mistrz", "Kreator", "Studio", "Menedżer", "Magik", "Pilot",
                             "Ekspert", "Start", "Box", "Lab", "Center", "Strażnik", "Zapis", "Skaner"};
const char *const suffixes[] = {"Pro", "Lite", "Plus", "Free", "XP", "Home", "Deluxe", "Gold"};

const char *const adjectives[] = {"niewielki", "rozbudowany", "prosty", "wygodny",
                                  "szybki", "przenośny", "przydatny", "popularny"};
const char *const tasks[] = {
    "obróbki zdjęć", "nagrywania płyt", "pobierania plików", "odtwarzania muzyki", "montażu wideo",
    "pisania dokumentów", "nauki języków obcych", "czyszczenia rejestru", "ochrony przed wirusami",
    "kopii zapasowych", "zarządzania zdjęciami", "rozmów przez internet", "tworzenia stron WWW",
    "porządkowania kolekcji filmów", "prowadzenia budżetu domowego", "defragmentacji dysku",
    "konwersji plików audio", "szyfrowania danych", "rysowania schematów", "rozrywki",
};
const char *const extras[] = {
    "Interfejs programu jest dostępny w języku polskim.",
    "Wymaga rejestracji na stronie producenta.",
    "Nowa wersja działa szybciej i zużywa mniej pamięci.",
    "Do programu dołączono obszerną pomoc i przykłady.",
    "Świetnie sprawdza się na starszych komputerach.",
    "Program opisaliśmy szerzej w dziale porad.",
    "Autor udostępnił także wersję na pendrive.",
    "Umożliwia pracę z wieloma plikami jednocześnie.",
};
// Freeware takes three of the ten entries that rng.pick chooses from.
const char *const statuses[] = {"Freeware", "Freeware", "Freeware", "Shareware", "Demo", "Trial",
                                "GPL", "Pełna wersja", "Adware", "Open Source"};
const char *const domains[] = {".pl", ".com", ".com.pl", ".net", ".org"};

QString u(const char *text) { return QString::fromUtf8(text); }

// Each band of years gives either one fixed text or a coin flip between two. The band with one
// fixed text makes no draw from rng.
QString systemFor(int year, Rng &rng)
{
    if (year <= 2008)
        return rng.chance(0.5) ? QStringLiteral("Windows 98/ME/2000/XP") : QStringLiteral("Windows 2000/XP");
    if (year <= 2012)
        return rng.chance(0.5) ? QStringLiteral("Windows XP/Vista/7") : QStringLiteral("Windows XP/Vista");
    if (year <= 2016)
        return QStringLiteral("Windows 7/8");
    if (year <= 2021)
        return rng.chance(0.5) ? QStringLiteral("Windows 7/8/10") : QStringLiteral("Windows 10");
    return QStringLiteral("Windows 10/11");
}

// Programs grew over the years; keep the sizes believable for the issue.
QString sizeFor(int year, Rng &rng)
{
    // Size is counted in tenths of a megabyte, and the upper bound grows by 120 tenths for each
    // year after the first. Example: 157 tenths are written as "15,7 MB", with a decimal comma.
    const int tenths = rng.between(3, 300 + (year - 2005) * 120);
    return QStringLiteral("%1,%2 MB").arg(tenths / 10).arg(tenths % 10);
}

// Appends one child element with a four-space indent and a newline. An empty value becomes a
// self-closing tag, which keeps the field present but blank. Only the value goes through
// xmlEscaped.
void element(QString &out, const char *tag, const QString &value)
{
    out += QStringLiteral("    <");
    out += QLatin1String(tag);
    if (value.isEmpty()) {
        out += QStringLiteral("/>\n");
        return;
    }
    out += QLatin1Char('>');
    out += xmlEscaped(value);
    out += QStringLiteral("</");
    out += QLatin1String(tag);
    out += QStringLiteral(">\n");
}

} // namespace

QByteArray archiveXml(int records, quint64 seed, const DemoCatalogue &current)
{
    // Only the first 60 names of the current catalogue, in catalogue order, can come back as older
    // editions.
    QStringList currentNames;
    forEachProgram(current, [&currentNames](const DemoProgram &p) {
        if (currentNames.size() < 60)
            currentNames << p.name;
    });

    // Issues from 1/2005 to 11/2026; the current disc is 12/2026.
    const int firstYear = 2005;
    // 21 full years plus 11 months gives 263 issues.
    const int issues = (2026 - firstYear) * 12 + 11;

    QString out;
    out.reserve(records * 420 + 256);
    // Nothing but the declaration may stand before the root element. Written in the disc's
    // code page, as the catalogue is.
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<archiwum>\n");
    for (int i = 0; i < records; ++i) {
        Rng rng = Rng::stream(seed, 0x617263, static_cast<quint64>(i));
        // Records are spread over the issues in order, and the 64-bit product keeps i * issues
        // from overflowing int. Example: with 1000 records, i = 100 gives issue 26, the third
        // month two years after firstYear. The last record, 999, gives issue 262, which is the
        // final one.
        const int issue = static_cast<int>(static_cast<qint64>(i) * issues / qMax(1, records));
        const int year = firstYear + issue / 12;
        const int month = issue % 12 + 1;

        QString name;
        // Records 17, 57, 97 and so on take a current name, cycling through the list: i = 57 takes
        // the second name. Without current names, every record gets a generated name.
        if (!currentNames.isEmpty() && i % 40 == 17) {
            name = currentNames.at((i / 40) % currentNames.size());
        } else {
            name = u(rng.pick(prefixes)) + u(rng.pick(cores));
            if (rng.chance(0.6))
                name += QLatin1Char(' ') + u(rng.pick(suffixes));
            if (rng.chance(0.5))
                name += QStringLiteral(" %1.%2").arg(rng.between(1, 9)).arg(rng.below(10));
            else if (rng.chance(0.15))
                name += QStringLiteral(" %1").arg(year);
        }

        out += QStringLiteral("  <program>\n");
        element(out, "Nazwa", name);
        // About one record in twenty has no Opis element at all, while an empty Wielkosc or WWW
        // still appears as a self-closing tag.
        if (!rng.chance(0.05)) {
            QString desc = QStringLiteral("%1 to %2 program do %3.").arg(name, u(rng.pick(adjectives)), u(rng.pick(tasks)));
            const int more = rng.below(3);
            for (int k = 0; k < more; ++k)
                desc += QLatin1Char(' ') + u(rng.pick(extras));
            element(out, "Opis", desc);
        }
        if (!rng.chance(0.10))
            element(out, "System", systemFor(year, rng));
        element(out, "Status", u(rng.pick(statuses)));
        element(out, "Wielkosc", rng.chance(0.02) ? QString() : sizeFor(year, rng));
        const QString host = asciiSlug(name).remove(QLatin1Char('-'));
        element(out, "WWW", rng.chance(0.03) ? QString() : QStringLiteral("http://www.%1%2").arg(host, u(rng.pick(domains))));
        if (rng.chance(0.3))
            element(out, "Info", QStringLiteral("http://www.bitrama.pl/archiwum/%1/%2/%3")
                                     .arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(asciiSlug(name)));
        // NumerCD writes the month without a leading zero, unlike the zero-padded month in the
        // Info link.
        element(out, "NumerCD", QStringLiteral("%1/%2").arg(month).arg(year));
        out += QStringLiteral("  </program>\n");
    }
    out += QStringLiteral("</archiwum>\n");
    return toWindows1250(out);
}

} // namespace demo
