// libFuzzer target: the input is the disc's cdmenu/list.xml. It goes through what a disc
// goes through: encoding detection, the catalogue load with its strict check, the tree
// build and the start selection, then a panel refresh of every node. A crash, a sanitizer
// report, a busy cursor left behind or a launcher call is a finding.
#include "catalogue/plain_xml.h"
#include "catalogue/xml_encoding.h"
#include "fakes.h"
#include "shell/errors.h"
#include "shell/Unit1.h"
#include "shell/controls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <expat.h>
#include <memory>

namespace {

struct World {
    QApplication *app = nullptr; // lives until the process ends; never destroyed at exit
    std::unique_ptr<QTemporaryDir> disc;
    QString catalogue;
    QString workingFolder;
};

World &world()
{
    static World w;
    return w;
}

[[noreturn]] void finding(const char *what)
{
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

bool fullReaderAccepts(const uint8_t *data, size_t size)
{
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    const bool ok = XML_Parse(parser, reinterpret_cast<const char *>(data), static_cast<int>(size), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok;
}

// The quick reading of `size` bytes given in pieces; when it vouches for them, the full reader
// must accept `utf8`, their text.
void checkQuickReading(PlainXmlReader reader, const char *bytes, qsizetype size, qsizetype pieceSize,
                       const QByteArray &utf8)
{
    for (qsizetype at = 0; at < size; at += pieceSize) {
        if (!reader.feed(bytes + at, std::min(pieceSize, size - at)))
            return;
    }
    if (reader.finish() &&
        !fullReaderAccepts(reinterpret_cast<const uint8_t *>(utf8.constData()), static_cast<size_t>(utf8.size())))
        finding("the quick reading vouched for a text that the full reader refuses");
}

void checkQuickReading(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Pieces of a size taken from the input, so that constructs are cut at many places.
    const qsizetype piece = size == 0 ? 1 : 1 + data[0] % 16;
    for (const qsizetype pieceSize : {bytes.size() + 1, piece})
        checkQuickReading(PlainXmlReader(), bytes.constData(), bytes.size(), pieceSize, bytes);
    // A catalogue in a single-byte code page is read in its own bytes.
    try {
        const xmlEncoding::Transcoder converted(bytes, QStringLiteral("list.xml"));
        if (const std::optional<std::array<char32_t, 128>> highBytes = converted.highBytes()) {
            const QByteArrayView own = converted.sourcePiece(0, converted.sourceSize());
            checkQuickReading(PlainXmlReader(*highBytes), own.data(), own.size(), piece, converted.text());
        }
    } catch (const MenuError &) {
        // no encoding the menu reads
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    World &w = world();
    w.app = new QApplication(*argc, *argv);
    w.workingFolder = QDir::currentPath();
    w.disc = std::make_unique<QTemporaryDir>();
    QDir(w.disc->path()).mkpath(QStringLiteral("cdmenu"));
    w.catalogue = w.disc->path() + QStringLiteral("/cdmenu/list.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    World &w = world();
    checkQuickReading(data, size);
    {
        QFile file(w.catalogue);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            finding("the catalogue could not be written");
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }

    FakeDialogs dialogs;
    RecordingLauncher launcher;
    TForm1 form(w.disc->path() + QStringLiteral("/bitrama-dvd"), launcher, dialogs);
    form.FormActivate();
    if (QApplication::overrideCursor())
        finding("busy cursor left after start-up");

    for (QTreeWidgetItemIterator it(form.mainmenu); *it; ++it) {
        form.mainmenu->setCurrentItem(*it);
        if (QApplication::overrideCursor())
            finding("busy cursor left after a refresh");
    }
    if (!launcher.calls.isEmpty())
        finding("the launcher was called");
    // The window makes the disc's folder the current one; the fuzzer's paths are relative.
    QDir::setCurrent(w.workingFolder);
    return 0;
}
