// bitrama-disc-check: the editors' check of a disc folder before it is pressed.
//
//   bitrama-disc-check [--czas] DISC_FOLDER
//
// Prints one line per finding in the form compilers use, then a summary line. Exit code:
// 0 no error (warnings allowed), 1 at least one error, 2 the check could not run.
#include "disc_check.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

// Goes to stdout for --help or -h, and to stderr when the call is wrong.
const char usage[] =
    "Użycie: bitrama-disc-check [--czas] FOLDER_PŁYTY\n"
    "\n"
    "Sprawdza płytę przed tłoczeniem: folder FOLDER_PŁYTY to korzeń płyty, w którym leży menu\n"
    "i jego folder cdmenu. Znajduje to, na co trafiłby czytelnik: katalog cdmenu\\list.xml,\n"
    "którego menu nie wczyta (kodowanie, poprawność XML, miejsce elementu głównego), programy\n"
    "bez nazwy lub wymaganych elementów, złe oceny redakcji, obrazki, których nie da się\n"
    "odczytać, brakujące instalatory, programy i foldery, ścieżki wychodzące poza płytę,\n"
    "archiwa ZIP/RAR bez PeaZip na płycie, uszkodzone archiwum cdmenu\\db\\prg.xml; ostrzega\n"
    "o nazwach plików w innej wielkości liter, brakujących i za dużych obrazkach, tekstach,\n"
    "które panel skróci, rodzajach z jednym programem, zbyt głęboko zagnieżdżonych grupach,\n"
    "programach poza grupami, powtórzonych nazwach i plikach, których nic nie używa.\n"
    "\n"
    "Każde znalezisko to jeden wiersz:  plik:wiersz: error: ...  albo  plik:wiersz: warning: ...\n"
    "a na końcu wiersz podsumowania.\n"
    "\n"
    "  --czas    podaje też na stderr czas procesora: całego sprawdzania i dekodowania obrazków\n"
    "  --help    ten opis\n"
    "\n"
    "Kod wyjścia: 0 bez błędów (ostrzeżenia dozwolone), 1 są błędy, 2 nie można sprawdzić\n"
    "(brak folderu, złe wywołanie).\n";

// Writes the text as UTF-8 bytes straight to the stream, so the Polish letters reach it as they
// are encoded here.
void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Drops the program's own name, leaving only what the user passed.
    QStringList args = QCoreApplication::arguments().mid(1);
    // Help is looked for first, so it wins over any other argument and exits with 0.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    // Every --czas is removed, so repeating it does no harm; what is left must be exactly the
    // folder.
    const bool timing = args.removeAll(QStringLiteral("--czas")) > 0;
    // Any other word starting with "--" is refused with code 2 rather than taken as a folder name.
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--"))) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString folder = args.first();
    // checkDisc needs an existing folder, so a missing one ends here with code 2 before any check
    // runs.
    if (!QFileInfo(folder).isDir()) {
        print(stderr, QStringLiteral("bitrama-disc-check: nie ma folderu %1\n").arg(folder));
        return 2;
    }

    const check::Report report = check::checkDisc(folder);
    // The findings and the summary are gathered into one string and written at once, in the
    // report's order.
    QString out;
    for (const check::Finding &finding : report.findings)
        out += check::formatFinding(finding) + u'\n';
    const int errors = report.count(check::Severity::Error);
    out += check::summaryLine(report.programs, errors, report.count(check::Severity::Warning)) + u'\n';
    print(stdout, out);
    // Flushing first keeps the findings and summary ahead of the timing line when stdout and
    // stderr share a terminal.
    std::fflush(stdout);
    if (timing) {
        print(stderr, QStringLiteral("czas procesora: %1 ms, w tym dekodowanie obrazków %2 ms\n").arg(report.totalMs).arg(report.decodeMs));
    }
    // Only errors set the exit code; warnings alone still give 0.
    return errors > 0 ? 1 : 0;
}
