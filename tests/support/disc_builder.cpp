/*
 * Writes fixture discs into a temporary folder owned by each DiscBuilder. The xml helpers assemble
 * catalogue text with escaped field values, and the builder methods put bytes, the catalogue and
 * JPEG pictures at paths relative to that folder. QTemporaryDir removes the folder with everything
 * in it when the builder is destroyed.
 */
#include "disc_builder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace xml {

QString escaped(const QString &text)
{
    QString out = text;
    // The ampersand goes first, so the entities made by the next two replacements are not escaped
    // again.
    out.replace(u'&', QLatin1String("&amp;"));
    out.replace(u'<', QLatin1String("&lt;"));
    out.replace(u'>', QLatin1String("&gt;"));
    return out;
}

namespace {
QString element(const char *name, const QString &value)
{
    // Both %1 markers take the element name, and %2 takes the escaped value.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), escaped(value));
}
} // namespace

QString item(const Entry &e)
{
    QString x = QStringLiteral("<cditem>");
    x += element("name", e.name);
    x += element("desc", e.desc);
    x += QStringLiteral("<img>") + element("small", e.small) + QStringLiteral("</img>");
    x += element("www", e.www);
    x += element("license", e.license);
    x += element("category", e.category);
    x += element("lang", e.lang);
    x += element("require", e.require);
    x += element("size", e.size);
    // The optional elements are written only when set, so a test can leave any of them out of the
    // catalogue.
    if (e.bitkwww)
        x += element("bitkwww", *e.bitkwww);
    if (e.bitramawww)
        x += element("bitramawww", *e.bitramawww);
    x += element("install", e.install);
    x += element("run", e.run);
    x += element("folder", e.folder);
    if (e.ocenared)
        x += element("ocenared", *e.ocenared);
    x += QStringLiteral("</cditem>\n");
    return x;
}

QString item(const QString &name, const QString &category)
{
    Entry e;
    e.name = name;
    e.category = category;
    return item(e);
}

QString group(const QString &caption, const QString &inner)
{
    // The caption is escaped, while inner is already markup and is inserted unchanged.
    return QStringLiteral("<cdgroup><name>%1</name>\n%2</cdgroup>\n").arg(escaped(caption), inner);
}

QString catalogue(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- katalog -->\n<cdmenu>\n") + body +
           QStringLiteral("</cdmenu>\n");
}

} // namespace xml

DiscBuilder::DiscBuilder()
{
    // Making cdmenu/small at construction means the data folder exists before any file is written.
    QDir(dir.path()).mkpath(QStringLiteral("cdmenu/small"));
}

void DiscBuilder::writeFile(const QString &relative, const QByteArray &bytes)
{
    const QString path = dir.path() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A file that cannot be opened is left unwritten without any report.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void DiscBuilder::writeCatalogue(const QString &xmlText)
{
    // The text is written as UTF-8, the encoding that xml::catalogue declares.
    writeCatalogueBytes(xmlText.toUtf8());
}

void DiscBuilder::writeCatalogueBytes(const QByteArray &bytes)
{
    writeFile(QStringLiteral("cdmenu/list.xml"), bytes);
}

void DiscBuilder::writeJpeg(const QString &relative, int width, int height, QColor colour)
{
    const QString path = dir.path() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // The picture is saved at JPEG quality 95 straight to its path, after its parent folders are
    // made.
    image.save(path, "JPG", 95);
}
