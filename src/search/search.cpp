// The full search of the disc catalogue, the walk that fills the results tree, the way every
// search finishes, and the no-results notice with its fade.
//
// One search at a time. A walk lets the window take its messages every ~15 ms so that it
// repaints and answers input, which means the reader can press Enter again, click "Zamknij
// wyniki wyszukiwania" or empty the field, the quick-search timer can tick and the window can
// be closed while the tree is half filled. None of these may touch the tree or the item table
// under the walk, so each of them asks deferDuringSearch() first, and the rule lives there:
//   - a request that changes the tree (a full search, a quick search, closing the results,
//     emptying the field) waits and is answered after the running search has finished, as if
//     it had arrived then; waiting requests keep the order of their latest arrival, each kind
//     once;
//   - a tick of the quick-search timer during a quick search is dropped: the running search
//     answers it, and the timer is stopped when that search returns;
//   - closing the window cancels: the walk stops at its next pause, the search ends without
//     finishing and the waiting requests are dropped.
// Key releases that only start the quick-search timer are handled at once.
#include "shell/Unit1.h"

#include "catalogue/caption_node.h"
#include "matching.h"
#include "search_scope.h"
#include "shell/controls.h"
#include "shell/paths.h"
#include "shell/text.h"

#include <QApplication>
#include <QCheckBox>
#include <QMovie>
#include <QTimer>
#include <QTreeWidgetItem>
#include <algorithm>
#include <vector>

namespace {

// Texts tested between two looks at the clock.
constexpr int textsPerLook = 32;

class CloseWatcher : public QObject {
public:
    CloseWatcher(QObject *parent, bool &closing) : QObject(parent), closing(closing) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            closing = true;
        return false;
    }

private:
    bool &closing;
};

} // namespace

QObject *makeCloseWatcher(QObject *window, bool &closing)
{
    auto *watcher = new CloseWatcher(window, closing);
    window->installEventFilter(watcher);
    return watcher;
}

bool TForm1::deferDuringSearch(SearchRequest request)
{
    if (search.running == SearchState::Kind::None)
        return false;
    if (request == SearchRequest::QuickSearch && search.running == SearchState::Kind::Quick)
        return true; // the running quick search answers this tick
    auto &waiting = search.waiting;
    waiting.erase(std::remove(waiting.begin(), waiting.end(), request), waiting.end());
    waiting.push_back(request);
    return true;
}

void TForm1::answerWaitingRequests()
{
    if (search.answering || search.running != SearchState::Kind::None)
        return;
    if (search.closing) {
        search.waiting.clear();
        return;
    }
    search.answering = true;
    while (!search.waiting.empty() && !search.closing) {
        const SearchRequest request = search.waiting.front();
        search.waiting.erase(search.waiting.begin());
        switch (request) {
        case SearchRequest::FullSearch:
            SearchImgClick(this);
            break;
        case SearchRequest::QuickSearch:
            Timer2Timer();
            break;
        case SearchRequest::CloseResults:
            Label14Click();
            break;
        case SearchRequest::FieldEmptied:
            eSearchKeyUp(0);
            break;
        }
    }
    search.waiting.clear();
    search.answering = false;
}

bool TForm1::searchPause()
{
    if (search.closing)
        return false;
    if (search.slice.isValid() && search.slice.elapsed() < search.sliceMilliseconds)
        return true;
    QCoreApplication::processEvents();
    search.slice.restart();
    return !search.closing;
}

void TForm1::showSpinner()
{
    const QString path = paths::dataFile(base, QStringLiteral("ajax-loader.gif"));
    if (!paths::fileExists(path))
        return;
    if (!search.spinner || search.spinner->fileName() != path) {
        delete search.spinner;
        search.spinner = new QMovie(path, QByteArray(), this);
        connect(search.spinner, &QMovie::frameChanged, spiner,
                [this] { spiner->setPicture(search.spinner->currentImage()); });
    }
    search.spinner->start();
    spiner->setPicture(search.spinner->currentImage());
    spiner->show();
    spinertext->setCaption(QStringLiteral("Przeszukiwanie krążka..."));
    spinertext->show();
}

void TForm1::hideSpinner()
{
    if (search.spinner)
        search.spinner->stop();
    spiner->hide();
    spinertext->hide();
}

void TForm1::startResults()
{
    TreeBuilding building(treeBuilding);
    items.clear();
    mainmenu->addTopLevelItem(new QTreeWidgetItem(QStringList(resultsHeading)));
}

void TForm1::SearchImgClick(QObject *sender)
{
    // The text is taken once: what the reader types while the walk runs does not change the
    // search under way.
    const QString query = text::trimLow(eSearch->text());
    if (search::characterCount(query) < search::fullSearchMinimum)
        return;
    if (deferDuringSearch(SearchRequest::FullSearch))
        return;
    guard([&] {
        RunningSearch running(search, SearchState::Kind::Full);
        background->hide();
        {
            TreeBuilding building(treeBuilding);
            mainmenu->clear();
        }
        hideDetails();
        showSpinner();
        // No repaint here: a search that ends within its first time slice shows its results
        // without flashing an empty window; a longer one paints the spinner at its first pause.
        startResults();
        searchDisc(xmldoc.document(), query);
        if (search.closing)
            return;
        if (QTreeWidgetItem *first = mainmenu->topLevelItem(0))
            expandWithDescendants(first);
        mainmenu->show();
        if (cbArchiwum->isChecked()) {
            archiveStep(query);
            if (search.closing)
                return;
        }
        finishSearch(sender);
    });
    hideSpinner();
    answerWaitingRequests();
}

void TForm1::eSearchKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        SearchImgClick(eSearch);
}

void TForm1::searchDisc(pugi::xml_node from, const QString &query)
{
    walkDisc(from, query, false);
}

void TForm1::walkDisc(pugi::xml_node from, const QString &query, bool quick)
{
    QTreeWidgetItem *heading = mainmenu->topLevelItem(0);
    if (!heading)
        return;
    // The caption of the tree's last node: a program is not listed again right after itself
    // (its name and its description both match, or two neighbours share a name).
    QString lastCaption = heading->childCount() > 0 ? heading->child(heading->childCount() - 1)->text(0)
                                                    : heading->text(0);
    // New nodes join the tree in batches, before each pause and at the end.
    QList<QTreeWidgetItem *> batch;
    const auto addBatch = [&] {
        if (batch.isEmpty())
            return;
        TreeBuilding building(treeBuilding);
        heading->addChildren(batch);
        batch.clear();
    };

    const search::Query q(query, quick ? search::Mode::Quick : search::Mode::Full);
    if (!search.texts || search.texts->start() != from)
        search.texts = std::make_unique<search::ComparedTexts>(from);
    search::CatalogueWalk walk(*search.texts, q);
    for (;;) {
        const auto step = walk.next(textsPerLook);
        if (step == search::CatalogueWalk::Step::Done)
            break;
        if (step == search::CatalogueWalk::Step::Paused) {
            if (search.slice.elapsed() < search.sliceMilliseconds)
                continue;
            addBatch();
            if (!searchPause())
                break;
            continue;
        }
        const pugi::xml_node entry = walk.entry();
        const QString caption = Catalogue::text(entry.child("name"));
        if (caption == lastCaption)
            continue;
        auto *node = new CaptionNode(caption);
        batch.append(node);
        items.add(entry, node);
        lastCaption = caption;
    }
    addBatch();
}

void TForm1::finishSearch(QObject *sender)
{
    if (!mainmenu->nodeAt(1)) {
        Label14->hide();
        Label1->hide();
        Timer1->stop();
        buildMenu();
        showNoResults();
    } else {
        {
            // Selecting the heading and then the first result would refresh the panel twice
            // on the way; it is refreshed once, for the first result, below.
            TreeBuilding building(treeBuilding);
            QTreeWidgetItem *heading = mainmenu->nodeAt(0);
            mainmenu->setCurrentItem(heading);
            expandWithDescendants(heading);
            mainmenu->setCurrentItem(mainmenu->nodeAt(1));
        }
        mainmenu->show();
        mainmenuClick(sender);
        Label14->show();
        Label1->hide();
        Label15->hide();
        Timer1->stop();
    }
    RunningSearch::setIdle(search);
    log(QStringLiteral("OK"));
    hideSpinner();
    if (QTreeWidgetItem *second = mainmenu->topLevelItem(1))
        expandWithDescendants(second);
}

void TForm1::showNoResults()
{
    Label15->setFontColor(0xFFFFFF);
    Label15->show();
    Label1->hide();
    search.fadeTicks = 30;
    Timer1->start();
}

void TForm1::Timer1Timer()
{
    Label15->setFontColor(Label15->fontColor() - 0x050503);
    --search.fadeTicks;
    if (search.fadeTicks > 0)
        return;
    Label1->show();
    Label15->hide();
    Timer1->stop();
    search.fadeTicks = 30;
}

void TForm1::Label13Click()
{
    cbArchiwum->setChecked(!cbArchiwum->isChecked());
}
