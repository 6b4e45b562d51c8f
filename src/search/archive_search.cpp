// The archive step of the full search and the archive search: the database of earlier discs
// is loaded once, searched from its last record to its first, and its matches are listed
// under a second heading of the results tree.
#include "shell/Unit1.h"

#include "shell/controls.h"
#include "shell/dialogs.h"
#include "shell/errors.h"
#include "shell/paths.h"
#include "shell/text.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// Marks the heading that the archive search adds, so that the panel finds the archive view
// by the node itself and never by a caption that a catalogue group could also carry.
constexpr int archiveHeadingRole = Qt::UserRole + 0x41;

// How long the search runs between two rounds of the window's pending events (painting,
// input, timers). Often enough to feel live; seldom enough not to cost the search.
constexpr qint64 sliceMs = 15;

// Notices when the tree is emptied or loses a top-level node while a search lets the window
// handle its events, so that a heading deleted meanwhile is never touched again.
class HeadingWatch {
public:
    explicit HeadingWatch(QAbstractItemModel *model)
    {
        reset = QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, [this] { gone = true; });
        removed = QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved,
                                   [this](const QModelIndex &parent, int, int) {
                                       if (!parent.isValid())
                                           gone = true;
                                   });
    }
    ~HeadingWatch()
    {
        QObject::disconnect(reset);
        QObject::disconnect(removed);
    }
    HeadingWatch(const HeadingWatch &) = delete;
    HeadingWatch &operator=(const HeadingWatch &) = delete;

    bool gone = false;

private:
    QMetaObject::Connection reset;
    QMetaObject::Connection removed;
};

} // namespace

bool TForm1::isArchiveHeading(const QTreeWidgetItem *node) const
{
    return node && node->data(0, archiveHeadingRole).toBool();
}

void TForm1::archiveStep()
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
    searchArchive(text::trimLow(eSearch->text()));
}

void TForm1::searchArchive(const QString &searchText)
{
    const archive::Query query(searchText);

    auto *heading = new QTreeWidgetItem(QStringList(archiveResultsHeading));
    heading->setData(0, archiveHeadingRole, true);
    mainmenu->addTopLevelItem(heading);
    archiveData.table.clear();
    mainmenu->show();

    // Result nodes are added to the tree in batches, before the window handles its events,
    // rather than one model change per match; the table always matches the added children.
    QList<QTreeWidgetItem *> pending;
    bool expand = false;
    const auto flush = [&] {
        if (!pending.isEmpty()) {
            heading->addChildren(pending);
            pending.clear();
        }
        if (expand && !heading->isExpanded())
            heading->setExpanded(true);
    };

    HeadingWatch watch(mainmenu->model());
    QElapsedTimer slice;
    slice.start();
    int shownPercent = -1;
    archive::search(
        archiveData.xmlprg, query,
        [&](int percent) {
            if (percent != shownPercent) {
                shownPercent = percent;
                spinertext->setCaption(QStringLiteral("Przeszukiwanie archiwum %1%").arg(percent));
            }
            if (!slice.hasExpired(sliceMs))
                return true;
            flush();
            QCoreApplication::processEvents();
            slice.restart();
            return !watch.gone;
        },
        [&](pugi::xml_node record, const char *name, qsizetype n) {
            pending.append(new QTreeWidgetItem(QStringList(QString::fromUtf8(name))));
            archiveData.table.push_back(record);
            if (n % 100 == 0)
                expand = true;
        });

    if (watch.gone)
        qDeleteAll(pending);
    else
        flush();

    pbar->hide();
    spiner->hide();
    spinertext->hide();
}
