/*
 * Writes the catalogue in memory out as the disc's XML catalogue and as a short title text, both
 * converted to Windows-1250. XmlLines collects indented lines (two spaces per level) and joins
 * them with joinCrlf. catalogueXml writes each group through writeGroup, which slips subgroups in
 * among the group's own programs according to their position. writeProgram writes name first and
 * then the other fields in one of two fixed orders. The per-program flags decide how empty values,
 * descriptions and pictures are spelled.
 */
#include "catalogue_writer.h"

#include "fileio.h"

#include <QStringList>

namespace demo {

namespace {

class XmlLines
{
public:
    void line(int depth, const QString &text)
    {
        m_lines << QString(depth * 2, QLatin1Char(' ')) + text;
    }

    // Self-closing is used only when the caller asks for it; otherwise an empty value becomes an
    // open and close tag pair.
    void element(int depth, const QString &tag, const QString &value, bool selfCloseWhenEmpty = false)
    {
        if (value.isEmpty() && selfCloseWhenEmpty)
            line(depth, QStringLiteral("<%1/>").arg(tag));
        else
            line(depth, QStringLiteral("<%1>%2</%1>").arg(tag, xmlEscaped(value)));
    }

    QString text() const { return joinCrlf(m_lines); }

private:
    QStringList m_lines;
};

enum class Field {
    Desc, Img, Www, License, Category, Lang, Require, Size,
    Bitkwww, Bitramawww, Install, Run, Folder, Ocenared, Ocenauser
};

// Both orders list each of the fifteen fields exactly once, so a reordered program carries the
// same fields as a usual one.
const Field usualOrder[] = {Field::Desc,    Field::Img,        Field::Www,     Field::License,
                            Field::Category, Field::Lang,      Field::Require, Field::Size,
                            Field::Bitkwww, Field::Bitramawww, Field::Install, Field::Run,
                            Field::Folder,  Field::Ocenared,   Field::Ocenauser};

const Field otherOrder[] = {Field::Category, Field::License, Field::Lang,    Field::Require,
                            Field::Size,     Field::Ocenared, Field::Install, Field::Run,
                            Field::Folder,   Field::Www,      Field::Bitkwww, Field::Bitramawww,
                            Field::Img,      Field::Desc,     Field::Ocenauser};

void writeField(XmlLines &out, int depth, const DemoProgram &p, Field field)
{
    // Only install, run and folder honour this flag.
    const bool selfClose = p.emptyAsSelfClosing;
    switch (field) {
    case Field::Desc:
        // CDATA text is written unescaped, and a "]]>" inside it would end the section early,
        // hence the assertion.
        if (p.descInCdata) {
            Q_ASSERT(!p.desc.contains(QLatin1String("]]>")));
            out.line(depth, QStringLiteral("<desc><![CDATA[%1]]></desc>").arg(p.desc));
        } else {
            out.element(depth, QStringLiteral("desc"), p.desc);
        }
        break;
    case Field::Img:
        // An empty picture is written as an empty small element. The single-line form escapes the
        // name by hand, while the separate-lines form escapes it through element.
        if (p.picture.isEmpty()) {
            out.line(depth, QStringLiteral("<img><small/></img>"));
            break;
        }
        if (p.imgOnSeparateLines) {
            out.line(depth, QStringLiteral("<img>"));
            out.element(depth + 1, QStringLiteral("small"), QLatin1Char('\\') + p.picture);
            out.line(depth, QStringLiteral("</img>"));
        } else {
            out.line(depth, QStringLiteral("<img><small>\\%1</small></img>").arg(xmlEscaped(p.picture)));
        }
        break;
    case Field::Www: out.element(depth, QStringLiteral("www"), p.www); break;
    case Field::License: out.element(depth, QStringLiteral("license"), p.license); break;
    case Field::Category: out.element(depth, QStringLiteral("category"), p.category); break;
    case Field::Lang: out.element(depth, QStringLiteral("lang"), p.lang); break;
    case Field::Require: out.element(depth, QStringLiteral("require"), p.require); break;
    case Field::Size: out.element(depth, QStringLiteral("size"), p.size); break;
    case Field::Bitkwww:
        if (!p.bitkwww.isEmpty())
            out.element(depth, QStringLiteral("bitkwww"), p.bitkwww);
        break;
    case Field::Bitramawww:
        if (p.bitkwww.isEmpty() && !p.bitramawww.isEmpty())
            out.element(depth, QStringLiteral("bitramawww"), p.bitramawww);
        break;
    case Field::Install: out.element(depth, QStringLiteral("install"), p.install, selfClose); break;
    case Field::Run: out.element(depth, QStringLiteral("run"), p.run, selfClose); break;
    case Field::Folder: out.element(depth, QStringLiteral("folder"), p.folder, selfClose); break;
    case Field::Ocenared:
        if (p.ocenared >= 0)
            out.element(depth, QStringLiteral("ocenared"), QString::number(p.ocenared));
        break;
    case Field::Ocenauser:
        if (!p.ocenauser.isEmpty())
            out.element(depth, QStringLiteral("ocenauser"), p.ocenauser);
        break;
    }
}

void writeProgram(XmlLines &out, int depth, const DemoProgram &p)
{
    out.line(depth, QStringLiteral("<cditem>"));
    out.element(depth + 1, QStringLiteral("name"), p.name);
    if (p.reorderedFields) {
        for (Field f : otherOrder)
            writeField(out, depth + 1, p, f);
    } else {
        for (Field f : usualOrder)
            writeField(out, depth + 1, p, f);
    }
    out.line(depth, QStringLiteral("</cditem>"));
}

void writeSubgroup(XmlLines &out, int depth, const DemoSubgroup &sub)
{
    out.line(depth, QStringLiteral("<cdgroup>"));
    out.element(depth + 1, sub.captionTag, sub.caption);
    for (const DemoProgram &p : sub.programs)
        writeProgram(out, depth + 1, p);
    out.line(depth, QStringLiteral("</cdgroup>"));
}

void writeGroup(XmlLines &out, int depth, const DemoGroup &group)
{
    out.line(depth, QStringLiteral("<cdgroup>"));
    out.element(depth + 1, group.captionTag, group.caption);
    const int own = group.programs.size();
    // Subgroups whose rounded position equals i are written before own program i, and i = own
    // places them after the last one. Example: with 5 programs, position 0.34 gives qRound(1.7) =
    // 2, so the subgroup follows two programs. With no own programs, every subgroup lands at i =
    // 0.
    for (int i = 0; i <= own; ++i) {
        for (const DemoSubgroup &sub : group.subgroups)
            if (qRound(sub.position * own) == i)
                writeSubgroup(out, depth + 1, sub);
        if (i < own)
            writeProgram(out, depth + 1, group.programs[i]);
    }
    out.line(depth, QStringLiteral("</cdgroup>"));
}

} // namespace

// Picks the Polish plural: 1 gives "program"; counts ending in 2 to 4, except those ending in 12
// to 14, give "programy"; everything else gives "programów". Examples: 22 gives programy, while
// 13, 112 and 0 give programów.
QString programCountText(int count)
{
    const int lastTwo = count % 100;
    const int last = count % 10;
    if (count == 1)
        return QStringLiteral("1 program");
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return QStringLiteral("%1 programy").arg(count);
    return QStringLiteral("%1 programów").arg(count);
}

QByteArray catalogueXml(const DemoCatalogue &catalogue)
{
    XmlLines out;
    out.line(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    // The menu expects exactly one node between the declaration and the root.
    out.line(0, QStringLiteral("<!-- Bitrama DVD %1: katalog płyty -->").arg(catalogue.issue));
    out.line(0, QStringLiteral("<cdmenu>"));
    for (const DemoGroup &group : catalogue.groups)
        writeGroup(out, 1, group);
    out.line(0, QStringLiteral("</cdmenu>"));
    return toWindows1250(out.text());
}

QByteArray titleText(const DemoCatalogue &catalogue)
{
    QStringList lines;
    lines << QStringLiteral("Bitrama DVD %1:  %2").arg(catalogue.issue, programCountText(catalogue.programCount()));

    QStringList recommended;
    // Collects up to three names rated 10, in catalogue order. Three names are joined as "A, B i
    // C", one stands alone, and with none the line is left out.
    forEachProgram(catalogue, [&recommended](const DemoProgram &p) {
        if (p.ocenared == 10 && recommended.size() < 3)
            recommended << p.name;
    });
    if (recommended.size() == 1)
        lines << QStringLiteral("Redakcja poleca: %1.").arg(recommended.first());
    else if (recommended.size() > 1)
        lines << QStringLiteral("Redakcja poleca: %1 i %2.")
                     .arg(recommended.mid(0, recommended.size() - 1).join(QStringLiteral(", ")), recommended.last());
    lines << QStringLiteral("Wszystkie programy sprawdziliśmy przed nagraniem płyty aktualnym skanerem antywirusowym.");
    lines << QStringLiteral("Problemy z płytą? Napisz do nas: plyta@bitrama.pl");
    return toWindows1250(joinCrlf(lines));
}

} // namespace demo
