// The disc catalogue list.xml: loading, its root, captions and texts.
#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>
#include <vector>

class Catalogue {
public:
    // Parses the file. Throws MenuError naming the file (and the line, where known) when the
    // file is missing or unreadable, its encoding is unknown, or it is not well-formed.
    void load(const QString &path, const QString &shownName);
    bool isLoaded() const { return loaded; }

    const pugi::xml_document &document() const { return doc; }

    // The catalogue's root: the top-level node at position 1 (the XML declaration is not a
    // node, so the root element must follow exactly one comment, processing instruction or
    // document type declaration). Throws MenuError when there is no such node.
    pugi::xml_node root() const;

    // The caption that the tree shows for a cdgroup or cditem: the text of its first child
    // node, either a text node or an element holding exactly one text or CDATA node.
    // Throws MenuError for an empty caption or one that holds elements.
    QString caption(pugi::xml_node owner) const;

    // Line of a node in the file (1-based), for error messages; 0 when unknown.
    int lineOf(pugi::xml_node node) const;

    // True for an element of exactly this name (letter case included).
    static bool isElement(pugi::xml_node node, const char *name);

    // Text of an element: the content of its text and CDATA children; "" without children.
    static QString text(pugi::xml_node element);
    // Text of the first child element named `name` of `parent` ("" when there is none).
    static QString childText(pugi::xml_node parent, const char *name);

private:
    pugi::xml_document doc;
    QByteArray utf8;                 // the text while it is parsed
    std::vector<qsizetype> lineEnds; // offsets of its line breaks, to tell lines in error messages
    QString fileName;
    bool loaded = false;
};
