// The window's design: every control with its place, size, font, colour, caption, start
// visibility, stacking and tab order, and the handlers its events call. Positions are those
// of the design at 96 dots per inch; Qt scales the whole window on other screens.
#include "Unit1.h"

#include "build_settings.h"
#include "controls.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

namespace {

// Colours are written as 0xBBGGRR and go through colorBGR, so this one has blue 0x84, green 0x4E
// and red 0x01.
constexpr quint32 titleBlue = 0x844E01;
constexpr quint32 white = 0xFFFFFF;
constexpr quint32 black = 0x000000;

// Makes a label whose font and colour are set before its caption, so a label that sizes itself
// measures the caption in its final font. The default colour is black and the label starts shown;
// it is created as a child of the form, which owns it.
Label *label(QWidget *form, const char *name, int left, int top, const QString &caption, const QFont &font,
             quint32 colour = black, bool shown = true)
{
    auto *l = new Label(form, QString::fromLatin1(name));
    l->setFont(font);
    l->setFontColor(colour);
    l->move(left, top);
    l->setCaption(caption);
    l->setVisible(shown);
    return l;
}

// Makes a picture whose geometry is set before any SVG resource, because a built-in drawing is
// rendered at the control's size. With svg left null, the picture starts empty and gets its
// content elsewhere.
Picture *picture(QWidget *form, const char *name, int left, int top, int width, int height, bool shown = true,
                 const char *svg = nullptr)
{
    auto *p = new Picture(form, QString::fromLatin1(name));
    p->setGeometry(left, top, width, height);
    if (svg)
        p->setSvg(QString::fromLatin1(svg));
    p->setVisible(shown);
    return p;
}

} // namespace

// Later siblings are stacked above earlier ones, so the creation order below is also the stacking
// order. Pictures and labels come first, and the tree, description box, status bar, search field
// and check box come last so that they lie on top. Every control is a child of the form.
void TForm1::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Bitrama DVD"));
    // The window cannot be resized. Controls that reach past 943 by 631, such as toplogo at 1000
    // wide, are cut off at the window's edge.
    setFixedSize(943, 631);
    // No maximize button is requested, which matches the fixed size.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The form paints its own white background, so the white label captions and the pictures sit
    // on a known ground.
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, Qt::white);
    setPalette(windowPalette);
    setFont(verdana(11));

    const QFont regular = verdana(11);
    const QFont bold = verdana(11, true);

    // Pictures and labels, lowest first.
    toplogo = picture(this, "toplogo", 0, 0, 1000, 98, true, ":/assets/header.svg");
    background = picture(this, "background", 324, 104, 670, 570);
    // The screenshot starts hidden. Its hint is switched on as a tooltip, and the hand cursor
    // shows that a click acts on it.
    zrzut = picture(this, "zrzut", 301, 131, 400, 300, false);
    zrzut->setHint(QStringLiteral("Kliknij aby powiększyć obrazek."));
    zrzut->setTooltipShown(true);
    zrzut->setCursor(Qt::PointingHandCursor);

    // White bold text over the header drawing, which toplogo put below it.
    Label1 = label(this, "Label1", 30, 78, QStringLiteral("Bitrama DVD 8/2008:  245 programów"), bold, white);

    // Empty at start. This label and the other empty value labels get their captions from code
    // outside this method.
    tytul = label(this, "tytul", 295, 102, QString(), verdana(19, true), titleBlue);
    Label9 = label(this, "Label9", 718, 155, QStringLiteral("Ocena redakcji"), regular);
    gwRedakcja = picture(this, "gwRedakcja", 862, 151, 75, 21, false);
    Label11 = label(this, "Label11", 718, 175, QStringLiteral("Twoja ocena"), bold, black);
    gwTwoja = picture(this, "gwTwoja", 862, 171, 75, 17);
    gwTwoja->setCursor(Qt::PointingHandCursor);
    // Mouse tracking lets mouseMoved reach gwTwojaMouseMove while no button is held, so the rating
    // can follow the pointer.
    gwTwoja->setMouseTracking(true);
    FTP = label(this, "FTP", 718, 195, QString(), bold, titleBlue);
    FTP->setCursor(Qt::PointingHandCursor);
    // The portal's domain comes from the build settings as UTF-8 and is appended to the fixed
    // text.
    Label3 = label(this, "Label3", 718, 214, QStringLiteral("Sprawdź na ") + QString::fromUtf8(buildSettings::portalDomain),
                   bold, titleBlue, false);
    Label3->setCursor(Qt::PointingHandCursor);
    Label4 = label(this, "Label4", 718, 233, QStringLiteral("Rodzaj"), regular);
    rodzaj = label(this, "rodzaj", 788, 233, QString(), bold);
    Label5 = label(this, "Label5", 718, 251, QStringLiteral("Licencja"), regular);
    licencja = label(this, "licencja", 788, 251, QString(), bold);
    Label7 = label(this, "Label7", 718, 269, QStringLiteral("Język"), regular);
    flaga = picture(this, "flaga", 771, 272, 14, 8, false, ":/assets/flag_pl.svg");
    jezyk = label(this, "jezyk", 788, 269, QString(), bold);
    Label8 = label(this, "Label8", 718, 288, QStringLiteral("Rozmiar"), regular);
    size = label(this, "size", 788, 288, QString(), bold);
    Label6 = label(this, "Label6", 718, 307, QStringLiteral("Wymagania:"), regular);
    require = label(this, "require", 718, 326, QString(), bold);
    Label12 = label(this, "Label12", 718, 350, QStringLiteral("Podobne programy:"), regular);

    // Each button picture lies under its caption label.
    const QFont buttonFont = calibri(21, true);
    // Each button picture is created just before its caption label, so the label lies above it.
    // lInstaluj starts 59 pixels right of its picture's left edge (358 − 299). All three buttons
    // start hidden.
    instaluj = picture(this, "instaluj", 299, 555, 150, 45, false, ":/assets/button_install.svg");
    lInstaluj = label(this, "lInstaluj", 358, 563, QStringLiteral("Instaluj"), buttonFont, white, false);
    uruchom = picture(this, "uruchom", 469, 554, 150, 45, false, ":/assets/button_run.svg");
    lUruchom = label(this, "lUruchom", 522, 563, QStringLiteral("Uruchom"), buttonFont, white, false);
    folder = picture(this, "folder", 639, 554, 150, 45, false, ":/assets/button_browse.svg");
    lFolder = label(this, "lFolder", 683, 563, QStringLiteral("Przeglądaj"), buttonFont, white, false);
    // Pictures and captions get the same cursor, because both react to clicks.
    for (QWidget *button : std::initializer_list<QWidget *>{instaluj, lInstaluj, uruchom, lUruchom, folder, lFolder})
        button->setCursor(Qt::PointingHandCursor);

    zoom = picture(this, "zoom", 549, 326, 105, 105, false);
    zoom->setHint(QStringLiteral("Kliknij aby zamknąć powiększony obrazek."));
    zoom->setTooltipShown(true);
    bgr = picture(this, "bgr", 736, 566, 400, 300, false, ":/assets/thumb_backing.svg");
    Image1 = picture(this, "Image1", 932, 646, 64, 36, false, ":/assets/logo_small.svg");
    SearchImg = picture(this, "SearchImg", 566, 26, 72, 23, true, ":/assets/search_button.svg");
    SearchImg->setCursor(Qt::PointingHandCursor);
    SearchImg->setHint(QStringLiteral("Szukaj programu na krążku"));
    SearchImg->setTooltipShown(true);

    Label13 = label(this, "Label13", 364, 49, QStringLiteral("Szukaj także w archiwum"), regular, white, false);
    Label14 = label(this, "Label14", 58, 78, QStringLiteral("Zamknij wyniki wyszukiwania"), bold, white, false);
    Label14->setCursor(Qt::PointingHandCursor);
    Label15 = label(this, "Label15", 63, 78, QStringLiteral("Brak pasujących programów."), bold, white, false);

    // The spinner picture starts shown, but its text label starts hidden.
    spiner = picture(this, "spiner", 349, 355, 24, 24);
    spinertext = label(this, "spinertext", 379, 358, QString(), verdana(13), black, false);
    // Automatic sizing is switched off before the resize, so a later caption keeps the label at a
    // fixed 170 by 16.
    spinertext->setAutoSize(false);
    spinertext->resize(170, 16);

    // Its top of −24 places the upper 24 pixels above the window, where they are cut off.
    reklama = picture(this, "reklama", 644, -24, 182, 70, false);
    reklama->setCursor(Qt::PointingHandCursor);
    Image2 = picture(this, "Image2", 792, 0, 152, 128, true, ":/assets/banner_corner.svg");
    // A caption of 69 blanks in a fixed 276 by 13 label gives a clickable strip along the top
    // right. Image3 is created after it and is stacked above it where the two overlap.
    lClicktest = label(this, "lClicktest", 817, 0, QString(69, u' '), regular);
    lClicktest->setAutoSize(false);
    lClicktest->resize(276, 13);
    lClicktest->setCursor(Qt::PointingHandCursor);
    Image3 = picture(this, "Image3", 818, 1, 125, 125, true, ":/assets/advert.svg");

    // Windowed controls lie above every picture and label.
    mainmenu = new CatalogueTree(this, QStringLiteral("mainmenu"));
    mainmenu->setGeometry(6, 111, 283, 493);
    mainmenu->setFont(regular);

    // The description box lies under the screenshot area and starts hidden.
    opis = new DescriptionBox(this, QStringLiteral("opis"));
    opis->setGeometry(297, 437, 404, 112);
    opis->setFont(regular);
    opis->hide();

    // The status bar fills the bottom 19 pixels (612 + 19 = 631), with no size grip because the
    // window is fixed.
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setGeometry(0, 612, 943, 19);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setAutoFillBackground(true); // a window of its own: opaque over the enlarged screenshot

    eSearch = new SearchEdit(this, QStringLiteral("eSearch"));
    eSearch->setGeometry(345, 26, 210, 20);
    eSearch->setFont(verdana(15));
    // Only the text colour changes; the other roles keep the field's palette.
    QPalette searchPalette = eSearch->palette();
    searchPalette.setColor(QPalette::Text, colorBGR(0x353535));
    eSearch->setPalette(searchPalette);

    // A bare 13 by 14 box with no text. Label13 acts as its caption and is wired to the same hover
    // handlers below.
    cbArchiwum = new QCheckBox(this);
    cbArchiwum->setObjectName(QStringLiteral("cbArchiwum"));
    cbArchiwum->setGeometry(345, 49, 13, 14);
    cbArchiwum->hide();

    // Placed at a top of 800, below the 631-pixel window, so it is never seen. It never takes the
    // focus.
    wb = new QWidget(this);
    wb->setObjectName(QStringLiteral("wb"));
    wb->setGeometry(599, 800, 205, 128);
    wb->setFocusPolicy(Qt::NoFocus);

    pbar = new QProgressBar(this);
    pbar->setObjectName(QStringLiteral("pbar"));
    pbar->setGeometry(18, 84, 348, 14);
    pbar->setTextVisible(false);
    pbar->hide();

    // The intervals are 25 ms and 500 ms. Neither timer is started here.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(25);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);

    // Tab order: the tree first (it has the focus at start), the search field second.
    for (QWidget *w : std::initializer_list<QWidget *>{cbArchiwum, pbar, StatusBar})
        w->setFocusPolicy(Qt::NoFocus);
    mainmenu->setFocusPolicy(Qt::StrongFocus);
    eSearch->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(mainmenu, eSearch);
    // The tree receives keys as soon as the window is shown.
    mainmenu->setFocus();
}

// Connects each control's signals to the form's handlers. It needs createControls to have run
// first, since it uses every control pointer. Each lambda has the form as context object, so its
// connection ends when the form is destroyed. Lambdas that take no parameters drop the signal's
// arguments.
void TForm1::bindEvents()
{
    // The current and previous items passed by currentItemChanged are ignored. mainmenuChange
    // reads the state it needs on its own.
    connect(mainmenu, &QTreeWidget::currentItemChanged, this, [this] { mainmenuChange(); });
    // clickedAnywhere is not sent for a click that moved the selection, so one click runs either
    // mainmenuChange or mainmenuClick, never both.
    connect(mainmenu, &CatalogueTree::clickedAnywhere, this, [this] { mainmenuClick(mainmenu); });
    connect(mainmenu, &CatalogueTree::typed, this, [this](QChar key) { mainmenuKeyPress(key); });
    connect(mainmenu, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) { treeCollapsed(item); });

    connect(opis, &DescriptionBox::clicked, this, [this] { opisClick(); });
    // The key code carried by keyDown is dropped; opisKeyDown takes no argument.
    connect(opis, &DescriptionBox::keyDown, this, [this] { opisKeyDown(); });
    connect(opis, &DescriptionBox::typed, this, [this](QChar key) { opisKeyPress(key); });

    connect(gwTwoja, &Picture::mouseMoved, this, [this](int x, int y) { gwTwojaMouseMove(x, y); });
    connect(gwTwoja, &Picture::left, this, [this] { gwTwojaMouseLeave(); });

    // Actions, links, banner and enlargement. Each button's picture and its caption label do the same.
    connect(instaluj, &Picture::clicked, this, [this] { instalujClick(instaluj); });
    connect(lInstaluj, &Label::clicked, this, [this] { instalujClick(lInstaluj); });
    connect(uruchom, &Picture::clicked, this, [this] { uruchomClick(uruchom); });
    connect(lUruchom, &Label::clicked, this, [this] { uruchomClick(lUruchom); });
    connect(folder, &Picture::clicked, this, [this] { folderClick(folder); });
    connect(lFolder, &Label::clicked, this, [this] { folderClick(lFolder); });
    connect(FTP, &Label::clicked, this, [this] { FTPClick(FTP); });
    connect(Label3, &Label::clicked, this, [this] { Label3Click(Label3); });
    connect(reklama, &Picture::clicked, this, [this] { reklamaClick(reklama); });
    connect(lClicktest, &Label::clicked, this, [this] { lClicktestClick(lClicktest); });
    connect(zrzut, &Picture::clicked, this, [this] { zrzutClick(zrzut); });
    connect(zoom, &Picture::clicked, this, [this] { zoomClick(); });
    // Runs after the zoom picture's connections are made.
    keepZoomOnTop();

    // Search and quick search.
    connect(SearchImg, &Picture::clicked, this, [this] { SearchImgClick(SearchImg); });
    connect(eSearch, &SearchEdit::keyDown, this, [this](int key) { eSearchKeyDown(key); });
    connect(eSearch, &SearchEdit::keyUp, this, [this](int key) { eSearchKeyUp(key); });
    connect(Label13, &Label::clicked, this, [this] { Label13Click(); });
    connect(Label14, &Label::clicked, this, [this] { Label14Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    search.closeWatcher = makeCloseWatcher(this, search.closing);

    // Archive.

    // Rating submission.
    connect(gwTwoja, &Picture::clicked, this, [this] { guard([this] { gwTwojaClick(); }); });

    // Hover feedback.
    for (Label *link : {FTP, Label3}) {
        connect(link, &Label::entered, this, [this, link] { FTPMouseEnter(link); });
        connect(link, &Label::left, this, [this, link] { FTPMouseLeave(link); });
    }
    // The install picture and its label have separate hover handlers. Below, the run and browse
    // pictures reuse their labels' handlers.
    connect(instaluj, &Picture::entered, this, [this] { instalujMouseEnter(); });
    connect(instaluj, &Picture::left, this, [this] { instalujMouseLeave(); });
    connect(lInstaluj, &Label::entered, this, [this] { lInstalujMouseEnter(); });
    connect(lInstaluj, &Label::left, this, [this] { lInstalujMouseLeave(); });
    connect(uruchom, &Picture::entered, this, [this] { lUruchomMouseEnter(); });
    connect(uruchom, &Picture::left, this, [this] { lUruchomMouseLeave(); });
    connect(lUruchom, &Label::entered, this, [this] { lUruchomMouseEnter(); });
    connect(lUruchom, &Label::left, this, [this] { lUruchomMouseLeave(); });
    connect(folder, &Picture::entered, this, [this] { lFolderMouseEnter(); });
    connect(folder, &Picture::left, this, [this] { lFolderMouseLeave(); });
    connect(lFolder, &Label::entered, this, [this] { lFolderMouseEnter(); });
    connect(lFolder, &Label::left, this, [this] { lFolderMouseLeave(); });
    connect(gwRedakcja, &Picture::entered, this, [this] { gwRedakcjaMouseEnter(); });
    connect(gwRedakcja, &Picture::left, this, [this] { gwRedakcjaMouseLeave(); });
    connect(zrzut, &Picture::entered, this, [this] { zrzutMouseEnter(); });
    connect(zrzut, &Picture::left, this, [this] { zrzutMouseLeave(); });
    connect(zoom, &Picture::entered, this, [this] { zoomMouseEnter(); });
    connect(zoom, &Picture::left, this, [this] { zoomMouseLeave(); });
    connect(opis, &DescriptionBox::entered, this, [this] { opisMouseEnter(); });
    connect(opis, &DescriptionBox::left, this, [this] { opisMouseLeave(); });
    connect(mainmenu, &CatalogueTree::entered, this, [this] { mainmenuMouseEnter(); });
    connect(mainmenu, &CatalogueTree::left, this, [this] { mainmenuMouseLeave(); });
    connect(eSearch, &SearchEdit::entered, this, [this] { eSearchMouseEnter(); });
    connect(eSearch, &SearchEdit::left, this, [this] { eSearchMouseLeave(); });
    connect(SearchImg, &Picture::entered, this, [this] { SearchImgMouseEnter(); });
    connect(SearchImg, &Picture::left, this, [this] { SearchImgMouseLeave(); });
    // The check box has no hover signals of its own, so a HoverSignals object provides them.
    // Label13 is connected to the same handlers, so the box and its caption react alike.
    auto *archiveOption = new HoverSignals(cbArchiwum);
    connect(archiveOption, &HoverSignals::entered, this, [this] { cbArchiwumMouseEnter(); });
    connect(archiveOption, &HoverSignals::left, this, [this] { cbArchiwumMouseLeave(); });
    connect(Label13, &Label::entered, this, [this] { cbArchiwumMouseEnter(); });
    connect(Label13, &Label::left, this, [this] { cbArchiwumMouseLeave(); });
    connect(Label14, &Label::entered, this, [this] { Label14MouseEnter(); });
    connect(Label14, &Label::left, this, [this] { Label14MouseLeave(); });
    // Runs last, after every control exists and is connected.
    describeControls();
}
