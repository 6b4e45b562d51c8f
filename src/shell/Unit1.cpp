// Window creation, the start-up sequence, the status line, hiding and showing the details
// and the window's key handling.
#include "Unit1.h"

#include "actions/launcher.h"
#include "busy_cursor.h"
#include "controls.h"
#include "dialogs.h"
#include "errors.h"
#include "paths.h"
#include "text.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTimer>

static void loadBuiltInPictures()
{
    Q_INIT_RESOURCE(assets);
}

TForm1::TForm1(const QString &executablePath, Launcher &launcherRef, Dialogs &dialogsRef, QWidget *parent)
    : QWidget(parent), launcher(launcherRef), dialogs(dialogsRef), executable(executablePath)
{
    startCatalogueLoad();
    loadBuiltInPictures();
    createControls();
    bindEvents();
    buildStarStrip();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    base = paths::baseFolderFromExecutable(executable);
    consentGiven = false;
    archiveLoaded = false;
    QDir::setCurrent(base.isEmpty() ? QStringLiteral("/") : base);
    // Qt scales the whole window to the screen's resolution by itself; the design stays in
    // device-independent pixels. Painting is double-buffered by Qt as well.
    quickResultsShown = false;
    lastSearchText.clear();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

bool TForm1::event(QEvent *e)
{
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    else if (e->type() == QEvent::Show && !activated)
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    return handled;
}

void TForm1::FormActivate()
{
    if (activated)
        return;
    activated = true;
    guard([this] { startUp(); });
    reportDeferred();
}

void TForm1::startCatalogueLoad()
{
    // The file is read and parsed on a thread of its own; startUp takes the outcome. Without a
    // thread to spare, the load waits for startUp and runs there.
    const QString path = paths::dataFile(paths::baseFolderFromExecutable(executable), QStringLiteral("list.xml"));
    const auto load = [this, path] { xmldoc.beginLoad(path, QStringLiteral("cdmenu\\list.xml")); };
    try {
        catalogueLoading = std::async(std::launch::async, load);
    } catch (const std::system_error &) {
        catalogueLoading = std::async(std::launch::deferred, load);
    }
}

std::future<void> TForm1::startSimilarIndex()
{
    try {
        const pugi::xml_node root = xmldoc.root();
        return std::async(std::launch::async, [this, root] { similarIndex.build(root); });
    } catch (const MenuError &) {
        return {}; // the tree's build reports the root
    } catch (const std::system_error &) {
        return {}; // no thread to spare: made on first use
    }
}

void TForm1::startUp()
{
    log(QStringLiteral("Wczytywanie danych"));
    prepareThumbnails();
    // The header file is optional: one that cannot be read is reported once the menu is up.
    try {
        loadHeaderLine();
    } catch (const MenuError &e) {
        deferredErrors << e.message();
    }
    similarIndex.clear();
    catalogueLoading.get(); // throws what the load threw
    log(QStringLiteral("Lista programów wczytana"));

    BusyCursor busy;
    items.clear();
    // A picture that cannot be read is reported once start-up is over; the menu still opens.
    for (const auto step : {&TForm1::loadBackground, &TForm1::setUpBanner}) {
        try {
            (this->*step)();
        } catch (const MenuError &e) {
            deferredErrors << e.message();
        }
    }
    background->hide();
    // The index of similar programs is made beside the tree, for the first refresh. It reads the
    // document, so it is waited for before a malformed catalogue's document goes.
    std::future<void> indexing = startSimilarIndex();
    const auto indexed = [this, &indexing] {
        try {
            if (indexing.valid())
                indexing.get();
        } catch (...) {
            similarIndex.clear(); // made again on first use
        }
    };
    // The strict check of the catalogue runs beside the build; a malformed catalogue leaves
    // no tree behind, and its fault is the one reported.
    try {
        buildTree();
    } catch (const MenuError &) {
        indexed();
        refuseMalformedCatalogue();
        throw;
    }
    indexed();
    refuseMalformedCatalogue();
    startSelection();
    log(QStringLiteral("OK"));
}

void TForm1::reportDeferred()
{
    const QStringList errors = deferredErrors;
    deferredErrors.clear();
    for (const QString &message : errors)
        dialogs.error(text::errorBoxText(message));
}

void TForm1::loadHeaderLine()
{
    const QString path = paths::dataFile(base, QStringLiteral("tytul.txt"));
    if (!paths::fileExists(path)) // missing, or a folder of that name
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MenuError(QStringLiteral("Nie można odczytać pliku cdmenu\\tytul.txt: %1").arg(file.errorString()));
    // Only the first line is shown, so only the start of the file is read.
    Label1->setCaption(text::firstLine(file.read(text::headerLineReadLimit)));
}

void TForm1::loadBackground()
{
    const QString path = paths::dataFile(base, QStringLiteral("bgr.jpg"));
    if (!paths::fileExists(path))
        return;
    // The background shows only where no program is selected, so it is decoded when first
    // painted.
    const auto unreadable = [](const QString &why) {
        return QStringLiteral("Nie można odczytać obrazka tła cdmenu\\bgr.jpg: %1").arg(why);
    };
    const QSize size = background->size();
    background->setPictureOnDemand([this, path, size, unreadable] {
        QImage surface(size, QImage::Format_RGB32);
        surface.fill(Qt::white);
        QImageReader reader(path);
        const QImage picture = reader.read();
        if (picture.isNull()) {
            // Broken further in than its header: the white surface shows, and the reader is
            // told once the paint is over, as at start-up.
            const QString problem = reader.errorString();
            QTimer::singleShot(0, this, [this, message = unreadable(problem)] {
                dialogs.error(text::errorBoxText(message));
            });
        }
        QPainter painter(&surface);
        painter.drawImage(QPoint(0, 0), picture);
        painter.end();
        return surface;
    });
    // A file that is no picture at all, or one too large to decode, is told by its first
    // bytes. They are read once the first frame is up: on a disc in the drive they lie
    // elsewhere than what that frame shows, and the reader should not wait for them.
    QTimer::singleShot(0, this, [this, path, unreadable] {
        QString problem;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            problem = file.errorString();
        } else {
            QImageReader probe(&file);
            if (!probe.canRead()) {
                problem = probe.errorString();
            } else {
                const QSize declared = probe.size();
                const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
                if (declared.isValid() && limit > 0 && qint64(declared.width()) * declared.height() * 4 > limit)
                    problem = QStringLiteral("obrazek %1 × %2 jest za duży").arg(declared.width()).arg(declared.height());
            }
        }
        if (problem.isEmpty())
            return;
        background->setPicture(QImage()); // the window's white, as for a missing picture
        dialogs.error(text::errorBoxText(unreadable(problem)));
    });
}

void TForm1::setUpBanner()
{
    const QString path = paths::dataFile(base, QStringLiteral("baner.gif"));
    if (!paths::fileExists(path))
        return;
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw MenuError(QStringLiteral("Nie można odczytać obrazka cdmenu\\baner.gif: %1").arg(reader.errorString()));
    reklama->setPicture(picture);
}

void TForm1::guard(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const MenuError &e) {
        dialogs.error(text::errorBoxText(e.message()));
    } catch (const std::exception &e) {
        dialogs.error(text::errorBoxText(QString::fromLocal8Bit(e.what())));
    }
}

void TForm1::log(const QString &message)
{
    StatusBar->showMessage(message);
}

QString TForm1::statusText() const
{
    return StatusBar->currentMessage();
}

std::vector<QWidget *> TForm1::detailControls() const
{
    return {opis,     zrzut,     FTP,     tytul,      licencja,   rodzaj,  jezyk,  size,   require,
            flaga,    instaluj,  folder,  uruchom,    lInstaluj,  lFolder, lUruchom, gwRedakcja, gwTwoja,
            Label3,   Label4,    Label5,  Label6,     Label7,     Label8,  Label9, Label11, Label12};
}

void TForm1::hideDetails()
{
    discardSimilarLabels();
    Image1->hide();
    for (QWidget *control : detailControls())
        control->hide();
    mainmenu->hide();
}

void TForm1::showDetails()
{
    Image1->show();
    for (QWidget *control : detailControls())
        control->show();
    mainmenu->show();
}

void TForm1::FormKeyPress(QChar key)
{
    if (key.unicode() != 27)
        return;
    if (!zoom->isVisible())
        close();
    else
        zoomClick();
}

void TForm1::mainmenuKeyPress(QChar key)
{
    guard([&] { FormKeyPress(key); });
}

void TForm1::opisKeyPress(QChar key)
{
    guard([&] { FormKeyPress(key); });
}

void TForm1::opisClick()
{
    QTextCursor cursor = opis->textCursor();
    cursor.clearSelection();
    opis->setTextCursor(cursor);
}

void TForm1::opisKeyDown()
{
    opisClick();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Keys reach the window's own handling only when no control of it has the focus; the
    // tree and the description box pass theirs on themselves, the search field keeps its own.
    QWidget *focused = focusWidget();
    if (!focused || focused == this || !focused->isVisible()) {
        const QChar key = typedCharacter(event);
        if (!key.isNull())
            guard([&] { FormKeyPress(key); });
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
