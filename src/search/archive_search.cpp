// The archive search: the database of earlier discs is searched from its last record to its
// first, and its matches are listed under a second heading of the results tree.
#include "shell/Unit1.h"

#include "shell/controls.h"

#include <QAbstractItemModel>
#include <QProgressBar>
#include <QTreeWidgetItem>

namespace {

// Marks the heading that the archive search adds, so that the panel finds the archive view
// by the node itself and never by a caption that a catalogue group could also carry.
constexpr int archiveHeadingRole = Qt::UserRole + 0x41;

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
    int shownPercent = -1;
    archive::search(
        archiveData.xmlprg, query,
        [&](int percent) {
            if (percent != shownPercent) {
                shownPercent = percent;
                spinertext->setCaption(QStringLiteral("Przeszukiwanie archiwum %1%").arg(percent));
            }
            // The window takes its events once a time slice is used up, not before every
            // record; the results found so far are in the tree by then.
            if (search.slice.isValid() && search.slice.elapsed() < search.sliceMilliseconds)
                return true;
            flush();
            return searchPause() && !watch.gone;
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
