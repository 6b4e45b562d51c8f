// In-memory form of the demo disc catalogue (cdmenu/list.xml).
#pragma once

#include <QHash>
#include <QString>
#include <QVector>

namespace demo {

// Kind of fake screenshot drawn for a program; follows its main category.
enum class ScreenKind { Graphics, Browser, Media, Office, Files, Code, Game };

struct DemoProgram
{
    QString name;
    QString desc;
    QString www;
    QString license;
    QString category;
    QString lang;
    QString require;
    QString size;
    QString bitkwww;      // magazine portal page; empty = element left out
    QString bitramawww;   // written only where bitkwww is empty
    QString ocenauser;    // empty = element left out
    QString install;      // paths exactly as the catalogue writes them
    QString run;
    QString folder;
    QString picture;      // thumbnail file name; empty = <small/>, shown as default.jpg
    bool pictureOnDisc = true;   // false: named in the catalogue, never written
    int ocenared = -1;           // -1 = element left out
    bool descInCdata = false;
    bool emptyAsSelfClosing = false;  // empty install/run/folder as <x/>
    bool reorderedFields = false;     // children after <name> in another order
    bool imgOnSeparateLines = false;
    ScreenKind kind = ScreenKind::Files;
};

struct DemoSubgroup
{
    QString caption;
    QString captionTag = QStringLiteral("name");
    // Where the subgroup stands among the group's own programs:
    // 0 = before all of them, 1 = after all of them.
    double position = 1.0;
    QVector<DemoProgram> programs;
};

struct DemoGroup
{
    QString caption;
    QString captionTag = QStringLiteral("name");
    QVector<DemoProgram> programs;
    QVector<DemoSubgroup> subgroups;
};

struct DemoCatalogue
{
    QString issue;                 // e.g. "12/2026"
    QVector<DemoGroup> groups;
    // Catalogue path (as written, backslashes) -> real path on the disc
    // ('/' separators) for the entries whose letter case deliberately
    // differs from the files.
    QHash<QString, QString> caseMismatches;

    int programCount() const;
    int subgroupCount() const;
};

// Builds a catalogue of `programs` entries (at least 1). The hand-written
// programs come first; past those, programs are generated from word lists.
DemoCatalogue buildCatalogue(int programs, quint64 seed);

// Calls fn(const DemoProgram &) for every program in catalogue order.
template <typename Fn>
void forEachProgram(const DemoCatalogue &catalogue, Fn fn)
{
    for (const DemoGroup &group : catalogue.groups) {
        for (const DemoProgram &p : group.programs)
            fn(p);
        for (const DemoSubgroup &sub : group.subgroups)
            for (const DemoProgram &p : sub.programs)
                fn(p);
    }
}

// Screenshot kind for a category such as "Grafika/Edycja zdjęć".
ScreenKind kindForCategory(const QString &category);

} // namespace demo
