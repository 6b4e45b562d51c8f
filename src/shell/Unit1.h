// TForm1, the menu's one window. It owns every control and all state; its methods carry
// the window's handler names and are defined in the folder of their subsystem:
//   src/shell      creation, start-up, status line, hide/show of the details, keys
//   src/catalogue  the catalogue tree (build, buildMenu, start selection, tree events)
//   src/details    the panel refresh mainmenuClick and its views, similar programs
//   src/ratings    the star pictures and the reader's stars
//   src/actions    install, run and browse, the web links, the banner, the enlarged screenshot
//   src/search     the full search, the quick search and the life of the results view; the
//                  archive database and its search (the archive view is in src/details)
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/item_table.h"
#include "details/similar_index.h"
#include "search/archive.h"
#include "search/search_state.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class QCheckBox;
class QProgressBar;
class QStatusBar;
class QSvgRenderer;
class QTimer;
class QTreeWidgetItem;
class CatalogueTree;
class DescriptionBox;
class Dialogs;
class Label;
class Launcher;
class Picture;
class RatingSender;
class SearchEdit;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `executablePath` gives the base folder; the launcher and the dialogs are the window's
    // ways to the outside world.
    TForm1(const QString &executablePath, Launcher &launcher, Dialogs &dialogs, QWidget *parent = nullptr);
    ~TForm1() override;

    // --- Window and start-up
    void FormCreate();
    void FormActivate();
    void FormKeyPress(QChar key);
    void mainmenuKeyPress(QChar key);
    void opisKeyPress(QChar key);
    void opisClick();
    void opisKeyDown();
    void log(const QString &text);
    void hideDetails();
    void showDetails();
    QString statusText() const;
    const QString &baseFolder() const { return base; }

    // --- Catalogue and tree
    const Catalogue &catalogue() const { return xmldoc; }
    const ItemTable &itemTable() const { return items; }
    void buildMenu();
    void mainmenuChange();

    // --- Detail panel
    void mainmenuClick(QObject *sender = nullptr);
    int selectedEntryIndex() const { return selectedEntry; }
    void linkClick(Label *label);
    void linkMouseEnter(Label *label);
    void linkMouseLeave(Label *label);
    std::vector<Label *> similarLabels() const;

    // --- Ratings
    void gwTwojaMouseMove(int x, int y);
    void gwTwojaMouseLeave();
    QImage starPicture(int halfStars) const;

    // --- Actions, links, banner and enlargement (src/actions)
    void instalujClick(QObject *sender = nullptr);
    void uruchomClick(QObject *sender = nullptr);
    void folderClick(QObject *sender = nullptr);
    void FTPClick(Label *label);
    void Label3Click(QObject *sender = nullptr);
    void reklamaClick(QObject *sender = nullptr);
    void lClicktestClick(QObject *sender = nullptr);
    void zrzutClick(QObject *sender = nullptr);
    void zoomClick();

private:
    // actions.cpp
    void install();
    void runProgram();
    void browse();
    bool unpack(const QString &archivePath);
    bool targetOnDisc(const QString &target, const QString &path, bool isFolder);
    void reportRefused(const QString &message, const QString &statusBefore);
    // links.cpp
    void openWebLink(const QString &hint);
    void openSponsorPage();
    // zoom.cpp
    void enlargeScreenshot();
    void bringZoomToFront();
    void keepZoomOnTop();

public:

    // --- Search and quick search (src/search)
    void SearchImgClick(QObject *sender = nullptr);
    void eSearchKeyDown(int key);
    void eSearchKeyUp(int key);
    void quickSearch(QObject *sender = nullptr);
    void Timer1Timer();
    void Timer2Timer();
    void Label13Click();
    void Label14Click();
    void showNoResults();
    // Finishes a search (results view, or the catalogue with the no-results notice).
    void finishSearch(QObject *sender = nullptr);
    // The archive step of the full search, run when the archive option is checked; `query` is
    // the full search's text.
    void archiveStep(const QString &query);
    // Lets the window take its pending messages once a time slice is used up; false when
    // the walk must stop because the window closes.
    bool searchPause();
    bool searchRunning() const { return search.running != SearchState::Kind::None; }
    // How long a walk runs before the window takes its messages (tests use 0: every pause).
    void setSearchSlice(int milliseconds) { search.sliceMilliseconds = milliseconds; }
    int fadeTicks() const { return search.fadeTicks; }

private:
    void searchDisc(pugi::xml_node from, const QString &query);
    void quickSearchDisc(pugi::xml_node from, const QString &query);
    void walkDisc(pugi::xml_node from, const QString &query, bool quick);
    void startResults();
    bool deferDuringSearch(SearchRequest request);
    void answerWaitingRequests();
    void showSpinner();
    void hideSpinner();

public:

    // --- Archive database, archive search and archive view (src/search, src/details)
    // Adds the archive results heading after the nodes of mainmenu and lists below it, last
    // record first, every record whose name or description holds the text.
    void searchArchive(const QString &searchText);
    // True for the heading that the archive search added (whatever its caption).
    bool isArchiveHeading(const QTreeWidgetItem *node) const;
    const archive::State &archiveDatabase() const { return archiveData; }
    void showArchiveView(QTreeWidgetItem *node);

    // --- Rating submission (src/ratings)
    void gwTwojaClick();
    // Sends the ratings and shows each answer; tests point it at a local server.
    RatingSender &ratingSender();

    // --- Hover feedback (src/feedback)
    void FTPMouseEnter(Label *link);
    void FTPMouseLeave(Label *link);
    void instalujMouseEnter();
    void instalujMouseLeave();
    void lInstalujMouseEnter();
    void lInstalujMouseLeave();
    void lUruchomMouseEnter();
    void lUruchomMouseLeave();
    void lFolderMouseEnter();
    void lFolderMouseLeave();
    void gwRedakcjaMouseEnter();
    void gwRedakcjaMouseLeave();
    void zrzutMouseEnter();
    void zrzutMouseLeave();
    void zoomMouseEnter();
    void zoomMouseLeave();
    void opisMouseEnter();
    void opisMouseLeave();
    void mainmenuMouseEnter();
    void mainmenuMouseLeave();
    void eSearchMouseEnter();
    void eSearchMouseLeave();
    void SearchImgMouseEnter();
    void SearchImgMouseLeave();
    void cbArchiwumMouseEnter();
    void cbArchiwumMouseLeave();
    void Label14MouseEnter();
    void Label14MouseLeave();
    void setTreeBackground(quint32 bgr);
    // Names and explanations by which a screen reader announces the controls.
    void describeControls();


    // Runs a handler; an error it raises is shown in the error box, never left to Qt, and
    // never leaves the busy cursor behind.
    void guard(const std::function<void()> &handler);

    // The detail controls, in the order in which they are hidden and shown together.
    std::vector<QWidget *> detailControls() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void bindEvents();
    void startUp();
    void startCatalogueLoad();
    std::future<void> startSimilarIndex();
    void loadHeaderLine();
    void loadBackground();
    void setUpBanner();
    void reportDeferred();

    // tree.cpp
    void buildTree();
    void refuseMalformedCatalogue();
    void startSelection();
    void treeCollapsed(QTreeWidgetItem *item);

    // panel.cpp
    void refreshPanel();
    void showEmptyView();
    void showEntryView(int slot);
    // The thumbnail is read on a second thread while the rest of the entry view is filled,
    // and drawn once both are done.
    struct Thumbnail {
        QImage picture;
        QString problem;   // why there is no picture, when there is a file
        QString shownName; // of the file, for the message
    };
    void prepareThumbnails();
    std::future<Thumbnail> startThumbnail(pugi::xml_node entry);
    void drawThumbnail(std::future<Thumbnail> &decoded);
    void discardSimilarLabels();
    // A refresh lets go of the labels first and hides what it has not shown again last, so
    // that a label shown for the next program as well is not hidden and shown in between.
    void releaseSimilarLabels();
    void hideReleasedSimilarLabels();
    void reportPanelFault(const QString &faults);
    // similar.cpp
    void showSimilarPrograms(pugi::xml_node entry);
    void makeSimilarLabel(pugi::xml_node candidate);
    // stars.cpp
    void buildStarStrip();
    void putStars(Picture *control, int picture);
    void showRatings(pugi::xml_node entry);

public:
    // Controls, by their given names (each is also its objectName).
    Picture *toplogo = nullptr;
    Picture *background = nullptr;
    Picture *zrzut = nullptr;
    Label *Label1 = nullptr;
    Label *tytul = nullptr;
    Label *FTP = nullptr;
    Label *Label3 = nullptr;
    Label *Label4 = nullptr;
    Label *rodzaj = nullptr;
    Label *Label5 = nullptr;
    Label *licencja = nullptr;
    Label *Label7 = nullptr;
    Picture *flaga = nullptr;
    Label *jezyk = nullptr;
    Label *Label8 = nullptr;
    Label *size = nullptr;
    Label *Label6 = nullptr;
    Label *require = nullptr;
    Label *Label12 = nullptr;
    Label *Label9 = nullptr;
    Picture *gwRedakcja = nullptr;
    Label *Label11 = nullptr;
    Picture *gwTwoja = nullptr;
    Picture *instaluj = nullptr;
    Label *lInstaluj = nullptr;
    Picture *uruchom = nullptr;
    Label *lUruchom = nullptr;
    Picture *folder = nullptr;
    Label *lFolder = nullptr;
    Picture *zoom = nullptr;
    Picture *bgr = nullptr;
    Picture *Image1 = nullptr;
    Picture *SearchImg = nullptr;
    Label *Label13 = nullptr;
    Label *Label14 = nullptr;
    Label *Label15 = nullptr;
    Picture *spiner = nullptr;
    Label *spinertext = nullptr;
    Picture *reklama = nullptr;
    Picture *Image2 = nullptr;
    Label *lClicktest = nullptr;
    Picture *Image3 = nullptr;
    CatalogueTree *mainmenu = nullptr;
    DescriptionBox *opis = nullptr;
    QStatusBar *StatusBar = nullptr;
    SearchEdit *eSearch = nullptr;
    QCheckBox *cbArchiwum = nullptr;
    QWidget *wb = nullptr;
    QProgressBar *pbar = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // Flags and small state that other features keep in the window.
    bool consentGiven = false;
    bool archiveLoaded = false;
    bool quickResultsShown = false;
    QString lastSearchText;

private:
    Launcher &launcher;
    Dialogs &dialogs;
    QString executable;
    QString base;
    Catalogue xmldoc;
    // The catalogue is read and parsed on a thread of its own while the window is being made;
    // the start-up sequence takes the result (or the fault) where it used to load the file.
    // Declared after xmldoc, so that a load still running when the window goes is waited for
    // before the document is destroyed.
    std::future<void> catalogueLoading;
    ItemTable items;
    int selectedEntry = 0;
    std::array<Label *, 21> similar{};
    std::array<Label *, 12> similarPool{}; // the similar-program labels, made once and shown again
    // The star strip: pictures of 0 to 10 half stars, each drawn on first use.
    mutable std::vector<QImage> gwiazdki;
    mutable std::unique_ptr<QSvgRenderer> starRenderer;
    bool activated = false;
    bool treeBuilding = false;
    QStringList deferredErrors;
    QStringList panelFaults;    // faults met while the entry view is filled
    QImage thumbnailSurface;    // painted over for each program instead of made anew
    QString lastReportedFault;  // so that one fault of one entry is reported once

    details::SimilarIndex similarIndex; // similar programs by category, built on first use

    // State per subsystem, one member each.
    // actions:
    // search:
    SearchState search;
    // archive:
    archive::State archiveData;
    // rating:
    RatingSender *sending = nullptr; // made on the first rating sent
    // hover:
};

inline const QString resultsHeading = QStringLiteral("Wyniki wyszukiwania");
inline const QString archiveResultsHeading = QStringLiteral("Wyniki przeszukiwania archiwum");
