// The speed table: start-up, panel refresh, peak memory and bytes read, each beside a floor
// measured in the same run on the same machine, so that the ratios hold on a busy machine.
//   bench_speed --menu EXE --floor EXE --panel EXE --generator EXE --work DIR [--runs N]
// Writes (or reuses) the benchmark discs under DIR and prints one table.
#include "catalogue/catalogue.h"
#include "shell/errors.h"
#include "shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// Passed to posix_spawn so that each child inherits this process's environment, including the
// QT_QPA_PLATFORM and XDG_RUNTIME_DIR that main sets before any child starts.
extern char **environ;

namespace {

// Settings from the command line: runs is the number of counted start-up rounds, clicks the clicks
// per panel process, panelRuns the number of panel processes per disc.
struct Options {
    QString menu, floor, panel, generator, work;
    int runs = 15;
    int clicks = 200;
    int panelRuns = 3;
};

// Takes the vector by value so sorting leaves the caller's copy alone; an even count averages the
// two middle values, so {1, 3, 4, 9} gives 3.5, and an empty vector gives 0.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Monotonic milliseconds, unaffected by changes to the wall clock, used for spawn-to-end times.
double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Every error ends the whole benchmark with exit status 1 after one message on standard error, so
// no table is printed from partial data.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "bench_speed: %s\n", qPrintable(message));
    std::exit(1);
}

// A disc written by the demo generator, written again only when the generator or the
// arguments changed.
struct Disc {
    QString name;
    QStringList arguments;
    QString folder;
};

void writeDisc(const Options &o, Disc &disc)
{
    // The folder is always the work directory plus the disc's name, for example DIR/programs-250.
    disc.folder = o.work + u'/' + disc.name;
    const QFileInfo generator(o.generator);
    // The stamp joins the generator arguments with the generator's size and modification time, as
    // "--programs 250 --archive 0|size|msecs"; changing any of them makes the stored stamp differ
    // and the disc is written again.
    const QString stamp = disc.arguments.join(u' ') + u'|' + QString::number(generator.size()) + u'|' +
                          QString::number(generator.lastModified().toMSecsSinceEpoch());
    QFile stampFile(disc.folder + QStringLiteral("/.bench-stamp"));
    // The disc is reused only when the stamp reads back exactly equal and the catalogue exists;
    // since the stamp is written last, a generator that failed midway leaves no matching stamp.
    if (stampFile.open(QIODevice::ReadOnly) && QString::fromUtf8(stampFile.readAll()) == stamp &&
        QFileInfo::exists(disc.folder + QStringLiteral("/cdmenu/list.xml"))) {
        stampFile.close();
    } else {
        stampFile.close();
        // The old folder is removed first so that no file of an earlier disc stays among the new
        // ones.
        QDir(disc.folder).removeRecursively();
        std::fprintf(stderr, "writing the %s disc...\n", qPrintable(disc.name));
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(o.generator, QStringList{QStringLiteral("--out"), disc.folder} + disc.arguments);
        // waitForFinished(-1) waits with no time limit; a generator that crashes or exits non-zero
        // ends the benchmark.
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            fail(QStringLiteral("the generator failed for %1").arg(disc.name));
        if (!stampFile.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write %1").arg(stampFile.fileName()));
        stampFile.write(stamp.toUtf8());
        stampFile.close();
    }
    // The menu reads its disc beside its own executable.
    const QString copy = disc.folder + QStringLiteral("/bitrama-dvd");
    // The copy is replaced on every run, even when the disc is reused, so each disc runs the
    // current menu build; QFile::copy does not overwrite an existing file, hence the remove first.
    QFile::remove(copy);
    if (!QFile::copy(o.menu, copy))
        fail(QStringLiteral("cannot copy the menu to %1").arg(copy));
}

// One finished process: wall time from spawn to end, and peak resident memory in MiB.
struct Run {
    double ms = 0;
    double maxRssMiB = 0;
};

// Runs a program to its end; wall time from the spawn to the end, and its peak memory.
Run runTimed(const QString &program, const QStringList &arguments)
{
    // storage owns the encoded bytes for the whole call so the char pointers in argv stay valid;
    // argv ends in the null pointer that posix_spawn requires.
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(program));
    for (const QString &a : arguments)
        storage.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : storage)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    Run run;
    const double start = nowMs();
    pid_t pid = 0;
    // posix_spawn does no PATH search, so program must name the executable by path.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        fail(QStringLiteral("cannot start %1").arg(program));
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and fills its resource usage in one call; ru_maxrss is in kilobytes on
    // Linux, so 51200 becomes 50.0 MiB.
    if (wait4(pid, &status, 0, &usage) != pid)
        fail(QStringLiteral("lost %1").arg(program));
    run.ms = nowMs() - start;
    run.maxRssMiB = usage.ru_maxrss / 1024.0;
    // A child that crashed or exited non-zero ends the benchmark instead of adding its time to the
    // medians.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(QStringLiteral("%1 %2 failed").arg(program, arguments.join(u' ')));
    return run;
}

// Bytes that the menu reads from files under cdmenu while it starts, counted by strace.
qint64 bytesRead(const QString &menu, const QString &disc)
{
    QTemporaryDir scratch;
    const QString trace = scratch.filePath(QStringLiteral("trace"));
    QProcess strace;
    strace.setProcessChannelMode(QProcess::ForwardedChannels);
    // -f follows the menu's threads and children, -y prints each descriptor's path in angle
    // brackets, -s0 prints no data, -qq drops attach and exit notes; only the read family of calls
    // is traced, and the menu exits after its first frame.
    strace.start(QStringLiteral("strace"), {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"),
                                             QStringLiteral("-s0"), QStringLiteral("-e"),
                                             QStringLiteral("trace=read,pread64,readv,preadv,preadv2"),
                                             QStringLiteral("-o"), trace, menu, QStringLiteral("--exit-when-ready")});
    // A missing strace or a failing menu gives -1, which main shows as "(strace missing)".
    if (!strace.waitForStarted() || !strace.waitForFinished(-1) || strace.exitCode() != 0)
        return -1;
    QFile file(trace);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Only reads from files under the disc's cdmenu folder count; the trailing slash keeps a
    // sibling such as cdmenu2 from matching.
    const QString prefix = QDir(disc).absolutePath() + QStringLiteral("/cdmenu/");
    // Matches a line that starts with a pid and a call whose first argument is a descriptor with
    // its path, such as 4242 read(5</d/cdmenu/list.xml>, capturing the pid and the path.
    static const QRegularExpression call(QStringLiteral(R"(^(\d+)\s+\w+\(\d+<([^>]*)>)"));
    // Captures the return value after the closing parenthesis; a failed call returns -1, whose
    // minus sign keeps it from matching, so errors add nothing.
    static const QRegularExpression result(QStringLiteral(R"(\)\s+=\s+(\d+))"));
    // Matches the second half of a call that strace split because another thread ran between; it
    // carries the result but not the path.
    static const QRegularExpression resumed(QStringLiteral(R"(^(\d+)\s+<\.\.\. \w+ resumed>)"));
    std::map<QString, QString> pending; // pid -> file of a call that strace split in two
    qint64 total = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        QString path;
        if (const auto m = call.match(line); m.hasMatch()) {
            path = m.captured(2);
            // An unfinished call has no result yet, so only its path is kept for that pid until
            // the resumed line arrives.
            if (line.contains(QLatin1String("<unfinished ...>"))) {
                pending[m.captured(1)] = path;
                continue;
            }
        } else if (const auto r = resumed.match(line); r.hasMatch()) {
            // A pid with no pending call gets an empty path here, which never starts with the
            // prefix, so that line adds nothing.
            path = pending[r.captured(1)];
        } else {
            continue;
        }
        const auto value = result.match(line);
        // The sum counts the bytes each call actually returned, not the bytes it asked for.
        if (value.hasMatch() && path.startsWith(prefix))
            total += value.captured(1).toLongLong();
    }
    return total;
}

// Gives 0 for a missing path or a directory, so optional files that are absent add nothing to a
// total.
qint64 fileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() ? info.size() : 0;
}

// The files that the first screen shows: the header line, the catalogue, the banner and
// either the first program's thumbnail or, when the start selection shows no program, the
// background picture.
qint64 firstScreenBytes(const QString &disc)
{
    const QString base = QDir(disc).absolutePath();
    qint64 total = fileSize(paths::dataFile(base, QStringLiteral("tytul.txt"))) +
                   fileSize(paths::dataFile(base, QStringLiteral("list.xml"))) +
                   fileSize(paths::dataFile(base, QStringLiteral("baner.gif")));
    Catalogue catalogue;
    catalogue.load(paths::dataFile(base, QStringLiteral("list.xml")), QStringLiteral("list.xml"));
    pugi::xml_node first;
    // Only the first cdgroup under the root is examined: the outer break ends the loop after it
    // whether or not an item was found.
    for (pugi::xml_node group = catalogue.root().first_child(); group; group = group.next_sibling()) {
        if (Catalogue::isElement(group, "cdgroup")) {
            // The group's first child is skipped and the first cditem or cdgroup after it is
            // taken; when that is a nested group, the background picture counts instead of a
            // thumbnail.
            for (pugi::xml_node child = group.first_child().next_sibling(); child; child = child.next_sibling()) {
                if (Catalogue::isElement(child, "cditem") || Catalogue::isElement(child, "cdgroup")) {
                    first = child;
                    break;
                }
            }
            break;
        }
    }
    if (!Catalogue::isElement(first, "cditem"))
        return total + fileSize(paths::dataFile(base, QStringLiteral("bgr.jpg")));
    const QString small = Catalogue::text(first.child("img").child("small"));
    // The item's small value is appended as it stands to "\cdmenu\small" and the result joined to
    // the disc folder by paths::join.
    const QString thumbnail = paths::join(base, QStringLiteral("\\cdmenu\\small") + small);
    const qint64 own = small.isEmpty() ? 0 : fileSize(thumbnail);
    // An empty value, a missing file or a zero-byte file all fall back to the default thumbnail,
    // since own must be above 0.
    return total + (own > 0 ? own : fileSize(paths::dataFile(base, QStringLiteral("small\\default.jpg"))));
}

// One line of the table: figure names the measure, value and floor are already formatted, ratio is
// value over floor or 0 when there is none.
struct Row {
    QString figure, value, floor;
    double ratio;
};

QString ms(double v)
{
    // Below 10 ms two decimals, otherwise one: 4.567 gives "4.57 ms", 16.667 gives "16.7 ms".
    return QStringLiteral("%1 ms").arg(v, 0, 'f', v < 10 ? 2 : 1);
}

QString mib(double v)
{
    return QStringLiteral("%1 MiB").arg(v, 0, 'f', 1);
}

QString kib(qint64 bytes)
{
    // Kibibytes with one decimal: 5120 bytes gives "5.0 KiB".
    return QStringLiteral("%1 KiB").arg(bytes / 1024.0, 0, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments();
    // Arguments are read in key and value pairs; a last key without a value is dropped by the loop
    // test, an unknown key ends the program, and --runs or --clicks below 1 or not a number
    // becomes 1.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &key = args[i];
        const QString &value = args[i + 1];
        if (key == QLatin1String("--menu")) o.menu = value;
        else if (key == QLatin1String("--floor")) o.floor = value;
        else if (key == QLatin1String("--panel")) o.panel = value;
        else if (key == QLatin1String("--generator")) o.generator = value;
        else if (key == QLatin1String("--work")) o.work = QDir(value).absolutePath();
        else if (key == QLatin1String("--runs")) o.runs = std::max(1, value.toInt());
        else if (key == QLatin1String("--clicks")) o.clicks = std::max(1, value.toInt());
        else fail(QStringLiteral("unknown option %1").arg(key));
    }
    if (o.menu.isEmpty() || o.floor.isEmpty() || o.panel.isEmpty() || o.generator.isEmpty() || o.work.isEmpty())
        fail(QStringLiteral("usage: bench_speed --menu EXE --floor EXE --panel EXE --generator EXE --work DIR"));
    // Set before any child starts, so the menu, the empty window and the panel benchmark all
    // render offscreen without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The temporary runtime folder lives until main returns and is used only when XDG_RUNTIME_DIR
    // is not already set.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    // The order here matches the indices of plain and otherCase, which the row labels read back as
    // sizes[i].
    const int sizes[] = {250, 1000, 10000};
    std::vector<Disc> plain, otherCase;
    Disc demo{QStringLiteral("demo"), {}, {}};
    // The demo disc is written with no extra arguments and is used only for the bytes-read rows.
    writeDisc(o, demo);
    for (const int n : sizes) {
        const QString count = QString::number(n);
        plain.push_back({QStringLiteral("programs-") + count,
                         {QStringLiteral("--programs"), count, QStringLiteral("--archive"), QStringLiteral("0")}, {}});
        otherCase.push_back({QStringLiteral("other-case-") + count,
                             {QStringLiteral("--programs"), count, QStringLiteral("--archive"), QStringLiteral("0"),
                              QStringLiteral("--thumbnails-in-other-case")},
                             {}});
    }
    for (Disc &d : plain)
        writeDisc(o, d);
    for (Disc &d : otherCase)
        writeDisc(o, d);

    // Start-up, side by side: each round starts the empty window and the menu on every disc,
    // after one round that only warms the file cache.
    const QStringList ready{QStringLiteral("--exit-when-ready")};
    std::vector<double> floorMs, floorRss;
    std::vector<std::vector<double>> menuMs(plain.size()), menuRss(plain.size());
    std::fprintf(stderr, "start-up: %d rounds...\n", o.runs);
    // With runs at 15 there are 16 rounds and round 0, which only warms the file cache, is
    // dropped; the floor and every menu run in the same round, so a busy moment slows both.
    for (int round = 0; round <= o.runs; ++round) {
        const Run f = runTimed(o.floor, ready);
        std::vector<Run> m;
        for (const Disc &d : plain)
            m.push_back(runTimed(d.folder + QStringLiteral("/bitrama-dvd"), ready));
        if (round == 0)
            continue;
        floorMs.push_back(f.ms);
        floorRss.push_back(f.maxRssMiB);
        for (size_t i = 0; i < plain.size(); ++i) {
            menuMs[i].push_back(m[i].ms);
            menuRss[i].push_back(m[i].maxRssMiB);
        }
    }

    // Panel refresh: medians over separate processes of the click medians and worsts.
    const auto panel = [&](const Disc &d) {
        std::vector<double> medians, worsts;
        for (int r = 0; r < o.panelRuns; ++r) {
            QProcess process;
            process.setProcessChannelMode(QProcess::SeparateChannels);
            process.setReadChannel(QProcess::StandardOutput);
            // Each panel process gets the disc folder and the click count and prints "median_ms
            // worst_ms clicks" on standard output.
            process.start(o.panel, {d.folder, QString::number(o.clicks)});
            if (!process.waitForFinished(-1) || process.exitCode() != 0)
                fail(QStringLiteral("the panel benchmark failed on %1: %2")
                         .arg(d.name, QString::fromLocal8Bit(process.readAllStandardError())));
            const QStringList parts = QString::fromLatin1(process.readAllStandardOutput()).split(u' ');
            medians.push_back(parts.value(0).toDouble());
            worsts.push_back(parts.value(1).toDouble());
        }
        // Reports the median of the per-process medians and the median of the per-process worsts.
        return std::make_pair(median(medians), median(worsts));
    };

    std::vector<Row> rows;
    const double floorStart = median(floorMs);
    for (size_t i = 0; i < plain.size(); ++i) {
        const double m = median(menuMs[i]);
        rows.push_back({QStringLiteral("start-up to first frame, %1 programs").arg(sizes[i]), ms(m),
                        ms(floorStart) + QStringLiteral(" empty window"), m / floorStart});
    }
    // One frame at 60 Hz, about 16.67 ms, is the floor for a click; a ratio below 1 means the
    // refresh fit inside one frame.
    const double frame = 1000.0 / 60;
    // Both lists were filled in the same loop over sizes, so index i names the same program count
    // in either list.
    for (const auto *set : {&plain, &otherCase}) {
        const bool other = set == &otherCase;
        for (size_t i = 0; i < set->size(); ++i) {
            std::fprintf(stderr, "panel refresh on %s...\n", qPrintable((*set)[i].name));
            const auto [med, worst] = panel((*set)[i]);
            const QString what = other ? QStringLiteral("click refresh, other-case thumbnails, %1 programs")
                                       : QStringLiteral("click refresh, %1 programs");
            rows.push_back({what.arg(sizes[i]) + QStringLiteral(", median"), ms(med),
                            ms(frame) + QStringLiteral(" one frame"), med / frame});
            rows.push_back({what.arg(sizes[i]) + QStringLiteral(", worst"), ms(worst),
                            ms(frame) + QStringLiteral(" one frame"), worst / frame});
        }
    }
    const double floorMem = median(floorRss);
    for (size_t i = 0; i < plain.size(); ++i) {
        // Compared to the catalogue's size in MiB: 30 MiB above the empty window with a 10 MiB
        // list.xml gives a ratio of 3.00.
        const double above = median(menuRss[i]) - floorMem;
        const double file = fileSize(paths::dataFile(plain[i].folder, QStringLiteral("list.xml"))) / 1048576.0;
        rows.push_back({QStringLiteral("peak memory above empty window (%1), %2 programs").arg(mib(floorMem)).arg(sizes[i]),
                        mib(above), mib(file) + QStringLiteral(" list.xml"), above / file});
    }
    // Bytes read are measured on the demo disc and the plain discs only.
    std::vector<Disc *> byteDiscs{&demo};
    for (Disc &d : plain)
        byteDiscs.push_back(&d);
    for (Disc *d : byteDiscs) {
        const qint64 read = bytesRead(d->folder + QStringLiteral("/bitrama-dvd"), d->folder);
        const qint64 shown = firstScreenBytes(d->folder);
        const QString which = d == &demo ? QStringLiteral("demo disc") : d->name;
        if (read < 0) {
            rows.push_back({QStringLiteral("bytes read at start-up, ") + which, QStringLiteral("(strace missing)"),
                            kib(shown) + QStringLiteral(" first screen"), 0});
            continue;
        }
        rows.push_back({QStringLiteral("bytes read at start-up, ") + which, kib(read),
                        kib(shown) + QStringLiteral(" first screen"), shown ? double(read) / double(shown) : 0});
    }

    // Column widths start at the header widths, 6 for "figure" and 5 for "value" and "floor", and
    // grow to the longest cell.
    int w0 = 6, w1 = 5, w2 = 5;
    for (const Row &r : rows) {
        w0 = std::max(w0, int(r.figure.size()));
        w1 = std::max(w1, int(r.value.size()));
        w2 = std::max(w2, int(r.floor.size()));
    }
    std::printf("\n%-*s  %*s  %*s  %7s\n", w0, "figure", w1, "value", w2, "floor", "ratio");
    for (const Row &r : rows) {
        std::printf("%-*s  %*s  %*s  %6.2fx\n", w0, qPrintable(r.figure), w1, qPrintable(r.value), w2,
                    qPrintable(r.floor), r.ratio);
    }
    std::printf("(medians of %d side-by-side start-ups; click refresh: medians of %d processes of %d clicks)\n",
                o.runs, o.panelRuns, o.clicks);
    return 0;
}
