// A quick first reading for the strict check of a catalogue. Catalogues are written in a plain
// form of XML: a declaration, elements with ASCII names, attributes, text with the five
// predefined entities and character references, CDATA sections, comments and processing
// instructions. This reader recognises exactly such documents when they are well-formed, several
// times faster than the full reader. Whatever lies outside that form, and every fault, it leaves
// to the full reader, which then reads the text from its start and tells the fault.
#pragma once

#include <QtGlobal>
#include <array>
#include <string>
#include <vector>

class PlainXmlReader {
public:
    // A reader of UTF-8 text.
    PlainXmlReader();
    // A reader of text in a single-byte code page that keeps ASCII as it is: the byte b from
    // 0x80 up stands for the character highBytes[b - 0x80]. Read so, the file's own bytes need
    // no conversion.
    explicit PlainXmlReader(const std::array<char32_t, 128> &highBytes);

    // Takes the next piece of the text; false once the text is known to need the full reader
    // (then the rest need not be given).
    bool feed(const char *data, qsizetype n);
    // After the last piece: true when the whole text is a well-formed document of the plain form.
    bool finish();

private:
    enum class Place { Prolog, Root, Epilog };
    // The kinds of runs of characters, each with the bytes that end it.
    enum Run { Text, DoubleQuoted, SingleQuoted, Comment, Cdata, Instruction };

    // Reads complete constructs of p[0, n); returns how many bytes it has read (the rest waits
    // for the next piece), or -1 when the full reader is needed.
    qsizetype read(const char *p, qsizetype n, bool last);
    // Each returns the offset after what it has read, `at` when the construct is not complete
    // in the piece, or -1.
    qsizetype readText(const unsigned char *p, qsizetype at, qsizetype n, bool last);
    qsizetype readMarkup(const unsigned char *p, qsizetype at, qsizetype n);
    qsizetype readStartTag(const unsigned char *p, qsizetype at, qsizetype n);
    qsizetype readEndTag(const unsigned char *p, qsizetype at, qsizetype n);
    qsizetype readDeclaration(const unsigned char *p, qsizetype n);

    std::array<std::array<bool, 256>, 6> stops;
    bool singleByte = false;
    std::string pending;            // the start of a construct that the last piece cut
    std::string openNames;          // names of the open elements, one after another
    std::vector<size_t> nameStarts; // where each open element's name starts in openNames
    Place place = Place::Prolog;
    bool atStart = true; // nothing read yet: the declaration may come
    bool failed = false;
};
