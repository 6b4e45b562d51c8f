/*
 * Custom controls for the menu window: labels, pictures, the catalogue tree, the description box,
 * the search field and a hover filter, plus helpers for colours in blue-green-red order, fonts and
 * typed keys. Each control turns Qt's mouse, key and hover events into plain signals such as
 * clicked, entered, left, typed and keyDown, which the window connects to its handlers;
 * isClickable reports whether anything is connected to clicked. Label keeps its full caption and
 * caches one measured size keyed by text, font and width, so refreshes that repeat a caption do
 * not measure it again. Picture paints either an SVG renderer or an image, and the image may be
 * made on first paint or first read. The tree caches the width of its column until rows, data,
 * layout or expansion change.
 */
#include "controls.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <array>
#include <vector>

// The low byte is red, the next green, the third blue; bits above the third byte are dropped. For
// example 0x0000FF gives pure red and 0x808080 gives grey 128,128,128.
QColor colorBGR(quint32 bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

// The inverse of colorBGR; alpha is dropped, so QColor(255, 0, 0) gives 0x0000FF.
quint32 toBGR(const QColor &color)
{
    return static_cast<quint32>(color.red()) | (static_cast<quint32>(color.green()) << 8) |
           (static_cast<quint32>(color.blue()) << 16);
}

QFont verdana(int pixels, bool bold)
{
    QFont font;
    // The families are a fallback order: the first one installed is used.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont calibri(int pixels, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Escape yields character 27 whatever text the event carries; keys without text, such as arrows or
// modifiers, yield a null QChar, for which callers emit nothing.
QChar typedCharacter(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return QChar(27);
    const QString typed = event->text();
    return typed.isEmpty() ? QChar() : typed.at(0);
}

// ---------------------------------------------------------------------------------------------
// Label

Label::Label(QWidget *parent, const QString &name, const QString &caption) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText); // catalogue texts are shown as written, never as markup
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setCaption(caption);
}

void Label::setCaption(const QString &caption)
{
    fullCaption = caption;
    // Only the first shownLimit characters are shown, while fullCaption keeps the whole text so
    // that setAutoSize can apply it again.
    setText(caption.size() > shownLimit ? caption.left(shownLimit) : caption);
    if (!autoSize)
        return;
    if (!wordWrap()) {
        adjustSize();
        return;
    }
    // A wrapped label keeps its width and takes the height that width needs; the stored measure is
    // reused while text, font and width are unchanged.
    if (!measuredAt(width()))
        measured = {text(), font(), width(), QSize(width(), heightForWidth(width()))};
    resize(measured.size);
}

// True only when the caption's box can be measured as a single line from the font metrics alone;
// in every other case sizeHint and minimumSizeHint fall back to QLabel.
bool Label::measuredAsOneLine() const
{
    // What QLabel's own measuring would add to the text's box, or change in it. An empty
    // caption, line breaks and tabs are left to QLabel too: it measures them in ways of its own.
    if (wordWrap() || margin() != 0 || indent() > 0 || frameWidth() != 0 || !contentsMargins().isNull() ||
        !minimumSize().isNull() || buddy() != nullptr || text().isEmpty())
        return false;
    for (const QChar c : text())
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

bool Label::measuredAt(int width) const
{
    // The one-line measure is stored with width -1, which no real widget width matches, so it and
    // a wrapped measure never stand in for each other.
    return measured.width == width && measured.caption == text() && measured.font == font();
}

QSize Label::sizeHint() const
{
    if (!measuredAsOneLine())
        return QLabel::sizeHint();
    if (!measuredAt(-1)) {
        // Centring is left out of the measure, as QLabel does, against rounding.
        const int flags = int(alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
        // The 2000 by 2000 box only gives the text room; the size of the bounding rectangle is
        // what is kept.
        measured = {text(), font(), -1, fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text()).size()};
    }
    return measured.size;
}

QSize Label::minimumSizeHint() const
{
    // On one line, the narrowest a label can be is its whole caption.
    return measuredAsOneLine() ? sizeHint() : QLabel::minimumSizeHint();
}

void Label::setAutoSize(bool on)
{
    autoSize = on;
    if (on)
        setCaption(fullCaption);
}

void Label::setFontColor(quint32 bgr)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colorBGR(bgr));
    // The panel sets every label's colour on every refresh; most keep theirs.
    if (p == palette() && testAttribute(Qt::WA_SetPalette))
        return;
    setPalette(p);
}

quint32 Label::fontColor() const
{
    return toBGR(palette().color(QPalette::WindowText));
}

void Label::setFontStyle(bool bold, bool underline)
{
    QFont f = font();
    // Skipping is allowed only when both attributes are already set on the label's own font;
    // otherwise they are set, so the label stops following its parent's font.
    const uint styleSet = QFont::WeightResolved | QFont::UnderlineResolved;
    if (f.bold() == bold && f.underline() == underline && (f.resolveMask() & styleSet) == styleSet)
        return; // already so, as on most refreshes
    f.setBold(bold);
    f.setUnderline(underline);
    setFont(f);
}

void Label::setHint(const QString &hint)
{
    hintText = hint;
    applyTooltip();
}

void Label::setTooltipShown(bool on)
{
    tooltipShown = on;
    applyTooltip();
}

void Label::applyTooltip()
{
    QString shown = hintText;
    // Carriage-return and line-feed pairs become single line feeds in the tooltip.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setToolTip(tooltipShown ? shown : QString());
}

bool Label::isClickable() const
{
    // A label counts as clickable only while something is connected to its clicked signal.
    return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked));
}

void Label::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press on this label and a left release inside its rectangle; dragging
    // out before the release cancels it.
    const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void Label::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void Label::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit left();
}

// ---------------------------------------------------------------------------------------------
// Picture

Picture::Picture(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

// The renderer is made once and reused; clearing the image lets paintEvent use the SVG.
void Picture::setSvg(const QString &resource)
{
    if (!svg)
        svg = new QSvgRenderer(this);
    svg->load(resource);
    image = QImage();
    update();
}

void Picture::setPicture(const QPixmap &picture)
{
    setPicture(picture.toImage());
}

void Picture::setPicture(const QImage &picture)
{
    // A raster picture replaces any SVG, and it also drops a pending on-demand maker.
    if (svg) {
        delete svg;
        svg = nullptr;
    }
    pending = nullptr;
    image = picture;
    update();
}

// The picture is cleared first, since setPicture would drop the maker; the maker then runs once,
// on the first paint or the first call to picture().
void Picture::setPictureOnDemand(std::function<QImage()> make)
{
    setPicture(QImage());
    pending = std::move(make);
}

QImage Picture::picture() const
{
    makePicture();
    return image;
}

void Picture::makePicture() const
{
    if (!pending)
        return;
    // The maker is moved out and cleared before it is called, so it runs at most once and its
    // result is the image from then on.
    const std::function<QImage()> make = std::move(pending);
    pending = nullptr;
    image = make();
}

void Picture::clearPicture()
{
    setPicture(QImage());
}

void Picture::setHint(const QString &hint)
{
    hintText = hint;
    setToolTip(tooltipShown ? hintText : QString());
}

void Picture::setTooltipShown(bool on)
{
    tooltipShown = on;
    setToolTip(tooltipShown ? hintText : QString());
}

bool Picture::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked));
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    makePicture();
    // An SVG is scaled to the whole widget; an image is drawn at its own size from the top-left
    // corner, without scaling.
    if (svg && svg->isValid())
        svg->render(&painter, QRectF(rect()));
    else if (!image.isNull())
        painter.drawImage(QPoint(0, 0), image);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    // Same rule as for Label: left press, then left release inside the rectangle.
    const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void Picture::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    // Coordinates are relative to the picture, in whole pixels.
    emit mouseMoved(at.x(), at.y());
}

void Picture::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    emit entered();
}

void Picture::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit left();
}

// ---------------------------------------------------------------------------------------------
// CatalogueTree

CatalogueTree::CatalogueTree(QWidget *parent, const QString &name) : QTreeWidget(parent)
{
    setObjectName(name);
    setHeaderHidden(true);
    setColumnCount(1);
    setFrameShape(QFrame::NoFrame);
    // The indentation per level, in pixels; captionsWidth and drawBranches both work from it.
    setIndentation(19);
    setRootIsDecorated(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Captions are shown whole, as the editors wrote them; a long one scrolls sideways.
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The selected node is grey whether or not the tree has the keyboard focus.
    QPalette p = palette();
    // Setting both the Active and Inactive groups keeps the highlight grey when focus leaves the
    // tree.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::Highlight, colorBGR(0x808080));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(p);

    // Marks that the current node changed; mouseReleaseEvent reads this mark to tell a click that
    // moved the selection from one that did not.
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { selectionMovedByClick = true; });
    // Any change of rows, data, layout or expansion sets the cached width to -1, so the next
    // sizeHintForColumn measures again.
    const auto changed = [this] { columnWidth = -1; };
    connect(model(), &QAbstractItemModel::rowsInserted, this, changed);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model(), &QAbstractItemModel::modelReset, this, changed);
    connect(model(), &QAbstractItemModel::dataChanged, this, changed);
    connect(model(), &QAbstractItemModel::layoutChanged, this, changed);
    connect(this, &QTreeView::expanded, this, changed);
    connect(this, &QTreeView::collapsed, this, changed);
}

CatalogueTree::~CatalogueTree()
{
    // The item model and the view outlive this part of the tree and signal their own
    // clearing; nothing of it may answer any more.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
}

int CatalogueTree::sizeHintForColumn(int column) const
{
    if (column != 0)
        return QTreeWidget::sizeHintForColumn(column);
    // A value of -1 marks the cache as stale.
    if (columnWidth < 0)
        columnWidth = captionsWidth();
    return columnWidth;
}

// The widest visible caption with its indentation, as the item delegate lays it out. Laying
// out every caption costs too much on a large disc, so each caption is first estimated from
// the advances of its characters, and only those that come near the widest estimate are laid
// out in full.
int CatalogueTree::captionsWidth() const
{
    const QFontMetrics metrics(font());
    // Covers code units below 0x180, Basic Latin through Latin Extended-A; -1 marks an advance not
    // yet measured.
    std::array<int, 0x180> latin; // Latin letters with the Polish ones, measured on first use
    latin.fill(-1);
    QHash<char16_t, int> others;
    const auto advance = [&](QChar c) {
        const char16_t u = c.unicode();
        if (u < latin.size()) {
            int &known = latin[u];
            if (known < 0)
                known = metrics.horizontalAdvance(c);
            return known;
        }
        const auto found = others.constFind(u);
        if (found != others.constEnd())
            return *found;
        const int width = metrics.horizontalAdvance(c);
        others.insert(u, width);
        return width;
    };

    struct Estimate {
        int width;
        QTreeWidgetItem *item;
        int indent;
    };
    std::vector<Estimate> estimates;
    int widest = 0;
    // With decorated roots, a top-level node is already indented one level.
    const int levelOffset = rootIsDecorated() ? 1 : 0;
    // The shown nodes: those not hidden whose ancestors are all expanded and not hidden. The
    // walk asks each group once whether it is expanded, not each of its programs.
    const std::function<void(QTreeWidgetItem *, int)> visit = [&](QTreeWidgetItem *item, int depth) {
        if (item->isHidden())
            return;
        // For example, a node at depth 1 under a decorated root is indented (1 + 1) * 19 = 38
        // pixels.
        const int indent = (depth + levelOffset) * indentation();
        int width = indent;
        const QString caption = item->text(0);
        for (const QChar c : caption)
            width += advance(c);
        estimates.push_back({width, item, indent});
        widest = std::max(widest, width);
        // Children of a collapsed group are not shown, so they are not measured.
        if (item->childCount() == 0 || !item->isExpanded())
            return;
        for (int i = 0, n = item->childCount(); i < n; ++i)
            visit(item->child(i), depth + 1);
    };
    for (int i = 0, n = topLevelItemCount(); i < n; ++i)
        visit(topLevelItem(i), 0);

    // Any caption whose estimate lies within 2% plus 4 pixels of the widest is laid out in full;
    // for a widest estimate of 500, that is every estimate of 486 or more.
    const int nearWidest = widest - widest / 50 - 4;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int result = 0;
    for (const Estimate &e : estimates) {
        if (e.width < nearWidest)
            continue;
        const QModelIndex index = indexFromItem(e.item, 0);
        // The delegate's width includes its own padding, which the estimate leaves out; the node's
        // indent is added to it.
        result = std::max(result, itemDelegateForIndex(index)->sizeHint(option, index).width() + e.indent);
    }
    return result;
}

QTreeWidgetItem *CatalogueTree::nodeAt(int position) const
{
    if (position < 0)
        return nullptr;
    // The iterator visits every node in depth-first order, collapsed and hidden ones included, so
    // a position counts all nodes before it and the walk is linear.
    QTreeWidgetItemIterator it(const_cast<CatalogueTree *>(this));
    for (int i = 0; *it; ++it, ++i) {
        if (i == position)
            return *it;
    }
    return nullptr;
}

int CatalogueTree::nodeCount() const
{
    int n = 0;
    for (QTreeWidgetItemIterator it(const_cast<CatalogueTree *>(this)); *it; ++it)
        ++n;
    return n;
}

void CatalogueTree::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const int indent = indentation();
    // Depth is the number of ancestors; 0 for a top-level node.
    int depth = 0;
    for (QModelIndex a = index.parent(); a.isValid(); a = a.parent())
        ++depth;

    const int midY = rect.top() + rect.height() / 2;
    const int columnLeft = rect.left() + depth * indent;
    const int midX = columnLeft + indent / 2;
    const bool hasNext = index.sibling(index.row() + 1, 0).isValid();
    const bool firstAtRoot = !index.parent().isValid() && index.row() == 0;

    painter->save();
    QPen dotted(QColor(0xA0, 0xA0, 0xA0));
    dotted.setStyle(Qt::DotLine);
    dotted.setCosmetic(true);
    painter->setPen(dotted);

    // The vertical line starts at the middle of the first top-level row and ends at the middle for
    // the last sibling, which draws the corner of the last branch.
    painter->drawLine(midX, firstAtRoot ? midY : rect.top(), midX, hasNext ? rect.bottom() : midY);
    painter->drawLine(midX, midY, columnLeft + indent - 2, midY);

    // For each ancestor that has a later sibling, a line runs through this row in that ancestor's
    // column, joining the ancestor to the siblings below.
    int level = depth - 1;
    for (QModelIndex a = index.parent(); a.isValid(); a = a.parent(), --level) {
        if (a.sibling(a.row() + 1, 0).isValid()) {
            const int x = rect.left() + level * indent + indent / 2;
            painter->drawLine(x, rect.top(), x, rect.bottom());
        }
    }

    // An 8-pixel box with a minus sign; the vertical stroke that turns it into a plus is added
    // only while the node is collapsed.
    if (model()->hasChildren(index)) {
        const QRect box(midX - 4, midY - 4, 8, 8);
        painter->setPen(QPen(QColor(0x91, 0x91, 0x91)));
        painter->setBrush(Qt::white);
        painter->drawRect(box);
        painter->setPen(QPen(Qt::black));
        painter->drawLine(box.left() + 2, midY, box.right() - 2, midY);
        if (!isExpanded(index))
            painter->drawLine(midX, box.top() + 2, midX, box.bottom() - 2);
    }
    painter->restore();
}

void CatalogueTree::mousePressEvent(QMouseEvent *event)
{
    // Cleared on each press; if the press changes the current node, currentItemChanged sets it
    // again before the release.
    selectionMovedByClick = false;
    QTreeWidget::mousePressEvent(event);
}

void CatalogueTree::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    const bool moved = selectionMovedByClick;
    selectionMovedByClick = false;
    // So clickedAnywhere comes only from a left click that left the selection where it was, such
    // as a click on the node already selected.
    if (event->button() == Qt::LeftButton && !moved)
        emit clickedAnywhere();
}

void CatalogueTree::keyPressEvent(QKeyEvent *event)
{
    // The tree handles navigation first, and only then is the typed character passed on.
    QTreeWidget::keyPressEvent(event);
    const QChar key = typedCharacter(event);
    if (!key.isNull())
        emit typed(key);
}

void CatalogueTree::enterEvent(QEnterEvent *event)
{
    QTreeWidget::enterEvent(event);
    emit entered();
}

void CatalogueTree::leaveEvent(QEvent *event)
{
    QTreeWidget::leaveEvent(event);
    emit left();
}

// ---------------------------------------------------------------------------------------------
// DescriptionBox

DescriptionBox::DescriptionBox(QWidget *parent, const QString &name) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setReadOnly(true);
    // No selection at all: a press on the text never starts one.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    setTabChangesFocus(true);
    viewport()->setCursor(Qt::ArrowCursor);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
}

void DescriptionBox::setDescription(const QString &text)
{
    // First pass: find whether any paragraph runs longer than pieceLength characters; if none
    // does, the text is set unchanged.
    qsizetype run = 0; // characters since the last line break
    bool hasLongParagraph = false;
    for (const QChar c : text) {
        run = (c == u'\n' || c == u'\r') ? 0 : run + 1;
        if (run > pieceLength) {
            hasLongParagraph = true;
            break;
        }
    }
    if (!hasLongParagraph) {
        setPlainText(text);
        return;
    }
    // A break goes after the last blank of a piece (or at its end when it has none, never
    // between the halves of a surrogate pair).
    QString broken;
    broken.reserve(text.size() + text.size() / pieceLength + 1);
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype lineEnd = start;
        // The scan stops at a line break, at the end of the text, or once the run has reached
        // pieceLength + 1 characters, which marks the paragraph as too long.
        while (lineEnd < n && lineEnd - start <= pieceLength && text.at(lineEnd) != u'\n' && text.at(lineEnd) != u'\r')
            ++lineEnd;
        if (lineEnd - start <= pieceLength) {
            // The rest of this paragraph is short enough; keep it with its line break.
            const qsizetype next = lineEnd < n ? lineEnd + 1 : n;
            broken += QStringView(text).mid(start, next - start);
            start = next;
            continue;
        }
        qsizetype cut = start + pieceLength;
        qsizetype blank = cut;
        // The search for a blank goes back no further than half a piece, so a break never leaves a
        // line shorter than half a piece.
        while (blank > start + pieceLength / 2 && text.at(blank - 1) != u' ')
            --blank;
        // A blank ends the piece and stays at the end of the line; without one, the cut stays at
        // pieceLength, moved back one if it would fall between the halves of a surrogate pair.
        if (text.at(blank - 1) == u' ')
            cut = blank;
        else if (text.at(cut).isLowSurrogate())
            --cut;
        broken += QStringView(text).mid(start, cut - start);
        // The inserted line feed ends the piece, and the rest of the paragraph starts the next
        // round.
        broken += u'\n';
        start = cut;
    }
    setPlainText(broken);
}

void DescriptionBox::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void DescriptionBox::keyPressEvent(QKeyEvent *event)
{
    // keyDown comes for every key, before any scrolling.
    emit keyDown(event->key());
    QScrollBar *bar = verticalScrollBar();
    // With text interaction off, the box cannot move through the text by keys itself, so the
    // scrolling keys drive the scroll bar directly.
    switch (event->key()) {
    case Qt::Key_Up:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        break;
    }
    // The event is accepted whatever the key, so it does not go on to the parent window.
    event->accept();
    const QChar key = typedCharacter(event);
    if (!key.isNull())
        emit typed(key);
}

void DescriptionBox::enterEvent(QEnterEvent *event)
{
    QPlainTextEdit::enterEvent(event);
    emit entered();
}

void DescriptionBox::leaveEvent(QEvent *event)
{
    QPlainTextEdit::leaveEvent(event);
    emit left();
}

// ---------------------------------------------------------------------------------------------
// SearchEdit

SearchEdit::SearchEdit(QWidget *parent, const QString &name) : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(false);
}

void SearchEdit::keyPressEvent(QKeyEvent *event)
{
    // keyDown is emitted for Esc as well, before the key is swallowed.
    emit keyDown(event->key());
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // Esc in the search field does nothing
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SearchEdit::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    // keyUp follows the base handling, so a listener sees the text with the key already applied.
    emit keyUp(event->key());
}

void SearchEdit::enterEvent(QEnterEvent *event)
{
    QLineEdit::enterEvent(event);
    emit entered();
}

void SearchEdit::leaveEvent(QEvent *event)
{
    QLineEdit::leaveEvent(event);
    emit left();
}

// ---------------------------------------------------------------------------------------------
// HoverSignals

HoverSignals::HoverSignals(QWidget *control) : QObject(control)
{
    // The filter is a child of the control, so it is deleted together with it.
    control->installEventFilter(this);
}

bool HoverSignals::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::Enter)
            emit entered();
        else if (event->type() == QEvent::Leave)
            emit left();
    }
    // Returning false lets the control handle the enter and leave events as usual.
    return false;
}
