// The archive step of the full search: it runs after the disc walk when the archive option is
// checked, loads the database of earlier discs on first use and adds the archive heading with
// its results after the disc results.
#include "shell/Unit1.h"

#include "shell/controls.h"
#include "shell/dialogs.h"
#include "shell/errors.h"
#include "shell/paths.h"
#include "shell/text.h"

#include <QCoreApplication>
#include <QTimer>

void TForm1::archiveStep(const QString &query)
{
    const QString path = paths::dataFile(base, QStringLiteral("db\\prg.xml"));
    if (!paths::fileExists(path))
        return;
    background->hide();

    if (!archiveLoaded) {
        spinertext->setCaption(QStringLiteral("Wczytywanie archiwum..."));
        spinertext->show();
        repaint();
        spinertext->setCaption(QStringLiteral("Wczytywanie archiwum... "));
        spinertext->repaint();
        try {
            archiveData.xmlprg.load(path, QStringLiteral("cdmenu\\db\\prg.xml"));
        } catch (const MenuError &e) {
            // The disc results stay and the search finishes as without the archive; the box
            // comes once the search is over, so that it never stands over the busy cursor.
            spinertext->hide();
            const QString message = e.message();
            QTimer::singleShot(0, this, [this, message] { dialogs.error(text::errorBoxText(message)); });
            return;
        }
        archiveLoaded = true;
    }

    spinertext->setCaption(QStringLiteral("Przeszukiwanie archiwum..."));
    spinertext->show();
    repaint();
    QCoreApplication::processEvents();
    searchArchive(query);
}
