// bitrama-hostile-discs OUT [NAME...]: writes the hostile discs into OUT/NAME/.
#include "hostile_discs.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // arguments() starts with the program's own path, which mid(1) drops.
    QStringList args = QGuiApplication::arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: bitrama-hostile-discs OUT [NAME...]\n";
        return 2;
    }
    const QString out = args.takeFirst();
    for (const HostileDisc &disc : hostileDiscs()) {
        // With no names given, every disc is written; a name that matches no disc is ignored.
        if (args.isEmpty() || args.contains(disc.name))
            disc.write(out + u'/' + disc.name);
    }
    return 0;
}
