// File helpers shared by the parts of the demo disc generator.
#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace demo {

// Thrown when the disc cannot be written; main() reports it and exits.
class DiscError : public std::runtime_error
{
public:
    explicit DiscError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Creates the parent folders and writes `data`; throws DiscError on failure.
void writeFile(const QString &path, const QByteArray &data);

// Creates a folder with all its parents; throws DiscError on failure.
void makeFolder(const QString &path);

// Encodes text as Windows-1250. Throws DiscError if a character has no
// Windows-1250 equivalent, so the generator never writes a silently damaged
// catalogue.
QByteArray toWindows1250(const QString &text);

// Joins lines with CR LF and ends the text with CR LF.
QString joinCrlf(const QStringList &lines);

// Escapes text for use as XML character data.
QString xmlEscaped(const QString &text);

// Lower-case ASCII form of a program name, usable in file names:
// Polish letters lose their diacritics, everything else becomes '-'.
QString asciiSlug(const QString &text);

} // namespace demo
