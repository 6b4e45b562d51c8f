// Builds small fixture discs in a temporary folder: the catalogue, the header line and
// JPEG pictures of given sizes, so that each test shows exactly what matters.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTemporaryDir>
#include <optional>

struct Entry {
    QString name;
    QString desc = QStringLiteral("Opis programu.");
    QString small = QStringLiteral("\\brak.jpg");
    QString www = QStringLiteral("www.example.pl");
    QString license = QStringLiteral("Freeware");
    QString category = QStringLiteral("Narzędzia");
    QString lang = QStringLiteral("polski");
    QString require = QStringLiteral("Windows 10");
    QString size = QStringLiteral("1 MB");
    QString install;
    QString run;
    QString folder;
    std::optional<QString> bitkwww;
    std::optional<QString> bitramawww;
    std::optional<QString> ocenared;
};

namespace xml {
// Escapes & < > for element content.
QString escaped(const QString &text);
// A cditem with every element of the format, in the order name, desc, img, www, ...
QString item(const Entry &entry);
QString item(const QString &name, const QString &category = QStringLiteral("Narzędzia"));
// A cdgroup with a <name> caption child and the given inner XML.
QString group(const QString &caption, const QString &inner);
// A whole UTF-8 catalogue: declaration, one comment, root <cdmenu> holding `body`.
QString catalogue(const QString &body);
} // namespace xml

class DiscBuilder {
public:
    DiscBuilder();

    QString base() const { return dir.path(); }
    // The path that the window is given as its executable's: beside cdmenu/.
    QString executable() const { return dir.path() + QStringLiteral("/bitrama-dvd"); }

    // Writes bytes to a file below the disc's base folder (parent folders are made).
    void writeFile(const QString &relative, const QByteArray &bytes);
    // Writes cdmenu/list.xml as UTF-8.
    void writeCatalogue(const QString &xmlText);
    void writeCatalogueBytes(const QByteArray &bytes);
    // Writes a solid-colour JPEG picture of w x h pixels.
    void writeJpeg(const QString &relative, int width, int height, QColor colour = QColor(200, 30, 30));

private:
    QTemporaryDir dir;
};
