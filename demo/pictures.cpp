/*
 * Draws the pictures of the demo disc with QPainter and saves them as JPEG: program screenshots in
 * seven styles, thumbnails cut from them, a placeholder, the archive picture and the menu
 * background. drawScreenshot wraps a white RGB32 image in a Screen. Its constructor picks a
 * palette from a seeded Rng, and draw() paints window chrome (title bar, optional menu bar and
 * toolbar, status bar), which sets m_content for the kind-specific body. Every random choice comes
 * from that one Rng in call order. The same size, title, kind and seed therefore give the same
 * picture, while adding or moving a draw changes every later one. Sizes are written for a
 * 600-pixel-high image and scaled by px() and font().
 */
#include "pictures.h"

#include "fileio.h"
#include "random.h"

#include <QConicalGradient>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace demo {

namespace {

// Used only by landscape(), to turn the ridge frequencies into radians.
constexpr double pi = 3.14159265358979323846;

// Names for the file list in files(). An entry without a dot is drawn as a folder with no size,
// the others as files typed by their extension.
const char *const fileNames[] = {
    "wakacje_2026.jpg", "raport_roczny.docx", "budzet_domowy.xlsx", "prezentacja.pptx",
    "zdjecia_slub",     "faktury",            "muzyka",             "kopia_dysku.img",
    "setup.log",        "notatki.txt",        "mapa_tatry.pdf",     "film_urodziny.mp4",
    "projekt_ogrod.dwg", "przepisy.odt",      "Pobrane",            "Dokumenty",
    "sterownik_x64.inf", "hasla.kdbx",        "backup_2026_11.zip", "czytaj.txt",
};

// Playlist titles, indexed as (i * 5 + current) % 12 in media(), so this list must keep at least
// twelve entries.
const char *const songTitles[] = {
    "Wiosenna burza", "Nad Wisłą", "Kołysanka dla Zosi", "Stacja Gdynia Główna",
    "Taniec cieni", "Poranek w Bieszczadach", "Ostatni tramwaj", "Zielone światło",
    "Mazurek na klawesyn", "Droga do domu", "Deszczowy wieczór", "Echo z gór",
};

// One is picked as the heading of the article in the browser page.
const char *const headlines[] = {
    "Nowości tygodnia", "Jak przyspieszyć stary komputer?", "Test: pięć darmowych edytorów",
    "Prognoza pogody na weekend", "Przepis na szarlotkę babci", "Wyniki meczów ligowych",
    "Poradnik: kopie zapasowe krok po kroku", "Ranking laptopów do 3000 zł",
};

// Source shown in the editor of code(). Drawing starts at a random line and wraps round modulo the
// line count; empty entries give blank lines.
const char *const codeLines[] = {
    "// Obliczanie raty kredytu",
    "#include <cmath>",
    "#include <string>",
    "",
    "struct Rata {",
    "    double kapital;",
    "    double odsetki;",
    "};",
    "",
    "static double oprocentowanie(double roczne)",
    "{",
    "    return roczne / 12.0 / 100.0;",
    "}",
    "",
    "Rata policzRate(double kwota, double procent, int miesiace)",
    "{",
    "    const double r = oprocentowanie(procent);",
    "    if (r == 0.0)",
    "        return {kwota / miesiace, 0.0};",
    "    // wzór na ratę równą",
    "    double rata = kwota * r / (1.0 - std::pow(1.0 + r, -miesiace));",
    "    return {rata - kwota * r, kwota * r};",
    "}",
    "",
    "int main(int argc, char *argv[])",
    "{",
    "    std::string plik = \"harmonogram.csv\";",
    "    for (int i = 1; i < argc; ++i) {",
    "        if (std::string(argv[i]) == \"--plik\")",
    "            plik = argv[++i];",
    "    }",
    "    Rata pierwsza = policzRate(350000.0, 7.25, 360);",
    "    // zapis harmonogramu spłat",
    "    zapiszHarmonogram(plik, pierwsza);",
    "    return 0;",
    "}",
};

// Only whole identifiers equal to one of these get the keyword colour. An identifier such as
// "integer" stays plain even though it starts with "int".
const char *const codeKeywords[] = {"struct", "static", "double", "return", "if",    "for",
                                    "int",    "const",  "char",   "void",   "while", "else"};

// Folder tree for files(). Its loop indents indices 0, 10 and 11 by nothing, 1, 8 and 9 by one
// step and the rest by two, so the order here sets the shown hierarchy.
const char *const treeItems[] = {
    "Ten komputer", "Dysk lokalny (C:)", "Dokumenty", "Obrazy", "Muzyka", "Wideo",
    "Pobrane", "Pulpit", "Dysk danych (D:)", "Napęd DVD (E:) BITRAMA", "Sieć", "Kosz",
};

// office() uses the first four as table headings; spreadsheet rows 1 to 12 each take one month.
const char *const monthNames[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",     "Czerwiec",
                                  "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

// The literals contain Polish letters and are read as UTF-8.
QString u(const char *text) { return QString::fromUtf8(text); }

// The pixel size never drops below 6, so text in small images stays legible; e.g. font(11) at
// scale 0.25 asks for 3 pixels and gets 6. The style hint lets Qt choose a similar family when
// DejaVu is missing.
QFont makeFont(int pixelSize, bool bold = false, bool mono = false)
{
    QFont f(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    f.setStyleHint(mono ? QFont::Monospace : QFont::SansSerif);
    f.setPixelSize(qMax(6, pixelSize));
    f.setBold(bold);
    return f;
}

// Draws one picture; all sizes are given for a 600 pixel high window and
// scaled to the real size.
class Screen
{
public:
    // m_image is declared before m_painter, so the painter is opened on the image before anything
    // else; the image must outlive the Screen. m_scale is height / 600, e.g. 1.28 for 1024x768.
    // The palette comes from one random hue: the accent takes random saturation and value, and the
    // second colour sits 100 to 220 degrees round the wheel, wrapped with % 360.
    Screen(QImage &image, const QString &title, ScreenKind kind, quint64 seed)
        : m_image(image), m_painter(&image), m_rng(seed), m_title(title), m_kind(kind),
          m_scale(image.height() / 600.0)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        const int hue = m_rng.below(360);
        m_accent = QColor::fromHsv(hue, m_rng.between(110, 200), m_rng.between(140, 200));
        m_second = QColor::fromHsv((hue + m_rng.between(100, 220)) % 360, 170, 210);
        // Media screens are always dark, and Code screens are dark when the chance() draw
        // succeeds. Because && stops early, chance() is drawn only for Code, and the following Rng
        // values shift by one for that kind.
        m_dark = kind == ScreenKind::Media || (kind == ScreenKind::Code && m_rng.chance(0.6));
        if (m_dark) {
            m_window = QColor(0x26, 0x27, 0x2c);
            m_panel = QColor(0x32, 0x33, 0x3a);
            m_text = QColor(0xe4, 0xe6, 0xea);
            m_muted = QColor(0x8a, 0x8e, 0x98);
        } else {
            // Light windows take a random grey tint, e.g. 240 gives a window colour of (244, 245,
            // 247) and a panel of brightness 240 faintly tinted with the accent hue.
            const int tint = m_rng.between(236, 248);
            m_window = QColor(tint + 4, tint + 5, tint + 7);
            m_panel = QColor::fromHsv(hue, 12, tint);
            m_text = QColor(0x22, 0x25, 0x2b);
            m_muted = QColor(0x9a, 0x9f, 0xa8);
        }
    }

    // Every kind calls chrome() first, because it fills the background and sets m_content, which
    // the body methods draw into. The closing frame uses the rectangle shrunk by one pixel so its
    // right and bottom edges fall inside the image.
    void draw()
    {
        switch (m_kind) {
        case ScreenKind::Graphics:
            chrome({"Plik", "Edycja", "Obraz", "Warstwy", "Filtry", "Widok", "Pomoc"}, true);
            graphics();
            break;
        case ScreenKind::Browser:
            chrome({}, false);
            browser();
            break;
        case ScreenKind::Media:
            chrome({"Plik", "Odtwarzanie", "Audio", "Wideo", "Napisy", "Narzędzia", "Pomoc"}, false);
            media();
            break;
        case ScreenKind::Office:
            chrome({"Plik", "Edycja", "Widok", "Wstaw", "Format", "Narzędzia", "Pomoc"}, true);
            office();
            break;
        case ScreenKind::Files:
            chrome({"Plik", "Edycja", "Widok", "Polecenia", "Narzędzia", "Pomoc"}, true);
            files();
            break;
        case ScreenKind::Code:
            chrome({"Plik", "Edycja", "Szukaj", "Projekt", "Kompiluj", "Debuguj", "Pomoc"}, true);
            code();
            break;
        case ScreenKind::Game:
            chrome({"Gra", "Opcje", "Pomoc"}, false);
            game();
            break;
        }
        m_painter.setPen(QPen(m_accent.darker(170), 1));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(m_image.rect().adjusted(0, 0, -1, -1));
    }

private:
    // Converts a size in 600-high units to pixels; e.g. at scale 1.28, px(30) is 38. The result is
    // never below 1, so hairlines and gaps survive in small images; this also makes px(0) equal 1.
    int px(double v) const { return qMax(1, qRound(v * m_scale)); }
    QFont font(double size, bool bold = false, bool mono = false) const
    {
        return makeFont(qRound(size * m_scale), bold, mono);
    }

    // Long strings are cut with an ellipsis to the rectangle's width instead of spilling into
    // neighbouring panels.
    void text(const QRect &r, int flags, const QString &s, const QColor &c, const QFont &f)
    {
        m_painter.setFont(f);
        m_painter.setPen(c);
        const QString shown = QFontMetrics(f).elidedText(s, Qt::ElideRight, r.width());
        m_painter.drawText(r, flags, shown);
    }

    void fill(const QRect &r, const QColor &c) { m_painter.fillRect(r, c); }

    // An invalid pen colour, the default, means no outline; the corner radius is scaled like every
    // other size.
    void roundBox(const QRectF &r, const QColor &brush, const QColor &pen = QColor(), double radius = 4)
    {
        m_painter.setPen(pen.isValid() ? QPen(pen, 1) : QPen(Qt::NoPen));
        m_painter.setBrush(brush);
        m_painter.drawRoundedRect(r, px(radius), px(radius));
    }

    // Grey rounded bars standing in for lines of body text.
    void textBars(const QRect &area, double lineHeight, const QColor &color)
    {
        // Paragraphs of 2 to 5 bars, one every px(lineHeight) and half that tall (at least 2
        // pixels). Inner lines span 85 to 100 % of the width and the last line of a paragraph 30
        // to 70 %, with an extra half step between paragraphs. E.g. lineHeight 16 at scale 1 gives
        // 8-pixel bars every 16 pixels. Drawing stops as soon as a bar would pass the area's
        // bottom, even mid-paragraph.
        const int step = px(lineHeight);
        const int barH = qMax(2, step / 2);
        int y = area.top();
        while (y + barH <= area.bottom()) {
            const int lines = m_rng.between(2, 5);
            for (int i = 0; i < lines && y + barH <= area.bottom(); ++i) {
                const double share = i == lines - 1 ? m_rng.between(0.3, 0.7) : m_rng.between(0.85, 1.0);
                roundBox(QRectF(area.left(), y, area.width() * share, barH), color, QColor(), 1.5);
                y += step;
            }
            y += step / 2;
        }
    }

    // Six generic glyphs chosen by style % 6, each inset by 20 % of the box on every side: circle,
    // rounded square, triangle, three stripes, a two-stroke line glyph, and 5 for a folder. The
    // folder is used for folders everywhere in this file.
    void icon(const QRect &r, int style, const QColor &c)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(c);
        const QRectF in = QRectF(r).adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2);
        switch (style % 6) {
        case 0: m_painter.drawEllipse(in); break;
        case 1: m_painter.drawRoundedRect(in, px(2), px(2)); break;
        case 2: {
            QPolygonF tri;
            tri << QPointF(in.center().x(), in.top()) << in.bottomRight() << in.bottomLeft();
            m_painter.drawPolygon(tri);
            break;
        }
        case 3:
            for (int i = 0; i < 3; ++i)
                m_painter.drawRect(QRectF(in.left(), in.top() + i * in.height() / 3.0, in.width(), in.height() / 6.0));
            break;
        case 4:
            m_painter.setPen(QPen(c, qMax(1.5, in.width() / 6.0), Qt::SolidLine, Qt::RoundCap));
            m_painter.drawLine(in.bottomLeft(), in.topRight());
            m_painter.drawLine(in.topLeft() + QPointF(0, in.height() / 2), in.center());
            break;
        default: {
            QRectF folder = in.adjusted(0, in.height() * 0.15, 0, 0);
            m_painter.drawRoundedRect(folder, px(1.5), px(1.5));
            m_painter.drawRect(QRectF(in.left(), in.top(), in.width() * 0.45, in.height() * 0.3));
            break;
        }
        }
    }

    QColor iconColor()
    {
        static const QColor colors[] = {QColor(0x2e, 0x7d, 0xd1), QColor(0xe6, 0x8a, 0x00),
                                        QColor(0x3a, 0xa5, 0x5d), QColor(0xc6, 0x3d, 0x3d),
                                        QColor(0x6b, 0x6f, 0x78), QColor(0x8e, 0x44, 0xad)};
        // Uses the accent colour when chance(0.3) succeeds, otherwise one of six fixed colours;
        // below(6) is drawn only in that second case.
        return m_rng.chance(0.3) ? m_accent : colors[m_rng.below(6)];
    }

    // What the window title shows after the program name.
    QString documentName()
    {
        // Gives the document shown after the dash in the title bar. Files and Game return an empty
        // string, so their caption is the title alone and no Rng value is drawn for them.
        static const char *const photos[] = {"wakacje_2026.jpg", "portret_babci.png", "zachód_słońca.jpg", "bez tytułu"};
        static const char *const pages[] = {"Strona główna", "Nowa karta", "Skrzynka odbiorcza (3)", "Połączono"};
        static const char *const clips[] = {"Wiosenna burza.mp3", "film_urodziny.mp4", "wakacje_nad_morzem.mkv"};
        static const char *const documents[] = {"sprawozdanie_2026.docx", "budzet_domowy.xlsx", "Dokument1", "lekcja_5"};
        static const char *const sources[] = {"main.cpp", "kalkulator", "projekt1"};
        switch (m_kind) {
        case ScreenKind::Graphics: return u(m_rng.pick(photos));
        case ScreenKind::Browser: return u(m_rng.pick(pages));
        case ScreenKind::Media: return u(m_rng.pick(clips));
        case ScreenKind::Office: return u(m_rng.pick(documents));
        case ScreenKind::Code: return u(m_rng.pick(sources));
        case ScreenKind::Files:
        case ScreenKind::Game: break;
        }
        return QString();
    }

    // Paints the window frame shared by all kinds, top to bottom: title bar, optional menu bar,
    // optional toolbar, and a status bar anchored at the bottom. y tracks the first free row, so
    // m_content ends up as exactly the band between the last top bar and the status bar. The
    // body's Rng draws come after the ones made here.
    void chrome(std::initializer_list<const char *> menus, bool toolbar)
    {
        const int w = m_image.width();
        const int h = m_image.height();
        fill(m_image.rect(), m_window);

        const int titleH = px(30);
        QLinearGradient titleGradient(0, 0, 0, titleH);
        titleGradient.setColorAt(0, m_accent.lighter(125));
        titleGradient.setColorAt(1, m_accent);
        m_painter.fillRect(QRect(0, 0, w, titleH), titleGradient);
        // The app icon is a square inset from the title bar, showing the title's first letter.
        const QRect appIcon(px(8), px(6), titleH - px(12), titleH - px(12));
        roundBox(appIcon, Qt::white, QColor(), 3);
        text(appIcon, Qt::AlignCenter, m_title.left(1), m_accent.darker(130), font(13, true));
        QString caption = m_title;
        if (const QString document = documentName(); !document.isEmpty())
            caption += QStringLiteral(" – ") + document;
        // The caption stops 160 units before the right edge, leaving room for the three 44-unit
        // window buttons.
        text(QRect(appIcon.right() + px(10), 0, w - appIcon.right() - px(160), titleH),
             Qt::AlignVCenter | Qt::AlignLeft, caption, Qt::white, font(13, true));
        const int buttonW = px(44);
        for (int i = 0; i < 3; ++i) {
            // Buttons are laid from the right edge: with 44-pixel buttons, minimise starts at w -
            // 132, maximise at w - 88, and the red close button at w - 44.
            const QRect b(w - (3 - i) * buttonW, 0, buttonW, titleH);
            if (i == 2)
                fill(b, QColor(0xd0, 0x3a, 0x3a));
            m_painter.setPen(QPen(Qt::white, qMax(1.0, m_scale * 1.3)));
            m_painter.setBrush(Qt::NoBrush);
            const QPoint c = b.center();
            const int d = px(5);
            if (i == 0) {
                m_painter.drawLine(c.x() - d, c.y() + d / 2, c.x() + d, c.y() + d / 2);
            } else if (i == 1) {
                m_painter.drawRect(QRect(c.x() - d, c.y() - d, 2 * d, 2 * d));
            } else {
                m_painter.drawLine(c.x() - d, c.y() - d, c.x() + d, c.y() + d);
                m_painter.drawLine(c.x() - d, c.y() + d, c.x() + d, c.y() - d);
            }
        }
        int y = titleH;

        // Browser passes no menus, so its content starts right under the title bar.
        if (menus.size() > 0) {
            const int menuH = px(24);
            fill(QRect(0, y, w, menuH), m_panel);
            int x = px(10);
            const QFont f = font(12);
            for (const char *menu : menus) {
                const QString label = u(menu);
                const int tw = QFontMetrics(f).horizontalAdvance(label);
                text(QRect(x, y, tw + px(4), menuH), Qt::AlignVCenter | Qt::AlignLeft, label, m_text, f);
                x += tw + px(18);
            }
            y += menuH;
        }

        if (toolbar) {
            const int barH = px(40);
            QLinearGradient g(0, y, 0, y + barH);
            g.setColorAt(0, m_panel.lighter(104));
            g.setColorAt(1, m_panel.darker(104));
            m_painter.fillRect(QRect(0, y, w, barH), g);
            int x = px(8);
            const int count = m_rng.between(9, 15);
            // Between 9 and 15 icons are drawn, but the row stops early once x reaches px(240)
            // from the right edge, which keeps it clear of the 210-unit search box. The third icon
            // is shown pressed, and after each icon a separator is added when chance(0.25)
            // succeeds.
            for (int i = 0; i < count && x < w - px(240); ++i) {
                const QRect b(x, y + px(7), px(26), px(26));
                if (i == 2)
                    roundBox(b, m_accent.lighter(170), m_accent.lighter(130), 3);
                icon(b, m_rng.below(6), iconColor());
                x += px(30);
                if (m_rng.chance(0.25)) {
                    fill(QRect(x + px(2), y + px(9), 1, px(22)), m_panel.darker(125));
                    x += px(8);
                }
            }
            const QRect search(w - px(210), y + px(8), px(196), px(24));
            roundBox(search, m_dark ? m_window : QColor(Qt::white), m_panel.darker(130), 4);
            text(search.adjusted(px(8), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Szukaj…"),
                 m_muted, font(11));
            y += barH;
            // The one-pixel line is drawn on the toolbar's last row, so content starts right below
            // it.
            fill(QRect(0, y - 1, w, 1), m_panel.darker(120));
        }

        const int statusH = px(22);
        const QRect status(0, h - statusH, w, statusH);
        fill(status, m_panel.darker(104));
        fill(QRect(0, status.top(), w, 1), m_panel.darker(120));
        static const char *const states[] = {"Gotowy", "Gotowe", "Zapisano zmiany", "Wczytano 248 elementów",
                                             "Połączono"};
        text(status.adjusted(px(8), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, u(m_rng.pick(states)), m_muted,
             font(11));
        // Right-aligned text shows the image size, e.g. "800 × 600   100%" for an 800x600
        // screenshot.
        text(status.adjusted(0, 0, -px(10), 0), Qt::AlignVCenter | Qt::AlignRight,
             QStringLiteral("%1 × %2   100%").arg(m_image.width()).arg(m_image.height()), m_muted, font(11));
        // With all bars at scale 1 on an 800x600 image this is 484 pixels high: 600 minus 30, 24,
        // 40 and 22.
        m_content = QRect(0, y, w, status.top() - y);
    }

    // Sky, sun, mountain ridges and a lake; used wherever a "photo" is shown.
    void landscape(const QRectF &r)
    {
        // The clip and save/restore keep every stroke inside r and return the painter's pen, brush
        // and clip to the caller's state. The sky is a sunset when chance(0.4) succeeds, which
        // also selects the ridge and water colours below.
        m_painter.save();
        m_painter.setClipRect(r);
        const bool sunset = m_rng.chance(0.4);
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        if (sunset) {
            sky.setColorAt(0, QColor(0x3b, 0x3f, 0x7a));
            sky.setColorAt(0.45, QColor(0xf0, 0x8a, 0x5d));
            sky.setColorAt(0.7, QColor(0xfc, 0xd3, 0x8a));
        } else {
            sky.setColorAt(0, QColor(0x4a, 0x90, 0xd9));
            sky.setColorAt(0.7, QColor(0xc9, 0xe4, 0xf7));
        }
        m_painter.fillRect(r, sky);

        // The sun lies 15 to 85 % across and 15 to 35 % down, with a glow of 3.5 times its radius
        // fading to transparent.
        const QPointF sun(r.left() + r.width() * m_rng.between(0.15, 0.85), r.top() + r.height() * m_rng.between(0.15, 0.35));
        const double sunR = r.height() * 0.07;
        QRadialGradient glow(sun, sunR * 3.5);
        glow.setColorAt(0, QColor(255, 250, 220, 230));
        glow.setColorAt(0.3, QColor(255, 240, 180, 120));
        glow.setColorAt(1, QColor(255, 240, 180, 0));
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(glow);
        m_painter.drawEllipse(sun, sunR * 3.5, sunR * 3.5);
        m_painter.setBrush(QColor(255, 250, 230));
        m_painter.drawEllipse(sun, sunR, sunR);

        const double waterTop = r.top() + r.height() * 0.72;
        // Three ridges, the back one first, so nearer hills overdraw farther ones. Each baseline
        // is 10 % of the height lower and its amplitude 3 % smaller. The bracket ranges from -0.4
        // to 1.4, so for a 300-high r at top 0, layer 0 spans y 58.8 to 145.2.
        for (int layer = 0; layer < 3; ++layer) {
            const double base = r.top() + r.height() * (0.42 + 0.1 * layer);
            const double amp = r.height() * (0.16 - 0.03 * layer);
            const double f1 = m_rng.between(1.5, 3.5), f2 = m_rng.between(5.0, 9.0);
            const double p1 = m_rng.between(0.0, 6.28), p2 = m_rng.between(0.0, 6.28);
            QPolygonF ridge;
            ridge << QPointF(r.left(), waterTop + 1);
            const int steps = 48;
            for (int i = 0; i <= steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                const double y = base - amp * (0.6 * std::sin(t * f1 * pi + p1) + 0.3 * std::sin(t * f2 * pi + p2) + 0.5);
                // Heights are capped at the water line, and the ends at waterTop + 1 close each
                // ridge under it, so no ridge shows in the lake.
                ridge << QPointF(r.left() + t * r.width(), qMin(y, waterTop));
            }
            ridge << QPointF(r.right(), waterTop + 1);
            const QColor c = sunset ? QColor::fromHsv(260 - layer * 15, 60 + layer * 30, 120 - layer * 25)
                                    : QColor::fromHsv(110 + layer * 20, 90 + layer * 40, 170 - layer * 40);
            m_painter.setBrush(c);
            m_painter.drawPolygon(ridge);
        }
        // The lake fills from 72 % of the height to the bottom, and 14 short translucent strokes
        // at random spots stand for ripples.
        QLinearGradient water(QPointF(r.left(), waterTop), r.bottomLeft());
        water.setColorAt(0, sunset ? QColor(0xc0, 0x70, 0x60) : QColor(0x5a, 0x9b, 0xd0));
        water.setColorAt(1, sunset ? QColor(0x40, 0x30, 0x50) : QColor(0x1f, 0x4e, 0x79));
        m_painter.fillRect(QRectF(r.left(), waterTop, r.width(), r.bottom() - waterTop), water);
        m_painter.setPen(QPen(QColor(255, 255, 255, 90), qMax(1.0, m_scale)));
        for (int i = 0; i < 14; ++i) {
            const double y = waterTop + (r.bottom() - waterTop) * m_rng.between(0.1, 0.95);
            const double x = r.left() + r.width() * m_rng.unit();
            m_painter.drawLine(QPointF(x, y), QPointF(x + r.width() * m_rng.between(0.03, 0.1), y));
        }
        m_painter.restore();
    }

    void panelHeader(const QRect &r, const QString &caption)
    {
        fill(r, m_panel.darker(106));
        text(r.adjusted(px(8), 0, -px(4), 0), Qt::AlignVCenter | Qt::AlignLeft, caption, m_text, font(11, true));
    }

    // Layout from left to right: a 48-unit tool column, the canvas, and a 210-unit side panel with
    // layers, histogram and swatches. The canvas is computed last, from the two columns' edges.
    void graphics()
    {
        const QRect c = m_content;
        const QRect tools(c.left(), c.top(), px(48), c.height());
        fill(tools, m_panel);
        for (int i = 0; i < 22; ++i) {
            // Two columns of 18-unit buttons in 22-unit rows. The loop stops at the first button
            // that would pass the panel's bottom, so short images show fewer tools.
            const QRect b(tools.left() + px(4) + (i % 2) * px(20), tools.top() + px(6) + (i / 2) * px(22), px(18), px(18));
            if (b.bottom() > tools.bottom())
                break;
            if (i == 3)
                roundBox(b, m_accent.lighter(160), QColor(), 2);
            icon(b, (i * 7 + 3) % 6, m_text.lighter(150));
        }
        const QRect side(c.right() - px(210) + 1, c.top(), px(210), c.height());
        fill(side, m_panel);
        int y = side.top();
        panelHeader(QRect(side.left(), y, side.width(), px(24)), QStringLiteral("Warstwy"));
        y += px(26);
        static const char *const layers[] = {"Tekst: Pozdrowienia", "Korekta kolorów", "Niebo", "Góry", "Tło"};
        for (int i = 0; i < 5; ++i) {
            const QRect row(side.left(), y, side.width(), px(32));
            if (i == 1)
                fill(row, m_accent.lighter(165));
            QLinearGradient g(row.left(), row.top(), row.left() + px(40), row.bottom());
            g.setColorAt(0, QColor::fromHsv((i * 70 + 30) % 360, 110, 220));
            g.setColorAt(1, QColor::fromHsv((i * 70 + 90) % 360, 140, 150));
            m_painter.fillRect(QRect(row.left() + px(8), row.top() + px(4), px(38), px(24)), g);
            text(QRect(row.left() + px(54), row.top(), row.width() - px(60), row.height()),
                 Qt::AlignVCenter | Qt::AlignLeft, u(layers[i]), m_text, font(11));
            y += px(34);
        }
        y += px(6);
        panelHeader(QRect(side.left(), y, side.width(), px(24)), QStringLiteral("Histogram"));
        y += px(30);
        const QRect hist(side.left() + px(8), y, side.width() - px(16), px(90));
        fill(hist, m_dark ? m_window : QColor(Qt::white));
        const double peak = m_rng.between(0.3, 0.7);
        for (int i = 0; i < 48; ++i) {
            const double t = i / 47.0;
            // A bump centred on the random peak, plus up to 0.1 of noise, capped at 1. Near the
            // peak v is 0.95 to 1.05 and clips to the full height; far away it falls to about 0.15
            // to 0.25.
            const double v = 0.15 + 0.8 * std::exp(-std::pow((t - peak) / 0.22, 2)) + 0.1 * m_rng.unit();
            const int bh = static_cast<int>(hist.height() * qMin(1.0, v));
            fill(QRect(hist.left() + i * hist.width() / 48, hist.bottom() - bh, qMax(1, hist.width() / 48 - 1), bh),
                 m_text.lighter(180));
        }
        y += px(100);
        panelHeader(QRect(side.left(), y, side.width(), px(24)), QStringLiteral("Próbki kolorów"));
        y += px(30);
        // Two rows of eight swatches; the check uses the current y, so it decides whether swatches
        // start at all.
        for (int i = 0; i < 16 && y + px(22) < side.bottom(); ++i) {
            const QRect sw(side.left() + px(8) + (i % 8) * px(24), y + (i / 8) * px(24), px(20), px(20));
            fill(sw, QColor::fromHsv((i * 37 + m_rng.below(40)) % 360, 150 + (i % 3) * 30, 140 + (i % 4) * 30));
        }

        const QRect canvas(tools.right() + 1, c.top(), side.left() - tools.right() - 1, c.height());
        fill(canvas, m_dark ? QColor(0x20, 0x20, 0x22) : QColor(0x5b, 0x5e, 0x64));
        const int margin = px(26);
        // At scale 1 on 800x600 the canvas is 542 wide and 484 high, so the photo is 490 wide and
        // its height drops from 432 to 2/3 of 490, i.e. 326, centred vertically. A canvas too
        // short for 2:3 keeps its full inset height.
        QRect photo = canvas.adjusted(margin, margin, -margin, -margin);
        const int wantedH = photo.width() * 2 / 3;
        if (wantedH < photo.height())
            photo.setHeight(wantedH);
        photo.moveTop(canvas.top() + (canvas.height() - photo.height()) / 2);
        landscape(photo);
        m_painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRectF(photo.left() + photo.width() * 0.55, photo.top() + photo.height() * 0.2,
                                  photo.width() * 0.3, photo.height() * 0.35));
    }

    // A browser window: navigation row with back, forward and reload circles, address bar,
    // bookmarks bar, then a white page. The page has a coloured header, a main column taking 64 %
    // of its width and a sidebar of boxes.
    void browser()
    {
        const QRect c = m_content;
        const int navH = px(40);
        fill(QRect(c.left(), c.top(), c.width(), navH), m_panel);
        for (int i = 0; i < 3; ++i) {
            const QPointF centre(c.left() + px(20) + i * px(30), c.top() + navH / 2.0);
            m_painter.setPen(QPen(m_muted, qMax(1.0, m_scale * 1.5)));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawEllipse(centre, px(8), px(8));
        }
        const QRect address(c.left() + px(110), c.top() + px(7), c.width() - px(170), px(26));
        roundBox(address, Qt::white, m_panel.darker(125), 13);
        static const char *const sites[] = {"https://www.bitrama.pl/programy", "https://pogoda.example.pl/warszawa",
                                            "https://www.wiadomosci24.pl", "https://sklep.zabawki-drewniane.pl",
                                            "https://forum.komputerowe.pl/watek/1234"};
        text(address.adjusted(px(30), 0, -px(8), 0), Qt::AlignVCenter | Qt::AlignLeft, u(m_rng.pick(sites)),
             m_text, font(12));
        // The small green dot at the left of the address bar stands where a padlock would be.
        roundBox(QRect(address.left() + px(9), address.top() + px(8), px(10), px(10)), QColor(0x3a, 0xa5, 0x5d));
        const int tabsH = px(24);
        fill(QRect(c.left(), c.top() + navH, c.width(), tabsH), m_panel.darker(103));
        static const char *const bookmarks[] = {"Poczta", "Bitrama", "Mapy", "Bank", "Prognoza", "Kino", "Sklep"};
        int x = c.left() + px(10);
        for (const char *b : bookmarks) {
            icon(QRect(x, c.top() + navH + px(4), px(16), px(16)), 5, QColor(0xe6, 0xb0, 0x2e));
            text(QRect(x + px(18), c.top() + navH, px(70), tabsH), Qt::AlignVCenter | Qt::AlignLeft, u(b), m_text,
                 font(11));
            x += px(90);
        }

        const QRect page(c.left(), c.top() + navH + tabsH, c.width(), c.height() - navH - tabsH);
        fill(page, Qt::white);
        const QColor site = QColor::fromHsv(m_rng.below(360), 150, 170);
        const QRect header(page.left(), page.top(), page.width(), px(64));
        QLinearGradient g(header.topLeft(), header.topRight());
        g.setColorAt(0, site);
        g.setColorAt(1, site.lighter(140));
        m_painter.fillRect(header, g);
        static const char *const names[] = {"Portal Regionalny", "Kuchnia Pełna Smaku", "Wieści z Gminy",
                                            "Mój Ogród", "Fotoklub Kadr"};
        text(header.adjusted(px(24), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, u(m_rng.pick(names)), Qt::white,
             font(24, true));
        static const char *const links[] = {"Start", "Aktualności", "Galeria", "Kontakt"};
        const QFont linkFont = font(12, true);
        // Links are measured and placed right to left from the header's right edge, so the last
        // link stays flush right whatever the font width, with 22 units between links.
        x = header.right() - px(24);
        for (int i = static_cast<int>(std::size(links)) - 1; i >= 0; --i) {
            const int tw = QFontMetrics(linkFont).horizontalAdvance(u(links[i]));
            x -= tw;
            text(QRect(x, header.top(), tw + px(2), header.height()), Qt::AlignVCenter | Qt::AlignLeft, u(links[i]),
                 Qt::white, linkFont);
            x -= px(22);
        }
        const int mainW = page.width() * 64 / 100;
        const QRect main(page.left() + px(24), header.bottom() + px(20), mainW - px(24), page.bottom() - header.bottom() - px(20));
        text(QRect(main.left(), main.top(), main.width(), px(30)), Qt::AlignVCenter | Qt::AlignLeft,
             u(m_rng.pick(headlines)), QColor(0x20, 0x20, 0x20), font(20, true));
        // The header picture is at most 190 units high and never more than half of the main
        // column.
        const QRect hero(main.left(), main.top() + px(40), main.width(), qMin(px(190), main.height() / 2));
        landscape(hero);
        textBars(QRect(main.left(), hero.bottom() + px(16), main.width(), main.bottom() - hero.bottom() - px(16)), 16,
                 QColor(0xc9, 0xcd, 0xd3));
        const QRect side(page.left() + mainW + px(24), header.bottom() + px(20), page.width() - mainW - px(48),
                         page.bottom() - header.bottom() - px(20));
        int y = side.top();
        // Up to three boxes of random height, each started only while y is still inside the side
        // column.
        for (int box = 0; box < 3 && y < side.bottom(); ++box) {
            const int bh = px(m_rng.between(110, 150));
            roundBox(QRect(side.left(), y, side.width(), bh), QColor(0xf3, 0xf5, 0xf8), QColor(0xdd, 0xe1, 0xe6), 5);
            fill(QRect(side.left() + px(12), y + px(12), side.width() * 2 / 3, px(10)), site);
            textBars(QRect(side.left() + px(12), y + px(34), side.width() - px(24), bh - px(44)), 14,
                     QColor(0xcf, 0xd3, 0xd8));
            y += bh + px(16);
        }
    }

    void media()
    {
        const QRect c = m_content;
        // Some title words force the audio view. Because || stops at the first match, chance(0.3)
        // is drawn only when none matches, so the title also shifts the later Rng values.
        const bool audio = m_title.contains(QLatin1String("Nagra")) || m_title.contains(QLatin1String("MP3"))
                           || m_title.contains(QLatin1String("Radio")) || m_rng.chance(0.3);
        const int listW = px(250);
        const QRect list(c.right() - listW + 1, c.top(), listW, c.height());
        fill(list, m_panel);
        panelHeader(QRect(list.left(), list.top(), list.width(), px(26)), QStringLiteral("Lista odtwarzania"));
        int y = list.top() + px(28);
        const int current = m_rng.below(5);
        // Rows fill the whole list height. The highlighted row is one of the first five, and the
        // titles repeat every twelve rows at most.
        for (int i = 0; y + px(26) <= list.bottom(); ++i) {
            const QRect row(list.left(), y, list.width(), px(26));
            if (i == current)
                fill(row, m_accent);
            else if (i % 2)
                fill(row, m_panel.lighter(112));
            // With current = 2, row i = 3 shows "04. Poranek w Bieszczadach", since (15 + 2) % 12
            // = 5.
            const QString song = QStringLiteral("%1. %2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(u(songTitles[(i * 5 + current) % 12]));
            text(row.adjusted(px(8), 0, -px(48), 0), Qt::AlignVCenter | Qt::AlignLeft, song, m_text, font(11));
            text(row.adjusted(0, 0, -px(8), 0), Qt::AlignVCenter | Qt::AlignRight,
                 QStringLiteral("%1:%2").arg(m_rng.between(2, 6)).arg(m_rng.between(0, 59), 2, 10, QLatin1Char('0')),
                 m_muted, font(11));
            y += px(26);
        }

        const int controlsH = px(74);
        const QRect stage(c.left(), c.top(), list.left() - c.left(), c.height() - controlsH);
        if (audio) {
            fill(stage, m_window);
            static const char *const tracks[] = {"Wokal", "Gitara", "Bas", "Perkusja", "Klawisze", "Chórki"};
            const int rulerH = px(22);
            fill(QRect(stage.left(), stage.top(), stage.width(), rulerH), m_panel.darker(110));
            // Ruler marks every 60 units mean ten seconds each: mark t shows t / 6 minutes and (t
            // % 6) * 10 seconds, so t = 7 reads "1:10".
            for (int t = 0; t * px(60) < stage.width(); ++t)
                text(QRect(stage.left() + px(120) + t * px(60), stage.top(), px(50), rulerH), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("%1:%2").arg(t / 6).arg((t % 6) * 10, 2, 10, QLatin1Char('0')), m_muted, font(10));
            // Six tracks share the height under the ruler equally, with a 2-unit gap below each.
            const int rowH = (stage.height() - rulerH) / 6;
            for (int t = 0; t < 6; ++t) {
                const QRect row(stage.left(), stage.top() + rulerH + t * rowH, stage.width(), rowH - px(2));
                fill(QRect(row.left(), row.top(), px(112), row.height()), m_panel);
                text(QRect(row.left() + px(8), row.top(), px(100), row.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     u(tracks[t]), m_text, font(12, true));
                const QColor color = QColor::fromHsv((t * 50 + m_rng.below(30)) % 360, 150, 220);
                const QRect wave(row.left() + px(116), row.top() + px(3), row.width() - px(120), row.height() - px(6));
                roundBox(wave, color.darker(300), QColor(), 3);
                QPainterPath path;
                const double mid = wave.center().y();
                const double f = m_rng.between(0.02, 0.08);
                const double start = m_rng.between(0.0, 0.3);
                // The waveform is a vertical line every 2 pixels. Before a random start point the
                // envelope is nearly silent; after it a slow sine shapes the loudness, multiplied
                // by noise and a faster sine of the x position.
                for (int xx = 0; xx < wave.width(); xx += 2) {
                    const double tt = static_cast<double>(xx) / wave.width();
                    double env = tt < start ? 0.02 : 0.35 + 0.6 * std::fabs(std::sin(tt * 7.0 + t));
                    env *= 0.7 + 0.3 * m_rng.unit();
                    const double a = env * wave.height() * 0.45 * std::fabs(std::sin(xx * f));
                    path.moveTo(wave.left() + xx, mid - a);
                    path.lineTo(wave.left() + xx, mid + a);
                }
                m_painter.setPen(QPen(color, qMax(1.0, m_scale)));
                m_painter.drawPath(path);
            }
            // The yellow playhead lies 30 to 70 % across the waveform area.
            const int playhead = stage.left() + px(116) + static_cast<int>((stage.width() - px(120)) * m_rng.between(0.3, 0.7));
            fill(QRect(playhead, stage.top(), qMax(1, px(2)), stage.height()), QColor(0xff, 0xd0, 0x40));
        } else {
            fill(stage, Qt::black);
            QRect video = stage.adjusted(px(10), px(10), -px(10), -px(10));
            // The video frame is made 16:9 and centred vertically when the stage is taller than
            // that; a stage that is too wide keeps its full inset height.
            const int wantH = video.width() * 9 / 16;
            if (wantH < video.height()) {
                video.moveTop(video.top() + (video.height() - wantH) / 2);
                video.setHeight(wantH);
            }
            landscape(video);
            static const char *const subtitles[] = {"– Widzisz tę wyspę? Tam zaczniemy jutro.",
                                                    "– Mapa została w samochodzie!",
                                                    "– Już nigdy nie pojadę bez latarki."};
            const QRect sub(video.left(), video.bottom() - px(48), video.width(), px(36));
            const QString line = u(m_rng.pick(subtitles));
            // Eight black copies shifted 1.5 units in every direction, plus one in place, form an
            // outline under the white text.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    text(sub.translated(dx * px(1.5), dy * px(1.5)), Qt::AlignCenter, line, Qt::black, font(18, true));
            text(sub, Qt::AlignCenter, line, Qt::white, font(18, true));
        }

        const QRect controls(c.left(), stage.bottom() + 1, stage.width(), controlsH);
        fill(controls, m_panel);
        const QRect seek(controls.left() + px(16), controls.top() + px(12), controls.width() - px(32), px(6));
        roundBox(seek, m_window, QColor(), 3);
        const double progress = m_rng.between(0.15, 0.85);
        roundBox(QRectF(seek.left(), seek.top(), seek.width() * progress, seek.height()), m_accent.lighter(130), QColor(), 3);
        m_painter.setBrush(Qt::white);
        m_painter.drawEllipse(QPointF(seek.left() + seek.width() * progress, seek.center().y() + 0.5), px(7), px(7));
        const int by = controls.top() + px(30);
        // Stop, previous, play, next.
        for (int i = 0; i < 4; ++i) {
            // Button 0 is a square. Buttons 1 and 3 are triangles facing left and right with a bar
            // on their pointed side, and button 2 is an accent-coloured triangle without a bar.
            const QRectF b(controls.left() + px(16) + i * px(44), by, px(34), px(34));
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(i == 2 ? m_accent : m_panel.lighter(130));
            m_painter.drawEllipse(b);
            m_painter.setBrush(Qt::white);
            const QPointF cc = b.center();
            const double d = b.width() * 0.2;
            QPolygonF shape;
            if (i == 0) {
                shape << cc + QPointF(-d, -d) << cc + QPointF(d, -d) << cc + QPointF(d, d) << cc + QPointF(-d, d);
            } else {
                const double dir = i == 1 ? -1.0 : 1.0;
                shape << cc + QPointF(-d * 0.8 * dir, -d) << cc + QPointF(d * dir, 0) << cc + QPointF(-d * 0.8 * dir, d);
                if (i != 2)
                    m_painter.drawRect(QRectF(cc.x() + (dir > 0 ? d : -d - d * 0.35), cc.y() - d, d * 0.35, 2 * d));
            }
            m_painter.drawPolygon(shape);
        }
        text(QRect(controls.left() + px(206), by, px(200), px(34)), Qt::AlignVCenter | Qt::AlignLeft,
             QStringLiteral("01:%1:%2 / 02:05:10").arg(m_rng.between(10, 59)).arg(m_rng.between(10, 59)), m_text, font(12));
        const QRect volume(controls.right() - px(140), by + px(14), px(120), px(6));
        roundBox(volume, m_window, QColor(), 3);
        roundBox(QRectF(volume.left(), volume.top(), volume.width() * 0.7, volume.height()), m_text, QColor(), 3);
    }

    void office()
    {
        const QRect c = m_content;
        // Shows either a word-processor page or, when chance(0.5) fails, a spreadsheet; each
        // branch draws its own header row.
        if (m_rng.chance(0.5)) {
            const int rulerH = px(22);
            fill(QRect(c.left(), c.top(), c.width(), rulerH), m_panel);
            const QRect area(c.left(), c.top() + rulerH, c.width(), c.height() - rulerH);
            fill(area, QColor(0xd3, 0xd7, 0xdd));
            // The page is at most 620 units wide, keeps 60 units of grey on each side when
            // narrower, and is centred horizontally.
            const int pageW = qMin(area.width() - px(120), px(620));
            const QRect page(area.left() + (area.width() - pageW) / 2, area.top() + px(20), pageW, area.height());
            for (int i = 0; i < 40; i += px(5)) {
                const int tick = page.left() + px(40) + i * px(14);
                if (tick < page.right())
                    fill(QRect(tick, c.top() + px(12), 1, px(6)), m_muted);
            }
            fill(page.translated(px(4), px(4)), QColor(0, 0, 0, 40));
            fill(page, Qt::white);
            const QRect body = page.adjusted(px(56), px(50), -px(56), 0);
            static const char *const titles[] = {"Sprawozdanie z działalności za rok 2026", "Zaproszenie na zebranie wspólnoty",
                                                 "Plan lekcji – klasa 6b", "Lista zakupów na święta",
                                                 "Regulamin konkursu fotograficznego"};
            text(QRect(body.left(), body.top(), body.width(), px(34)), Qt::AlignVCenter | Qt::AlignLeft,
                 u(m_rng.pick(titles)), QColor(0x1f, 0x3a, 0x5f), font(20, true));
            fill(QRect(body.left(), body.top() + px(40), body.width(), qMax(1, px(2))), m_accent);
            text(QRect(body.left(), body.top() + px(50), body.width(), px(22)), Qt::AlignVCenter | Qt::AlignLeft,
                 QStringLiteral("Warszawa, 20 listopada 2026 r."), QColor(0x55, 0x55, 0x55), font(12));
            textBars(QRect(body.left(), body.top() + px(86), body.width(), px(120)), 15, QColor(0xb8, 0xbd, 0xc4));
            const QRect table(body.left(), body.top() + px(220), body.width(), px(120));
            // Five rows by four columns: the first row, tinted, holds the first four month names
            // and the rest random sums such as "4321,57 zł".
            for (int r = 0; r < 5; ++r) {
                for (int col = 0; col < 4; ++col) {
                    const QRect cell(table.left() + col * table.width() / 4, table.top() + r * px(24), table.width() / 4, px(24));
                    if (r == 0)
                        fill(cell, m_accent.lighter(170));
                    m_painter.setPen(QColor(0xb0, 0xb5, 0xbc));
                    m_painter.setBrush(Qt::NoBrush);
                    m_painter.drawRect(cell);
                    const QString value = r == 0 ? u(monthNames[col])
                                                 : QStringLiteral("%1,%2 zł").arg(m_rng.between(120, 9800)).arg(m_rng.between(10, 99));
                    text(cell.adjusted(px(6), 0, -px(6), 0), Qt::AlignVCenter | Qt::AlignRight, value, m_text, font(11, r == 0));
                }
            }
            textBars(QRect(body.left(), table.bottom() + px(24), body.width(), page.bottom() - table.bottom()), 15,
                     QColor(0xb8, 0xbd, 0xc4));
            return;
        }

        // The spreadsheet has a name box and formula bar, a grid with lettered columns and
        // numbered rows, an optional bar chart, and sheet tabs in the last 24 units.
        const int formulaH = px(26);
        fill(QRect(c.left(), c.top(), c.width(), formulaH), m_panel);
        text(QRect(c.left() + px(8), c.top(), px(60), formulaH), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("B14"),
             m_text, font(12, true));
        text(QRect(c.left() + px(80), c.top(), c.width() - px(90), formulaH), Qt::AlignVCenter | Qt::AlignLeft,
             QStringLiteral("fx   =SUMA(B2:B13)"), m_text, font(12));
        const QRect grid(c.left(), c.top() + formulaH, c.width(), c.height() - formulaH - px(24));
        fill(grid, Qt::white);
        const int rowH = px(22), headW = px(40), colW = px(104);
        fill(QRect(grid.left(), grid.top(), grid.width(), rowH), m_panel.darker(104));
        fill(QRect(grid.left(), grid.top(), headW, grid.height()), m_panel.darker(104));
        QVector<double> values;
        // Sheet row 1 (r = 0) holds the column headings, rows 2 to 13 a month and three random
        // amounts each, and later rows stay empty. Only column B's amounts are kept for the chart.
        for (int r = 0; grid.top() + (r + 1) * rowH < grid.bottom(); ++r) {
            const int y = grid.top() + (r + 1) * rowH;
            text(QRect(grid.left(), y, headW - px(4), rowH), Qt::AlignVCenter | Qt::AlignRight, QString::number(r + 1), m_muted, font(11));
            for (int col = 0; headW + col * colW < grid.width(); ++col) {
                const QRect cell(grid.left() + headW + col * colW, y, colW, rowH);
                m_painter.setPen(QColor(0xe0, 0xe3, 0xe7));
                m_painter.setBrush(Qt::NoBrush);
                m_painter.drawRect(cell);
                if (r == 0) {
                    static const char *const heads[] = {"Miesiąc", "Przychody", "Koszty", "Zysk", "Uwagi"};
                    if (col < 5)
                        text(cell.adjusted(px(5), 0, -px(5), 0), Qt::AlignVCenter | Qt::AlignLeft, u(heads[col]), m_text, font(11, true));
                } else if (r <= 12 && col == 0) {
                    text(cell.adjusted(px(5), 0, -px(5), 0), Qt::AlignVCenter | Qt::AlignLeft, u(monthNames[r - 1]), m_text, font(11));
                } else if (r <= 12 && col <= 3) {
                    const double v = m_rng.between(800.0, 9500.0);
                    if (col == 1)
                        values.append(v);
                    text(cell.adjusted(px(5), 0, -px(5), 0), Qt::AlignVCenter | Qt::AlignRight,
                         QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')), m_text, font(11));
                }
            }
        }
        for (int col = 0; headW + col * colW < grid.width(); ++col)
            text(QRect(grid.left() + headW + col * colW, grid.top(), colW, rowH), Qt::AlignCenter,
                 QString(QChar(u'A' + col)), m_muted, font(11));
        // The chart sits 20 units right of column E. At scale 1 that is 40 + 4 × 104 + 20 = 476
        // units from the grid's left edge. It is drawn only if more than 120 units remain and some
        // amounts were collected.
        const QRect chart(grid.left() + headW + colW * 4 + px(20), grid.top() + rowH * 2, qMin(px(380), grid.width() - headW - colW * 4 - px(40)), px(230));
        if (chart.width() > px(120) && !values.isEmpty()) {
            fill(chart.translated(px(3), px(3)), QColor(0, 0, 0, 35));
            roundBox(chart, Qt::white, QColor(0xb0, 0xb5, 0xbc), 2);
            text(QRect(chart.left(), chart.top() + px(6), chart.width(), px(20)), Qt::AlignCenter, QStringLiteral("Przychody 2026"),
                 m_text, font(12, true));
            const QRect bars = chart.adjusted(px(20), px(34), -px(14), -px(20));
            const int n = values.size();
            for (int i = 0; i < n; ++i) {
                // Bars scale against 9500, the largest possible amount, so no bar can rise above
                // the plot.
                const int bh = static_cast<int>(bars.height() * values[i] / 9500.0);
                fill(QRect(bars.left() + i * bars.width() / n + px(2), bars.bottom() - bh, bars.width() / n - px(4), bh),
                     i % 2 ? m_accent : m_second);
            }
            fill(QRect(bars.left(), bars.bottom(), bars.width(), 1), m_muted);
        }
        const QRect tabs(c.left(), grid.bottom() + 1, c.width(), c.bottom() - grid.bottom());
        fill(tabs, m_panel);
        for (int i = 0; i < 3; ++i) {
            const QRect tab(c.left() + px(50) + i * px(90), tabs.top(), px(86), tabs.height());
            if (i == 0)
                fill(tab, Qt::white);
            text(tab, Qt::AlignCenter, QStringLiteral("Arkusz%1").arg(i + 1), m_text, font(11, i == 0));
        }
    }

    void files()
    {
        const QRect c = m_content;
        // When chance(0.4) succeeds, a dashboard replaces the file manager. It has a navigation
        // strip, a green tick circle at most a third of the height, three figure tiles and an
        // activity chart if at least 60 units remain.
        if (m_rng.chance(0.4)) {
            // Dashboard of a protection or tuning tool.
            const QRect nav(c.left(), c.top(), px(190), c.height());
            fill(nav, m_accent.darker(150));
            static const char *const items[] = {"Przegląd", "Skanowanie", "Ochrona", "Aktualizacje", "Narzędzia", "Ustawienia"};
            for (int i = 0; i < 6; ++i) {
                const QRect row(nav.left(), nav.top() + px(16) + i * px(40), nav.width(), px(38));
                if (i == 0)
                    fill(row, m_accent.darker(115));
                icon(QRect(row.left() + px(12), row.top() + px(8), px(22), px(22)), i, Qt::white);
                text(row.adjusted(px(44), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, u(items[i]), Qt::white, font(13, i == 0));
            }
            const QRect main = c.adjusted(nav.width() + px(30), px(24), -px(30), -px(20));
            const int d = qMin(px(150), main.height() / 3);
            const QRectF circle(main.left(), main.top(), d, d);
            const QColor good(0x2e, 0xa0, 0x4e);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(good);
            m_painter.drawEllipse(circle);
            m_painter.setPen(QPen(Qt::white, d / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPolygonF tick;
            tick << circle.center() + QPointF(-d * 0.22, 0) << circle.center() + QPointF(-d * 0.05, d * 0.18)
                 << circle.center() + QPointF(d * 0.25, -d * 0.18);
            m_painter.drawPolyline(tick);
            static const char *const states[] = {"Komputer jest chroniony", "Wszystko w porządku", "System działa sprawnie"};
            text(QRect(static_cast<int>(circle.right()) + px(24), main.top() + d / 4, main.width() - d - px(24), px(34)),
                 Qt::AlignVCenter | Qt::AlignLeft, u(m_rng.pick(states)), m_text, font(22, true));
            text(QRect(static_cast<int>(circle.right()) + px(24), main.top() + d / 4 + px(38), main.width() - d - px(24), px(22)),
                 Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Ostatnie skanowanie: dzisiaj, 09:41"), m_muted, font(12));
            static const char *const tiles[] = {"Przeskanowane pliki", "Zablokowane zagrożenia", "Odzyskane miejsce"};
            const int tileW = (main.width() - px(40)) / 3;
            const int tileY = main.top() + d + px(24);
            for (int i = 0; i < 3; ++i) {
                const QRect tile(main.left() + i * (tileW + px(20)), tileY, tileW, px(84));
                roundBox(tile, m_panel, m_panel.darker(115), 6);
                text(tile.adjusted(px(14), px(10), -px(10), -px(40)), Qt::AlignLeft | Qt::AlignVCenter, u(tiles[i]), m_muted, font(11));
                // The third tile shows a size with a decimal comma such as "12,7 GB"; the others
                // show a plain count.
                const QString value = i == 2 ? QStringLiteral("%1,%2 GB").arg(m_rng.between(1, 48)).arg(m_rng.below(10))
                                             : QString::number(m_rng.between(3, 240000));
                text(tile.adjusted(px(14), px(36), -px(10), -px(8)), Qt::AlignLeft | Qt::AlignVCenter, value, m_accent.darker(120),
                     font(22, true));
            }
            const QRect chart(main.left(), tileY + px(110), main.width(), main.bottom() - tileY - px(110));
            if (chart.height() > px(60)) {
                roundBox(chart, m_panel, m_panel.darker(115), 6);
                text(chart.adjusted(px(14), px(8), 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Aktywność w ostatnim tygodniu"),
                     m_text, font(12, true));
                const QRect plot = chart.adjusted(px(20), px(36), -px(20), -px(16));
                QPainterPath path;
                // 29 points evenly across the plot, each 20 to 90 % up. The same path is closed
                // along the plot's bottom for the translucent fill, then drawn again as the line.
                for (int i = 0; i <= 28; ++i) {
                    const QPointF pt(plot.left() + plot.width() * i / 28.0, plot.bottom() - plot.height() * (0.2 + 0.7 * m_rng.unit()));
                    if (i == 0)
                        path.moveTo(pt);
                    else
                        path.lineTo(pt);
                }
                QPainterPath area = path;
                area.lineTo(plot.bottomRight());
                area.lineTo(plot.bottomLeft());
                area.closeSubpath();
                QColor fillColor = m_accent;
                fillColor.setAlpha(60);
                m_painter.setPen(Qt::NoPen);
                m_painter.setBrush(fillColor);
                m_painter.drawPath(area);
                m_painter.setPen(QPen(m_accent, qMax(1.5, 2 * m_scale)));
                m_painter.setBrush(Qt::NoBrush);
                m_painter.drawPath(path);
            }
            return;
        }

        // File-manager layout: a folder tree on the left, a detail table to its right, and a
        // 54-unit disk usage bar under the table.
        const QRect tree(c.left(), c.top(), px(220), c.height());
        fill(tree, m_panel);
        int y = tree.top() + px(8);
        for (int i = 0; i < 12 && y + px(24) < tree.bottom(); ++i) {
            const int indent = (i == 0 || i == 10 || i == 11) ? 0 : (i == 1 || i == 8 || i == 9) ? 1 : 2;
            if (i == 2)
                fill(QRect(tree.left(), y, tree.width(), px(24)), m_accent.lighter(165));
            const QRect ic(tree.left() + px(10) + indent * px(16), y + px(4), px(16), px(16));
            icon(ic, 5, i == 9 ? m_accent : QColor(0xe6, 0xb0, 0x2e));
            text(QRect(ic.right() + px(6), y, tree.width() - ic.right() - px(8), px(24)), Qt::AlignVCenter | Qt::AlignLeft,
                 u(treeItems[i]), m_text, font(12));
            y += px(26);
        }
        const QRect table(tree.right() + 1, c.top(), c.width() - tree.width() - 1, c.height() - px(54));
        fill(table, m_dark ? m_window : QColor(Qt::white));
        static const char *const columns[] = {"Nazwa", "Rozmiar", "Typ", "Zmodyfikowano"};
        // Column widths as shares of the table; they add up to 1, so the last column reaches the
        // right edge.
        const double shares[] = {0.42, 0.16, 0.18, 0.24};
        const int headH = px(26);
        fill(QRect(table.left(), table.top(), table.width(), headH), m_panel.darker(103));
        int x = table.left();
        for (int i = 0; i < 4; ++i) {
            const int cw = static_cast<int>(table.width() * shares[i]);
            text(QRect(x + px(8), table.top(), cw - px(10), headH), Qt::AlignVCenter | Qt::AlignLeft, u(columns[i]), m_text,
                 font(12, true));
            fill(QRect(x + cw - 1, table.top() + px(4), 1, headH - px(8)), m_panel.darker(125));
            x += cw;
        }
        y = table.top() + headH;
        // The highlighted row is between 2 and 6. It also offsets the file names, so a different
        // selection shows a different list.
        const int selected = m_rng.between(2, 6);
        for (int r = 0; y + px(24) <= table.bottom(); ++r) {
            const QRect row(table.left(), y, table.width(), px(24));
            if (r == selected)
                fill(row, m_accent.lighter(160));
            else if (r % 2)
                fill(row, m_dark ? m_panel : QColor(0xf6, 0xf7, 0xf9));
            // Row r shows name (r * 7 + selected) % 20, e.g. selected 3 and r 1 give index 10,
            // "mapa_tatry.pdf".
            const QString name = u(fileNames[(r * 7 + selected) % static_cast<int>(std::size(fileNames))]);
            const bool folder = !name.contains(QLatin1Char('.'));
            x = table.left();
            icon(QRect(x + px(8), y + px(4), px(16), px(16)), folder ? 5 : 1, folder ? QColor(0xe6, 0xb0, 0x2e) : iconColor());
            const int w0 = static_cast<int>(table.width() * shares[0]);
            text(QRect(x + px(30), y, w0 - px(32), px(24)), Qt::AlignVCenter | Qt::AlignLeft, name, m_text, font(12));
            x += w0;
            const int w1 = static_cast<int>(table.width() * shares[1]);
            text(QRect(x, y, w1 - px(10), px(24)), Qt::AlignVCenter | Qt::AlignRight,
                 folder ? QString() : QStringLiteral("%1 kB").arg(m_rng.between(1, 90000)), m_text, font(12));
            x += w1;
            const int w2 = static_cast<int>(table.width() * shares[2]);
            text(QRect(x + px(8), y, w2 - px(10), px(24)), Qt::AlignVCenter | Qt::AlignLeft,
                 folder ? QStringLiteral("Folder plików") : name.section(QLatin1Char('.'), -1).toUpper() + QStringLiteral(" – plik"),
                 m_muted, font(12));
            x += w2;
            text(QRect(x + px(8), y, table.right() - x - px(8), px(24)), Qt::AlignVCenter | Qt::AlignLeft,
                 QStringLiteral("%1.%2.2026 %3:%4")
                     .arg(m_rng.between(1, 28), 2, 10, QLatin1Char('0'))
                     .arg(m_rng.between(1, 11), 2, 10, QLatin1Char('0'))
                     .arg(m_rng.between(7, 22))
                     .arg(m_rng.between(0, 59), 2, 10, QLatin1Char('0')),
                 m_muted, font(12));
            y += px(24);
        }
        const QRect usage(table.left(), table.bottom() + 1, table.width(), c.bottom() - table.bottom());
        fill(usage, m_panel);
        text(QRect(usage.left() + px(12), usage.top() + px(4), px(300), px(18)), Qt::AlignVCenter | Qt::AlignLeft,
             QStringLiteral("Dysk lokalny (C:) – zajęte %1 z 476 GB").arg(m_rng.between(120, 430)), m_text, font(11));
        const QRect bar(usage.left() + px(12), usage.top() + px(26), usage.width() - px(24), px(14));
        roundBox(bar, m_window, m_panel.darker(130), 3);
        // Four segments, each 8 to 22 % of the bar, laid end to end from the left, so 32 to 88 %
        // of it is filled.
        double at = 0;
        for (int i = 0; i < 4; ++i) {
            const double share = m_rng.between(0.08, 0.22);
            fill(QRectF(bar.left() + bar.width() * at, bar.top() + 1, bar.width() * share, bar.height() - 2).toRect(),
                 QColor::fromHsv((i * 70 + 200) % 360, 150, 200));
            at += share;
        }
    }

    // An IDE window: project tree, tab row, editor with line-number gutter, and a 110-unit
    // compiler output panel at the bottom.
    void code()
    {
        const QRect c = m_content;
        const QColor editorBg = m_dark ? QColor(0x1e, 0x1f, 0x24) : QColor(Qt::white);
        const QRect tree(c.left(), c.top(), px(200), c.height());
        fill(tree, m_panel);
        panelHeader(QRect(tree.left(), tree.top(), tree.width(), px(24)), QStringLiteral("Projekt: kalkulator"));
        static const char *const projectFiles[] = {"src", "main.cpp", "rata.cpp", "rata.h", "harmonogram.cpp",
                                                   "testy", "test_rata.cpp", "CMakeLists.txt", "README.md"};
        for (int i = 0; i < 9; ++i) {
            // Entries 0 and 5 are folders with no indent, the files under them are indented one
            // step, and the last two sit at the top level.
            const int indent = (i == 0 || i == 5 || i > 6) ? 0 : 1;
            const QRect row(tree.left(), tree.top() + px(28) + i * px(22), tree.width(), px(22));
            if (i == 1)
                fill(row, m_accent.darker(m_dark ? 120 : 60));
            icon(QRect(row.left() + px(8) + indent * px(14), row.top() + px(3), px(16), px(16)), (i == 0 || i == 5) ? 5 : 1,
                 (i == 0 || i == 5) ? QColor(0xe6, 0xb0, 0x2e) : iconColor());
            text(row.adjusted(px(30) + indent * px(14), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, u(projectFiles[i]), m_text,
                 font(12));
        }
        const int outputH = px(110);
        const QRect tabs(tree.right() + 1, c.top(), c.width() - tree.width() - 1, px(28));
        fill(tabs, m_panel.darker(108));
        static const char *const tabNames[] = {"main.cpp", "rata.h", "harmonogram.cpp"};
        for (int i = 0; i < 3; ++i) {
            const QRect tab(tabs.left() + i * px(140), tabs.top(), px(138), tabs.height());
            fill(tab, i == 0 ? editorBg : m_panel);
            text(tab, Qt::AlignCenter, u(tabNames[i]), m_text, font(11, i == 0));
        }
        const QRect editor(tabs.left(), tabs.bottom() + 1, tabs.width(), c.bottom() - tabs.bottom() - outputH);
        fill(editor, editorBg);
        const QRect gutter(editor.left(), editor.top(), px(46), editor.height());
        fill(gutter, m_dark ? QColor(0x26, 0x27, 0x2e) : QColor(0xf1, 0xf2, 0xf4));
        const QFont mono = font(13, false, true);
        const int lineH = px(19);
        const int total = static_cast<int>(std::size(codeLines));
        // The visible text starts at one of the first ten lines, and the highlighted current line
        // is the 5th to 13th visible row.
        const int first = m_rng.below(10);
        const int currentLine = m_rng.between(4, 12);
        const QColor keyword = m_dark ? QColor(0x6c, 0xa8, 0xff) : QColor(0x1a, 0x4f, 0xc4);
        const QColor stringColor = m_dark ? QColor(0xe3, 0xa0, 0x6b) : QColor(0xb3, 0x54, 0x0e);
        const QColor comment = m_dark ? QColor(0x6a, 0xb0, 0x6a) : QColor(0x3b, 0x84, 0x3b);
        const QColor number = m_dark ? QColor(0xc5, 0x8a, 0xf0) : QColor(0x86, 0x32, 0xb0);
        const QFontMetrics fm(mono);
        // Only rows that fit entirely above the editor's bottom are drawn, and lines wrap round to
        // the start of codeLines.
        for (int i = 0; editor.top() + px(6) + (i + 1) * lineH <= editor.bottom(); ++i) {
            const int y = editor.top() + px(6) + i * lineH;
            if (i == currentLine)
                fill(QRect(gutter.right() + 1, y, editor.width() - gutter.width(), lineH),
                     m_dark ? QColor(0x2c, 0x2e, 0x36) : QColor(0xfb, 0xf6, 0xdc));
            text(QRect(gutter.left(), y, gutter.width() - px(8), lineH), Qt::AlignVCenter | Qt::AlignRight,
                 QString::number(first + i + 1), m_muted, mono);
            const QString line = u(codeLines[(first + i) % total]);
            int x = gutter.right() + px(12);
            int pos = 0;
            // A small tokenizer. "//" colours the rest of the line as a comment, '#' colours the
            // rest as a preprocessor line, and a quote runs to the next quote. Letters or '_'
            // start an identifier, digits and dots form a number, and any other character is drawn
            // alone. Each branch takes at least one character, so the loop always advances.
            while (pos < line.size()) {
                QString token;
                QColor color = m_text;
                if (line.mid(pos).startsWith(QLatin1String("//"))) {
                    token = line.mid(pos);
                    color = comment;
                } else if (line.at(pos) == QLatin1Char('"')) {
                    const int end = line.indexOf(QLatin1Char('"'), pos + 1);
                    // The token includes both quotes; without a closing quote, mid with -1 takes
                    // the rest of the line.
                    token = line.mid(pos, end < 0 ? -1 : end - pos + 1);
                    color = stringColor;
                } else if (line.at(pos) == QLatin1Char('#')) {
                    token = line.mid(pos);
                    color = number;
                } else if (line.at(pos).isLetter() || line.at(pos) == QLatin1Char('_')) {
                    int end = pos;
                    while (end < line.size() && (line.at(end).isLetterOrNumber() || line.at(end) == QLatin1Char('_')))
                        ++end;
                    token = line.mid(pos, end - pos);
                    for (const char *k : codeKeywords)
                        if (token == QLatin1String(k))
                            color = keyword;
                } else if (line.at(pos).isDigit()) {
                    int end = pos;
                    while (end < line.size() && (line.at(end).isDigit() || line.at(end) == QLatin1Char('.')))
                        ++end;
                    token = line.mid(pos, end - pos);
                    color = number;
                } else {
                    token = line.at(pos);
                }
                m_painter.setFont(mono);
                m_painter.setPen(color);
                // Tokens are drawn at a baseline that centres the font's ascent and descent in the
                // row, and x advances by each token's measured width, so the pieces join up
                // exactly.
                m_painter.drawText(QPoint(x, y + (lineH + fm.ascent() - fm.descent()) / 2), token);
                x += fm.horizontalAdvance(token);
                pos += token.size();
            }
        }
        const QRect output(editor.left(), editor.bottom() + 1, editor.width(), outputH);
        fill(output, m_panel);
        panelHeader(QRect(output.left(), output.top(), output.width(), px(24)), QStringLiteral("Wyjście kompilatora"));
        const QStringList messages = {
            QStringLiteral("[1/3] Kompilacja rata.cpp"),
            QStringLiteral("[2/3] Kompilacja main.cpp"),
            QStringLiteral("[3/3] Konsolidacja kalkulator.exe"),
            QStringLiteral("Kompilacja zakończona: 0 błędów, %1 ostrzeżenia.").arg(m_rng.between(2, 4)),
        };
        for (int i = 0; i < messages.size(); ++i)
            text(QRect(output.left() + px(10), output.top() + px(28) + i * px(19), output.width() - px(20), px(19)),
                 Qt::AlignVCenter | Qt::AlignLeft, messages[i], i == 3 ? comment : m_text, font(12, false, true));
    }

    // The gradient's centre is shifted up and left and it spreads to 1.3 radii, giving a lit,
    // round-looking ball.
    void ball(const QPointF &centre, double radius, const QColor &color)
    {
        QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 1.3);
        g.setColorAt(0, color.lighter(190));
        g.setColorAt(0.35, color);
        g.setColorAt(1, color.darker(220));
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(g);
        m_painter.drawEllipse(centre, radius, radius);
    }

    void game()
    {
        const QRect c = m_content;
        const QRect side(c.right() - px(220) + 1, c.top(), px(220), c.height());
        QLinearGradient sideGradient(side.topLeft(), side.bottomLeft());
        sideGradient.setColorAt(0, m_accent.darker(160));
        sideGradient.setColorAt(1, m_accent.darker(260));
        m_painter.fillRect(side, sideGradient);
        const QRect field(c.left(), c.top(), side.left() - c.left(), c.height());
        static const QColor ballColors[] = {QColor(0xe5, 0x39, 0x35), QColor(0x1e, 0x88, 0xe5), QColor(0x43, 0xa0, 0x47),
                                            QColor(0xfd, 0xd8, 0x35), QColor(0x8e, 0x24, 0xaa), QColor(0xfb, 0x8c, 0x00),
                                            QColor(0x00, 0xac, 0xc1)};

        // below(4) is always drawn, then the title can override it. Every game therefore consumes
        // the same Rng values here, and the draw matters only for titles that match no keyword.
        int variant = m_rng.below(4);
        if (m_title.contains(QLatin1String("Kulki")))
            variant = 0;
        else if (m_title.contains(QLatin1String("Szachy")) || m_title.contains(QLatin1String("Sudoku"))
                 || m_title.contains(QLatin1String("Statki")))
            variant = 1;
        else if (m_title.contains(QLatin1String("Rajd")))
            variant = 2;
        else if (m_title.contains(QLatin1String("Mahjong")) || m_title.contains(QString::fromUtf8("Krzyżówk")))
            variant = 3;

        if (variant == 2) {
            landscape(field);
            QPolygonF road;
            road << QPointF(field.center().x() - field.width() * 0.04, field.top() + field.height() * 0.55)
                 << QPointF(field.center().x() + field.width() * 0.04, field.top() + field.height() * 0.55)
                 << QPointF(field.right() - field.width() * 0.05, field.bottom())
                 << QPointF(field.left() + field.width() * 0.05, field.bottom());
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(QColor(0xa8, 0x8f, 0x6a));
            m_painter.drawPolygon(road);
            const QRectF car(field.center().x() - field.width() * 0.1, field.bottom() - field.height() * 0.24,
                             field.width() * 0.2, field.height() * 0.14);
            roundBox(car, m_second.darker(110), QColor(), 8);
            roundBox(car.adjusted(car.width() * 0.2, -car.height() * 0.35, -car.width() * 0.2, -car.height() * 0.5),
                     m_second.darker(150), QColor(), 6);
            fill(QRectF(car.left() + car.width() * 0.05, car.top() + car.height() * 0.3, car.width() * 0.15, car.height() * 0.2).toRect(),
                 QColor(0xff, 0x40, 0x30));
            fill(QRectF(car.right() - car.width() * 0.2, car.top() + car.height() * 0.3, car.width() * 0.15, car.height() * 0.2).toRect(),
                 QColor(0xff, 0x40, 0x30));
            text(field.adjusted(px(16), px(12), 0, 0), Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("%1 km/h").arg(m_rng.between(88, 176)), Qt::white, font(28, true));
        } else {
            QLinearGradient bg(field.topLeft(), field.bottomRight());
            bg.setColorAt(0, m_accent.lighter(150));
            bg.setColorAt(1, m_accent.darker(120));
            m_painter.fillRect(field, bg);
            // Variant 0 uses a 9x9 ball grid. Variant 1 uses 9 cells for Sudoku, 10 for Statki and
            // otherwise 8, which makes it a chessboard. Variants 2 and 3 never read cells.
            const int cells = variant == 0 ? 9 : variant == 1 ? (m_title.contains(QLatin1String("Sudoku")) ? 9 : m_title.contains(QLatin1String("Statki")) ? 10 : 8) : 0;
            if (variant == 3) {
                // Three layers of tiles, 8x6, 6x4 and 4x2, each centred and nudged 5 units up and
                // left of the layer below. They are drawn in that order, so upper layers overlap
                // lower ones.
                const int tw = px(44), th = px(58);
                for (int layer = 0; layer < 3; ++layer) {
                    const int cols = 8 - layer * 2, rows = 6 - layer * 2;
                    const int ox = field.left() + (field.width() - cols * tw) / 2 - layer * px(5);
                    const int oy = field.top() + (field.height() - rows * th) / 2 - layer * px(5);
                    for (int r = 0; r < rows; ++r) {
                        for (int col = 0; col < cols; ++col) {
                            const QRect tile(ox + col * tw, oy + r * th, tw - px(2), th - px(2));
                            fill(tile.translated(px(3), px(3)), QColor(0, 0, 0, 60));
                            roundBox(tile, QColor(0xf8, 0xf3, 0xe3), QColor(0x9a, 0x8d, 0x70), 4);
                            const QColor sym = ballColors[m_rng.below(7)];
                            if (m_rng.chance(0.5))
                                text(tile, Qt::AlignCenter, QString(QChar(u'A' + m_rng.below(26))), sym, font(22, true));
                            else
                                ball(QPointF(tile.center()), tile.width() * 0.25, sym);
                        }
                    }
                }
            } else {
                // Integer division leaves the board a whole number of cells, cell × cells, centred
                // in the field with a dark border 6 units wide.
                const int boardSize = qMin(field.width(), field.height()) - px(40);
                const int cell = boardSize / cells;
                const QRect board(field.left() + (field.width() - cell * cells) / 2, field.top() + (field.height() - cell * cells) / 2,
                                  cell * cells, cell * cells);
                fill(board.adjusted(-px(6), -px(6), px(6), px(6)), QColor(0x3b, 0x2a, 0x1a, 200));
                const bool chess = variant == 1 && cells == 8;
                const bool sudoku = variant == 1 && cells == 9;
                for (int r = 0; r < cells; ++r) {
                    for (int col = 0; col < cells; ++col) {
                        const QRect sq(board.left() + col * cell, board.top() + r * cell, cell, cell);
                        QColor base = chess ? ((r + col) % 2 ? QColor(0xb5, 0x88, 0x63) : QColor(0xf0, 0xd9, 0xb5))
                                            : sudoku ? QColor(0xfd, 0xfd, 0xfa)
                                                     : variant == 1 ? QColor(0x7e, 0xb6, 0xe0) : QColor(0xdd, 0xe1, 0xe6);
                        fill(sq, base);
                        m_painter.setPen(QColor(0, 0, 0, 90));
                        m_painter.setBrush(Qt::NoBrush);
                        m_painter.drawRect(sq);
                        // Only one mark per square is chosen, in the order balls, Sudoku digits,
                        // chess pieces, then ship marks. The Sudoku size divides by m_scale
                        // because font() multiplies it back: a 40-pixel cell at scale 1.28 asks
                        // for 17.19 and gets a 22-pixel digit.
                        if (variant == 0 && m_rng.chance(0.45))
                            ball(QPointF(sq.center()) + QPointF(0.5, 0.5), cell * 0.38, ballColors[m_rng.below(7)]);
                        else if (sudoku && m_rng.chance(0.4))
                            text(sq, Qt::AlignCenter, QString::number(m_rng.between(1, 9)),
                                 m_rng.chance(0.7) ? QColor(0x22, 0x22, 0x22) : m_accent.darker(130), font(cell * 0.55 / m_scale, true));
                        else if (chess && (r < 2 || r > 5) && m_rng.chance(0.8))
                            ball(QPointF(sq.center()), cell * 0.3, r < 2 ? QColor(0x30, 0x30, 0x30) : QColor(0xf4, 0xf4, 0xf4));
                        else if (variant == 1 && !chess && !sudoku && m_rng.chance(0.12))
                            fill(sq.adjusted(cell / 5, cell / 5, -cell / 5, -cell / 5), m_rng.chance(0.5) ? QColor(0xd0, 0x30, 0x30) : QColor(0x40, 0x40, 0x50));
                    }
                }
                // Thick lines every three cells, including both outer edges, mark the 3x3 boxes.
                if (sudoku) {
                    m_painter.setPen(QPen(QColor(0x22, 0x22, 0x22), qMax(2.0, 2.5 * m_scale)));
                    for (int i = 0; i <= 3; ++i) {
                        m_painter.drawLine(board.left() + i * 3 * cell, board.top(), board.left() + i * 3 * cell, board.bottom());
                        m_painter.drawLine(board.left(), board.top() + i * 3 * cell, board.right(), board.top() + i * 3 * cell);
                    }
                }
            }
        }

        int y = side.top() + px(20);
        // Each stat is a small label over a large value; the lambda moves the shared y down 64
        // units, so the calls stack in order.
        const auto stat = [&](const QString &label, const QString &value) {
            text(QRect(side.left() + px(18), y, side.width() - px(30), px(18)), Qt::AlignLeft | Qt::AlignVCenter, label,
                 QColor(255, 255, 255, 170), font(12));
            text(QRect(side.left() + px(18), y + px(18), side.width() - px(30), px(34)), Qt::AlignLeft | Qt::AlignVCenter, value,
                 Qt::white, font(24, true));
            y += px(64);
        };
        stat(QStringLiteral("Wynik"), QString::number(m_rng.between(120, 99999)));
        stat(QStringLiteral("Poziom"), QString::number(m_rng.between(1, 12)));
        stat(QStringLiteral("Czas"), QStringLiteral("%1:%2").arg(m_rng.between(0, 19), 2, 10, QLatin1Char('0')).arg(m_rng.between(0, 59), 2, 10, QLatin1Char('0')));
        text(QRect(side.left() + px(18), y, side.width() - px(30), px(18)), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Następne"),
             QColor(255, 255, 255, 170), font(12));
        for (int i = 0; i < 3; ++i)
            ball(QPointF(side.left() + px(34) + i * px(40), y + px(40)), px(15), ballColors[m_rng.below(7)]);
        y += px(80);
        static const char *const buttons[] = {"Nowa gra", "Pauza", "Najlepsze wyniki"};
        // Buttons are added while they fit, so a short side panel shows only the first ones.
        for (const char *b : buttons) {
            if (y + px(36) > side.bottom())
                break;
            const QRect button(side.left() + px(18), y, side.width() - px(36), px(34));
            roundBox(button, QColor(255, 255, 255, 40), QColor(255, 255, 255, 120), 6);
            text(button, Qt::AlignCenter, u(b), Qt::white, font(13, true));
            y += px(44);
        }
    }

    // A reference to the caller's image, which the painter draws on; the QImage must live longer
    // than the Screen.
    QImage &m_image;
    QPainter m_painter;
    Rng m_rng;
    QString m_title;
    ScreenKind m_kind;
    double m_scale;
    bool m_dark = false;
    QColor m_accent, m_second, m_window, m_panel, m_text, m_muted;
    // Set by chrome() and read by every body method, which is why draw() always calls chrome()
    // first.
    QRect m_content;
};

// A disc seen slightly from above, used for the archive picture.
void drawDisc(QPainter &p, const QPointF &centre, double rx, double ry, const QColor &label)
{
    // The edge ellipse is drawn 4 pixels lower and then mostly covered, so only a thin rim shows
    // as the disc's thickness. The rainbow sheen, label ring (55 %), clear hub (18 %) and hole (7
    // %) follow on top.
    p.setPen(QPen(QColor(0x70, 0x78, 0x84), 1));
    QLinearGradient edge(centre.x() - rx, 0, centre.x() + rx, 0);
    edge.setColorAt(0, QColor(0xa8, 0xb0, 0xba));
    edge.setColorAt(0.5, QColor(0xe8, 0xec, 0xf0));
    edge.setColorAt(1, QColor(0x98, 0xa0, 0xaa));
    p.setBrush(edge);
    p.drawEllipse(centre + QPointF(0, 4), rx, ry);
    QConicalGradient sheen(centre, 30);
    sheen.setColorAt(0.0, QColor(0xdd, 0xe6, 0xf2));
    sheen.setColorAt(0.15, QColor(0xf2, 0xc6, 0xe0));
    sheen.setColorAt(0.3, QColor(0xc8, 0xe8, 0xf8));
    sheen.setColorAt(0.5, QColor(0xf4, 0xf0, 0xc8));
    sheen.setColorAt(0.7, QColor(0xc6, 0xf0, 0xd8));
    sheen.setColorAt(0.85, QColor(0xd8, 0xd0, 0xf4));
    sheen.setColorAt(1.0, QColor(0xdd, 0xe6, 0xf2));
    p.setBrush(sheen);
    p.drawEllipse(centre, rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(label);
    p.drawEllipse(centre, rx * 0.55, ry * 0.55);
    p.setBrush(QColor(0xf0, 0xf2, 0xf5));
    p.drawEllipse(centre, rx * 0.18, ry * 0.18);
    p.setBrush(QColor(0x8a, 0x92, 0x9c));
    p.drawEllipse(centre, rx * 0.07, ry * 0.07);
}

} // namespace

QImage drawScreenshot(const QSize &size, const QString &title, ScreenKind kind, quint64 seed)
{
    // Filled white first, so any area the drawing leaves untouched is not uninitialised memory.
    // The painter inside Screen stays open until screen goes out of scope.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    Screen screen(image, title, kind, seed);
    screen.draw();
    return image;
}

// The picture is scaled until both sides cover the target, then cropped from the top left.
// 1024x768 fits 400x300 exactly, while 1280x800 scales to 480x300 and loses 80 pixels on the
// right. Smaller screenshots are scaled up.
QImage thumbnailOf(const QImage &big, const QSize &size)
{
    // Cut from the top left corner so the window title stays in view.
    const QImage scaled = big.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy(0, 0, size.width(), size.height());
}

QImage drawPlaceholder()
{
    // A fixed 400x300 picture for programs without a screenshot; its coordinates are absolute and
    // do not scale.
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 300);
    g.setColorAt(0, QColor(0xf4, 0xf5, 0xf7));
    g.setColorAt(1, QColor(0xdc, 0xdf, 0xe4));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(0xc3, 0xc8, 0xcf), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12, 12, 376, 276), 10, 10);

    // A framed picture sign in the middle.
    const QRectF frame(150, 62, 100, 76);
    p.setPen(QPen(QColor(0x9a, 0xa1, 0xab), 4));
    p.setBrush(QColor(0xee, 0xf0, 0xf3));
    p.drawRoundedRect(frame, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb4, 0xba, 0xc3));
    QPolygonF hills;
    hills << QPointF(158, 130) << QPointF(186, 96) << QPointF(204, 116) << QPointF(218, 104) << QPointF(242, 130);
    p.drawPolygon(hills);
    p.drawEllipse(QPointF(226, 82), 8, 8);

    p.setPen(QColor(0x4a, 0x55, 0x66));
    p.setFont(makeFont(26, true));
    p.drawText(QRect(0, 160, 400, 40), Qt::AlignCenter, QStringLiteral("Bitrama DVD"));
    p.setPen(QColor(0x7a, 0x84, 0x92));
    p.setFont(makeFont(17));
    p.drawText(QRect(0, 200, 400, 30), Qt::AlignCenter, QStringLiteral("— brak zrzutu ekranu —"));
    return image;
}

QImage drawArchivePicture()
{
    // Six discs are stacked from the bottom up, each 13 pixels higher and drawn over the one
    // before, so the last is on top.
    QImage image(300, 225, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 300, 225);
    g.setColorAt(0, QColor(0xfa, 0xf6, 0xec));
    g.setColorAt(1, QColor(0xe2, 0xd8, 0xc4));
    p.fillRect(image.rect(), g);

    static const QColor labels[] = {QColor(0xc0, 0x39, 0x2b), QColor(0x27, 0x80, 0xb8), QColor(0xf3, 0x9c, 0x12),
                                    QColor(0x27, 0xae, 0x60), QColor(0x8e, 0x44, 0xad), QColor(0x2c, 0x3e, 0x50)};
    // Shadow under the stack.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(150, 182), 112, 30);
    for (int i = 0; i < 6; ++i) {
        // The horizontal shifts alternate sides: -3, 5, -7, 3, -5 and 7 pixels for i = 0 to 5.
        const double dx = (i % 2 ? 1 : -1) * (3 + 2 * (i % 3));
        drawDisc(p, QPointF(150 + dx, 170 - i * 13), 100, 28, labels[i]);
    }
    p.setPen(QColor(0x5a, 0x46, 0x2e));
    p.setFont(makeFont(18, true));
    p.drawText(QRect(0, 8, 300, 30), Qt::AlignCenter, QStringLiteral("Archiwum płyt Bitramy"));
    p.setFont(makeFont(12));
    p.drawText(QRect(0, 196, 300, 24), Qt::AlignCenter, QStringLiteral("2005 – 2026"));
    return image;
}

QImage drawBackground()
{
    // The disc's centre lies at (560, 470) with radius 330, so most of it falls outside the
    // 670x570 image and only a faint arc leans in from the corner.
    QImage image(670, 570, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 200, 570);
    g.setColorAt(0, QColor(0xf7, 0xf9, 0xfc));
    g.setColorAt(1, QColor(0xdf, 0xe7, 0xf1));
    p.fillRect(image.rect(), g);

    // A large, faint disc leaning in from the lower right corner.
    const QPointF centre(560, 470);
    const double r = 330;
    QConicalGradient sheen(centre, 120);
    sheen.setColorAt(0.0, QColor(0xc8, 0xd6, 0xea, 70));
    sheen.setColorAt(0.2, QColor(0xe6, 0xd2, 0xea, 70));
    sheen.setColorAt(0.4, QColor(0xd0, 0xe8, 0xf0, 70));
    sheen.setColorAt(0.6, QColor(0xee, 0xea, 0xd0, 70));
    sheen.setColorAt(0.8, QColor(0xd2, 0xec, 0xdc, 70));
    sheen.setColorAt(1.0, QColor(0xc8, 0xd6, 0xea, 70));
    p.setPen(QPen(QColor(0xa8, 0xb8, 0xcc, 90), 2));
    p.setBrush(sheen);
    p.drawEllipse(centre, r, r);
    p.setBrush(Qt::NoBrush);
    // Rings every 14 pixels from 313.5 down to 145.5, thirteen in all, stop short of the hub drawn
    // next.
    for (double ring = r * 0.95; ring > r * 0.4; ring -= 14) {
        p.setPen(QPen(QColor(0xff, 0xff, 0xff, 45), 1));
        p.drawEllipse(centre, ring, ring);
    }
    p.setPen(QPen(QColor(0xa8, 0xb8, 0xcc, 90), 2));
    p.setBrush(QColor(0xf2, 0xf5, 0xf9, 200));
    p.drawEllipse(centre, r * 0.33, r * 0.33);
    p.setBrush(QColor(0xdf, 0xe7, 0xf1));
    p.drawEllipse(centre, r * 0.1, r * 0.1);

    p.setPen(QColor(0x2f, 0x4d, 0x78));
    p.setFont(makeFont(46, true));
    p.drawText(QRect(40, 60, 600, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Bitrama DVD"));
    p.fillRect(QRect(44, 128, 120, 4), QColor(0xe0, 0x7a, 0x1f));
    p.setPen(QColor(0x5b, 0x6b, 0x80));
    p.setFont(makeFont(20));
    p.drawText(QRect(42, 144, 600, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Wybierz program z listy po lewej"));
    return image;
}

void saveJpeg(const QImage &image, const QString &path)
{
    // The folder is everything before the last '/', so the path must use forward slashes; the
    // picture is saved at JPEG quality 85.
    makeFolder(path.section(QLatin1Char('/'), 0, -2));
    if (!image.save(path, "JPG", 85))
        throw DiscError(QStringLiteral("cannot write JPEG %1").arg(path));
}

} // namespace demo
