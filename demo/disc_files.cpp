/*
 * Generates placeholder files under a disc root for the paths that catalogue programs name, and
 * builds small stored ZIP archives for the .zip installers. Each catalogue path goes through
 * diskPath (mismatch lookup, then slash normalisation) and then claim, which records the spelling
 * of every path prefix in m_seenLower and reports whether the file is still absent. Only a claimed
 * path gets content written and raises its counter in m_counts. Because m_seenLower lives across
 * addProgram calls, the first spelling of a directory fixes it for all later programs, and a
 * different-case spelling afterwards throws DiscError.
 */
#include "disc_files.h"

#include "fileio.h"

#include <QFileInfo>
#include <QStringList>

#include <array>

namespace demo {

namespace {

// Table-driven CRC-32, the checksum ZIP headers carry. The static table is built once, on the
// first call. Each byte is cast to quint8 so that a negative char cannot sign-extend into the
// table index.
quint32 crc32(const QByteArray &data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Little-endian, as ZIP requires, keeping only the low 16 bits: 0x12345 gives the bytes 0x45,
// 0x23.
void put16(QByteArray &out, quint32 v)
{
    out.append(static_cast<char>(v & 0xFFu));
    out.append(static_cast<char>((v >> 8) & 0xFFu));
}

// Low half first, so 0x04034B50 becomes the bytes 50 4B 03 04.
void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xFFFFu);
    put16(out, v >> 16);
}

// The files carry the disc's closing date so that archives are identical
// from run to run: 20 Nov 2026, 12:00:00 in MS-DOS format.
constexpr quint32 dosTime = 12u << 11;
// DOS date layout: years since 1980 in bits 9–15, month in bits 5–8, day in bits 0–4. dosTime
// above puts the hour in bits 11–15 and leaves minutes and seconds at zero.
constexpr quint32 dosDate = ((2026u - 1980u) << 9) | (11u << 5) | 20u;

QByteArray windowsText(const QStringList &lines) { return toWindows1250(joinCrlf(lines)); }

// Example: "Programy/Internet/ftp-przewoznik/ftpp.exe" gives "ftpp.exe". A path without '/' comes
// back whole.
QString lastComponent(const QString &path) { return path.section(QLatin1Char('/'), -1); }

} // namespace

// Each entry appends a local header, its name and its raw bytes to out. A matching central record
// is collected in directory at the same time, and after the loop it is appended and closed by the
// end record. Names are written as UTF-8 with the flags left at zero. Because nothing is
// compressed, both size fields hold the data size.
QByteArray zipArchive(const QVector<QPair<QString, QByteArray>> &entries)
{
    QByteArray out;
    QByteArray directory;
    for (const auto &entry : entries) {
        const QByteArray name = entry.first.toUtf8();
        const QByteArray &data = entry.second;
        const quint32 crc = crc32(data);
        // Taken before the header is written, so the central record can point back at this entry's
        // local header.
        const quint32 offset = static_cast<quint32>(out.size());
        const quint32 size = static_cast<quint32>(data.size());

        put32(out, 0x04034B50u);      // local file header
        put16(out, 10);               // version needed: 1.0, stored
        put16(out, 0);                // flags
        put16(out, 0);                // method: stored
        put16(out, dosTime);
        put16(out, dosDate);
        put32(out, crc);
        put32(out, size);             // compressed size
        put32(out, size);             // uncompressed size
        put16(out, static_cast<quint32>(name.size()));
        put16(out, 0);                // extra field length
        out += name;
        out += data;

        put32(directory, 0x02014B50u);  // central directory header
        put16(directory, 20);           // made by: MS-DOS, 2.0
        // Version needed, flags and method repeat the local header's values, one per line.
        put16(directory, 10);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, dosTime);
        put16(directory, dosDate);
        put32(directory, crc);
        put32(directory, size);
        put32(directory, size);
        put16(directory, static_cast<quint32>(name.size()));
        put16(directory, 0);            // extra field length
        put16(directory, 0);            // comment length
        put16(directory, 0);            // disk number
        put16(directory, 0);            // internal attributes
        put32(directory, 0x20u);        // external attributes: archive bit
        put32(directory, offset);
        directory += name;
    }
    // The total length of all local records. It must be read before the directory is appended.
    const quint32 directoryOffset = static_cast<quint32>(out.size());
    out += directory;
    put32(out, 0x06054B50u);            // end of central directory
    // Both disk numbers are zero, so the archive is a single part.
    put16(out, 0);
    put16(out, 0);
    // The entry count on this disk and in total. Both go through put16, so only their low 16 bits
    // are kept.
    put16(out, static_cast<quint32>(entries.size()));
    put16(out, static_cast<quint32>(entries.size()));
    put32(out, static_cast<quint32>(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);                      // comment length
    return out;
}

DiscFiles::DiscFiles(const QString &discRoot, const QHash<QString, QString> &caseMismatches)
    : m_root(discRoot), m_caseMismatches(caseMismatches)
{
}

QString DiscFiles::diskPath(const QString &cataloguePath) const
{
    // The lookup uses the raw catalogue string, before any backslash or leading-slash change. A
    // mismatch key must therefore match the catalogue text exactly, and a found value replaces the
    // whole path.
    const auto it = m_caseMismatches.constFind(cataloguePath);
    QString path = it != m_caseMismatches.constEnd() ? it.value() : cataloguePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Example: "\Programy\Grafika\album2026.msi" becomes "Programy/Grafika/album2026.msi", so the
    // result is always joined to m_root as a relative path.
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

// Every component must have one spelling on the disc; only the catalogue
// may deviate (through the case mismatch table).
void DiscFiles::checkCase(const QString &relative)
{
    // Example: "Programy/Gry/kulki/kulki.exe" checks "Programy", "Programy/Gry",
    // "Programy/Gry/kulki" and then the full path. The first spelling stored for each lower-cased
    // prefix wins, and an exact repeat passes.
    const QStringList parts = relative.split(QLatin1Char('/'));
    QString prefix;
    for (const QString &part : parts) {
        prefix += prefix.isEmpty() ? part : QLatin1Char('/') + part;
        const QString lower = prefix.toLower();
        const auto it = m_seenLower.constFind(lower);
        if (it == m_seenLower.constEnd())
            m_seenLower.insert(lower, prefix);
        else if (it.value() != prefix)
            throw DiscError(QStringLiteral("path %1 clashes with %2 (letter case)").arg(prefix, it.value()));
    }
}

// The case check runs even when the file already exists, so skipped paths still record their
// spelling. An existing file returns false: when two programs name the same installer, the second
// writes nothing and is not counted.
bool DiscFiles::claim(const QString &relative)
{
    checkCase(relative);
    return !QFileInfo::exists(m_root + QLatin1Char('/') + relative);
}

void DiscFiles::addProgram(const DemoProgram &p)
{
    const QString slug = asciiSlug(p.name);

    if (!p.install.isEmpty()) {
        const QString rel = diskPath(p.install);
        if (claim(rel)) {
            const QString file = m_root + QLatin1Char('/') + rel;
            // The suffix is lower-cased, so "archiwista.RAR" takes the rar branch. Any suffix
            // other than zip or rar gets the plain installer text.
            const QString suffix = QFileInfo(rel).suffix().toLower();
            if (suffix == QLatin1String("zip")) {
                const QByteArray readme = windowsText({
                    QStringLiteral("Bitrama DVD – %1").arg(p.name),
                    QString(),
                    p.desc,
                    QString(),
                    QStringLiteral("Licencja: %1").arg(p.license),
                    QStringLiteral("Strona domowa: %1").arg(p.www),
                    QString(),
                    QStringLiteral("To archiwum demonstracyjne; plik .exe w środku jest atrapą."),
                });
                const QByteArray exe = QStringLiteral("Demo program of %1\r\n").arg(slug).toLatin1();
                writeFile(file, zipArchive({{QStringLiteral("readme.txt"), readme},
                                            {slug + QStringLiteral("/") + slug + QStringLiteral(".exe"), exe}}));
                ++m_counts.zips;
            } else if (suffix == QLatin1String("rar")) {
                // The explicit length of 7 keeps the trailing zero byte, which the pointer-only
                // constructor would stop at.
                QByteArray data("Rar!\x1a\x07\x00", 7);
                data += QStringLiteral("Demo RAR archive of %1 (not a real archive)\r\n").arg(slug).toLatin1();
                writeFile(file, data);
                ++m_counts.rars;
            } else {
                // The ASCII header and the Windows-1250 name are converted separately and then
                // concatenated.
                writeFile(file, QStringLiteral("Demo installer of %1\r\n").arg(slug).toLatin1()
                                    + toWindows1250(p.name + QStringLiteral("\r\n")));
                ++m_counts.installers;
            }
        }
    }

    if (!p.run.isEmpty()) {
        const QString rel = diskPath(p.run);
        if (claim(rel)) {
            writeFile(m_root + QLatin1Char('/') + rel,
                      QStringLiteral("Demo program %1 (%2)\r\n").arg(slug, lastComponent(rel)).toLatin1());
            ++m_counts.programs;
        }
    }

    if (!p.folder.isEmpty()) {
        const QString rel = diskPath(p.folder);
        // Only czytaj.txt is claimed, not the folder itself. folders therefore counts newly
        // written readmes, and a second program naming the same folder adds nothing.
        const QString readme = rel + QStringLiteral("/czytaj.txt");
        if (claim(readme)) {
            writeFile(m_root + QLatin1Char('/') + readme,
                      windowsText({p.name, QString(), p.desc, QString(),
                                   QStringLiteral("Wymagania: %1").arg(p.require)}));
            ++m_counts.folders;
        }
    }
}

void DiscFiles::addArchiver()
{
    // Written with no claim or case check, and not counted in m_counts.
    writeFile(m_root + QStringLiteral("/cdmenu/PeaZip/peazip.exe"),
              QByteArrayLiteral("Demo placeholder of the archive unpacker used by the menu\r\n"));
}

} // namespace demo
