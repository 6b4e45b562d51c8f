// The window's building blocks: labels and pictures that remember a hint and a tag,
// report clicks, pointer entry and exit, and the tree, description box and search field.
#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <functional>

class QSvgRenderer;

// Colours are written as in the window's design: 0xBBGGRR, blue in the high byte.
QColor colorBGR(quint32 bgr);
quint32 toBGR(const QColor &color);

// Verdana at a character height in pixels (DejaVu Sans where Verdana is missing).
QFont verdana(int pixels, bool bold = false);
// Calibri at a character height in pixels (Carlito where Calibri is missing).
QFont calibri(int pixels, bool bold = false);

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget *parent, const QString &name, const QString &caption = QString());

    // The caption; a label that sizes itself takes the size of its text. Only the caption's
    // first `shownLimit` characters are laid out and drawn: no label can show more inside the
    // window, and a caption of a megabyte would take seconds to lay out.
    void setCaption(const QString &caption);
    QString caption() const { return fullCaption; }
    static constexpr qsizetype shownLimit = 16384;
    void setAutoSize(bool on);

    void setFontColor(quint32 bgr);
    quint32 fontColor() const;
    void setFontStyle(bool bold, bool underline);

    // The hint is storage: it is shown as a tooltip only where that is switched on.
    void setHint(const QString &hint);
    QString hint() const { return hintText; }
    void setTooltipShown(bool on);

    // Something reacts to a click on the label.
    bool isClickable() const;

    int tag = 0;

    // A caption on one line is measured once: QLabel lays the text out three times for
    // its size hints, and the panel resizes a dozen labels on every click.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyTooltip();
    bool measuredAsOneLine() const;
    bool measuredAt(int width) const;
    QString hintText;
    QString fullCaption;
    bool autoSize = true;
    // The size last measured (measuring lays the whole text out): of the caption on one line
    // (width -1), or of the caption wrapped at a width.
    mutable struct Measured {
        QString caption;
        QFont font;
        int width = -2; // nothing measured yet
        QSize size;
    } measured;
    bool tooltipShown = false;
    bool pressed = false;
};

// A picture control: its picture is drawn unscaled at the top left corner and cut off at
// the control's edges. Built-in pictures are SVG drawings rendered at the control's size.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget *parent, const QString &name);

    void setSvg(const QString &resource);
    void setPicture(const QPixmap &picture);
    void setPicture(const QImage &picture);
    // A picture made only when it is first painted or asked for (a large picture that may
    // stay hidden the whole run is then never decoded).
    void setPictureOnDemand(std::function<QImage()> make);
    QImage picture() const;
    void clearPicture();

    void setHint(const QString &hint);
    QString hint() const { return hintText; }
    void setTooltipShown(bool on);

    // Something reacts to a click on the picture.
    bool isClickable() const;

    int tag = 0;

signals:
    void clicked();
    void entered();
    void left();
    void mouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void makePicture() const;
    mutable QImage image;
    mutable std::function<QImage()> pending;
    QSvgRenderer *svg = nullptr;
    QString hintText;
    bool tooltipShown = false;
    bool pressed = false;
};

// The catalogue tree: connecting lines and expand buttons, the selected node grey whether
// or not the tree has the focus. A click anywhere is reported after the tree has handled it,
// unless it moved the selection: the change has already been reported, so the panel is
// refreshed once per click.
class CatalogueTree : public QTreeWidget {
    Q_OBJECT
public:
    CatalogueTree(QWidget *parent, const QString &name);
    ~CatalogueTree() override;

    // The node at a position of the tree's order (each node before its children, collapsed
    // or not), or nullptr.
    QTreeWidgetItem *nodeAt(int position) const;
    int nodeCount() const;

signals:
    void clickedAnywhere();
    void typed(QChar key);
    void entered();
    void left();

protected:
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    // The width that shows every visible caption whole, kept until the tree changes.
    int sizeHintForColumn(int column) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int captionsWidth() const;
    bool selectionMovedByClick = false;
    mutable int columnWidth = -1; // -1: to be measured again
};

// The description box: read-only and never keeps a selection; the arrow and page keys
// scroll it.
class DescriptionBox : public QPlainTextEdit {
    Q_OBJECT
public:
    DescriptionBox(QWidget *parent, const QString &name);

    // Shows a program's description. Every character is kept; a paragraph of more than
    // `pieceLength` characters is broken into paragraphs of about that length at blanks, as
    // the box lays out only the paragraphs it shows, but each of those whole.
    void setDescription(const QString &text);
    static constexpr qsizetype pieceLength = 4096;

signals:
    void clicked();
    void typed(QChar key);
    void keyDown(int key);
    void entered();
    void left();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// The search field. Esc typed here does nothing.
class SearchEdit : public QLineEdit {
    Q_OBJECT
public:
    SearchEdit(QWidget *parent, const QString &name);

signals:
    void keyDown(int key);
    void keyUp(int key);
    void entered();
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// Reports the pointer entering and leaving a control that has no such signals of its own
// (the check box); it lives as long as the control.
class HoverSignals : public QObject {
    Q_OBJECT
public:
    explicit HoverSignals(QWidget *control);

signals:
    void entered();
    void left();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Esc as the character code that the window's key handling receives.
QChar typedCharacter(const QKeyEvent *event);
