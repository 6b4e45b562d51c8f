// The quick search while the reader types, and the ways back from a results view to the
// catalogue: emptying the field and the link "Zamknij wyniki wyszukiwania".
#include "shell/Unit1.h"

#include "search_scope.h"
#include "shell/controls.h"
#include "shell/text.h"

#include <QTimer>
#include <QTreeWidgetItem>

void TForm1::eSearchKeyUp(int)
{
    const QString typed = eSearch->text();
    if (!typed.isEmpty() && typed != lastSearchText) {
        // A running countdown is not started again: the quick search runs half a second
        // after the first key release that changed the text, however fast the reader types.
        if (!Timer2->isActive())
            Timer2->start();
        return;
    }
    // Emptying the field rebuilds the tree: during a walk it is looked at again afterwards.
    if (typed.isEmpty() && deferDuringSearch(SearchRequest::FieldEmptied))
        return;
    if (typed.isEmpty() && quickResultsShown) {
        buildMenu();
        Label14->hide();
        Label1->show();
        quickResultsShown = false;
        lastSearchText = typed;
    }
}

void TForm1::Timer2Timer()
{
    if (deferDuringSearch(SearchRequest::QuickSearch))
        return;
    if (!eSearch->text().isEmpty()) {
        quickSearch(this);
        if (!search.closing) {
            quickResultsShown = true;
            lastSearchText = eSearch->text();
        }
    }
    Timer2->stop();
    answerWaitingRequests();
}

void TForm1::quickSearch(QObject *sender)
{
    // The text is taken once; what is typed meanwhile waits for the next key release.
    const QString query = text::trimLow(eSearch->text());
    guard([&] {
        RunningSearch running(search, SearchState::Kind::Quick);
        background->hide();
        {
            TreeBuilding building(treeBuilding);
            mainmenu->clear();
        }
        hideDetails(); // painted at the walk's first pause, as for the full search
        startResults();
        quickSearchDisc(xmldoc.document(), query);
        if (search.closing)
            return;
        if (QTreeWidgetItem *first = mainmenu->topLevelItem(0))
            expandWithDescendants(first);
        mainmenu->show();
        finishSearch(sender);
    });
}

void TForm1::quickSearchDisc(pugi::xml_node from, const QString &query)
{
    walkDisc(from, query, true);
}

void TForm1::Label14Click()
{
    if (deferDuringSearch(SearchRequest::CloseResults))
        return;
    buildMenu();
    Label14->hide();
    Label1->show();
}
