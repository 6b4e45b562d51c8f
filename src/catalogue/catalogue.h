// The disc catalogue list.xml: loading, its root, captions and texts.
#pragma once

#include "wellformed.h"

#include <QByteArray>
#include <QString>
#include <future>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

// What the parser found wrong, in words for the error box.
QString xmlParseProblem(pugi::xml_parse_status status);

class Catalogue {
public:
    // Parses the file. Throws MenuError naming the file (and the line, where known) when the
    // file is missing or unreadable, its encoding is unknown, or it is not well-formed.
    void load(const QString &path, const QString &shownName);

    // The same in two steps, so that the strict well-formedness check runs on a second
    // thread while the caller already builds from the document: beginLoad throws what load
    // throws except for faults that only the strict check finds; confirmWellFormed waits
    // for that check and throws for such a fault, dropping the document (whatever was built
    // from it must go first).
    void beginLoad(const QString &path, const QString &shownName);
    void confirmWellFormed();
    // Both steps for bytes already read from the file; the text stays available through
    // utf8Bytes() afterwards (the disc checker reads it again).
    void loadBytes(const QByteArray &raw, const QString &shownName);
    bool isLoaded() const { return loaded; }

    const pugi::xml_document &document() const { return doc; }

    // The catalogue's root: the top-level node at position 1 (the XML declaration is not a
    // node, so the root element must follow exactly one comment, processing instruction or
    // document type declaration). Throws MenuError, naming the file and the line of the root
    // element, when that node is missing or is not an element.
    pugi::xml_node root() const;

    // The caption that the tree shows for a cdgroup or cditem: the text of its first child
    // node, either a text node or an element holding exactly one text or CDATA node.
    // Throws MenuError for an empty caption or one that holds elements.
    QString caption(pugi::xml_node owner) const;

    // Line of a node in the file (1-based), for error messages; 0 when unknown.
    int lineOf(pugi::xml_node node) const;
    // The parsed file as UTF-8, whatever its encoding on disc (kept only by loadBytes).
    const QByteArray &utf8Bytes() const { return utf8; }

    // True for an element of exactly this name (letter case included).
    static bool isElement(pugi::xml_node node, const char *name);

    // Text of an element: the content of its text and CDATA children; "" without children.
    static QString text(pugi::xml_node element);
    // The text that the menu's document keeps in an element itself: its first child, when that
    // is a text node. Null when there is none (and always for the disc checker's document).
    static const char *leadingText(pugi::xml_node element);
    // Text of the first child element named `name` of `parent` ("" when there is none).
    static QString childText(pugi::xml_node parent, const char *name);

private:
    // `rawOwner`: the block that `raw` lies in, when the bytes may be let go as soon as they are
    // read (then `path` is the file to read again).
    void beginLoadBytes(const QByteArray &raw, std::shared_ptr<char> rawOwner, const QString &path,
                        const QString &shownName, bool keepText);
    // The file's text as UTF-8, read afresh; nothing when it cannot be read any more.
    static std::optional<QByteArray> readAgain(const QString &path, const QString &shownName);
    static std::vector<qsizetype> lineEndsOf(const QByteArray &text);

    std::future<std::optional<XmlFault>> pendingCheck;
    pugi::xml_document doc;
    QByteArray utf8; // the text, kept only for the disc checker
    // Offsets of the text's line breaks, to tell lines in error messages: counted when first
    // needed, from the kept text or from the file read again.
    mutable std::vector<qsizetype> lineEnds;
    mutable bool lineEndsKnown = false;
    QString sourcePath;
    QString fileName;
    bool loaded = false;
};
