// Card faces, the card back, the deck and the capture pile.
//
// A card is laid out in a frame 41 units wide and 65 tall (one unit is one
// pixel in the card slot at 96 DPI) and scaled evenly into the picture, so a
// narrower award picture keeps the shapes round. The card outline and the rank
// numbers follow the real corners of the picture.

#include "Drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rastel::ui::art {

namespace {

constexpr qreal kCardW = 41;
constexpr qreal kCardH = 65;

const QColor kCardEdge(0x4a, 0x3c, 0x2e);
const QColor kPaper(0xff, 0xfd, 0xf5);
const QColor kBackRed(0x96, 0x1c, 0x26);
const QColor kBackGold(0xe8, 0xbc, 0x52);

struct Pip {
    qreal x, y, angle;
};

struct PipLayout {
    qreal height;
    std::vector<Pip> pips;
};

// Where the symbols of a number card go, clear of the corner numbers. Round
// symbols (coins, cups) stand in columns; long ones (swords, clubs) stand side
// by side in rows, the two crossed and the three clubs fanned out as a bundle.
PipLayout layoutFor(int rank, int suit)
{
    const qreal mid = kCardW / 2;
    static constexpr qreal kAceHeight[4] = {29, 48, 34, 46};
    if (rank == 1)
        return {kAceHeight[suit], {{mid, kCardH / 2, 0}}};
    const bool tall = symbolAspect(suit) < 0.5;
    if (!tall) {
        switch (rank) {
        case 2: return {16.5, {{mid, 20.5, 0}, {mid, 44.5, 0}}};
        case 3: return {13.5, {{mid, 16.5, 0}, {mid, 32.5, 0}, {mid, 48.5, 0}}};
        case 4: return {12.5, {{14, 21.5, 0}, {27, 21.5, 0}, {14, 43.5, 0}, {27, 43.5, 0}}};
        case 5:
            return {11, {{14, 19.5, 0}, {27, 19.5, 0}, {mid, 32.5, 0}, {14, 45.5, 0}, {27, 45.5, 0}}};
        case 6:
            return {10.5, {{14, 18.5, 0}, {27, 18.5, 0}, {14, 32.5, 0}, {27, 32.5, 0}, {14, 46.5, 0}, {27, 46.5, 0}}};
        default:
            return {9.6,
                    {{14, 18, 0}, {27, 18, 0}, {mid, 25.5, 0}, {14, 33, 0}, {27, 33, 0},
                     {14, 47.5, 0}, {27, 47.5, 0}}};
        }
    }
    switch (rank) {
    case 2: return {40, {{mid, 32.5, -24}, {mid, 32.5, 24}}};
    case 3:
        if (suit == 3)  // a bundle of three cudgels, fanned out
            return {32, {{mid - 7.4, 33.6, -24}, {mid, 31.5, 0}, {mid + 7.4, 33.6, 24}}};
        return {30, {{10.5, 32.5, 0}, {mid, 32.5, 0}, {30.5, 32.5, 0}}};
    case 4: return {19, {{15, 22, 0}, {26, 22, 0}, {15, 43, 0}, {26, 43, 0}}};
    case 5: return {18, {{13, 23, 0}, {28, 23, 0}, {mid, 32.5, 0}, {13, 42, 0}, {28, 42, 0}}};
    case 6:
        return {19, {{12.5, 23, 0}, {mid, 23, 0}, {28.5, 23, 0}, {12.5, 42.5, 0}, {mid, 42.5, 0}, {28.5, 42.5, 0}}};
    default:
        return {17,
                {{9.7, 24.5, 0}, {16.9, 24.5, 0}, {24.1, 24.5, 0}, {31.3, 24.5, 0},
                 {13.3, 43, 0}, {mid, 43, 0}, {27.7, 43, 0}}};
    }
}

// A soft oval of the suit's tint with a fine double ring behind the single
// big symbol of an ace.
void paintAceHalo(QPainter& p, int suit)
{
    const SuitColours& c = suitColours(suit);
    const QPointF centre(kCardW / 2, kCardH / 2);
    QRadialGradient glow(centre, 26);
    glow.setColorAt(0, c.tint.lighter(104));
    glow.setColorAt(0.7, c.tint);
    glow.setColorAt(1, c.tint.darker(106));
    QColor ring = c.ink;
    ring.setAlphaF(0.55);
    p.setPen(QPen(ring, 0.6));
    p.setBrush(glow);
    p.drawEllipse(centre, 14.5, 26);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ring, 0.35));
    p.drawEllipse(centre, 13.3, 24.8);
}

// The white card with rounded corners and a fine dark edge, crisp on the pixel grid.
void paintCardBody(QPainter& p, const QRectF& rect, qreal scale, const QBrush& paper)
{
    const qreal edge = std::max<qreal>(1, std::round(scale * 0.7));
    const QRectF r = rect.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    const qreal radius = 3 * scale;
    p.setPen(QPen(kCardEdge, edge));
    p.setBrush(paper);
    p.drawRoundedRect(r, radius, radius);
}

QBrush paperBrush(const QRectF& rect)
{
    QLinearGradient g(rect.topLeft(), rect.bottomRight());
    g.setColorAt(0, QColor(0xff, 0xff, 0xfb));
    g.setColorAt(1, QColor(0xf8, 0xf2, 0xe2));
    return g;
}

void paintCourtPanel(QPainter& p, const QRectF& panel, qreal scale, int suit)
{
    const SuitColours& c = suitColours(suit);
    QLinearGradient g(panel.topLeft(), panel.bottomLeft());
    g.setColorAt(0, c.tint);
    g.setColorAt(1, c.tint.darker(108));
    p.setPen(QPen(c.ink, 0.8 * scale));
    p.setBrush(g);
    p.drawRoundedRect(panel, 1.6 * scale, 1.6 * scale);
    // a ground for the figure to stand on
    const QRectF ground(panel.left(), panel.bottom() - 7 * scale, panel.width(), 7 * scale);
    p.save();
    p.setClipRect(ground);
    p.setPen(Qt::NoPen);
    p.setBrush(c.tint.darker(122));
    p.drawRoundedRect(panel.adjusted(0.4 * scale, 0, -0.4 * scale, -0.4 * scale), 1.6 * scale, 1.6 * scale);
    p.restore();
}

// The corner box that holds the rank number, in card units from the top-left
// corner of the card (number cards show the number alone, court cards put it in
// a white cartouche so it stays clear over the panel).
QRectF numberBox(int rank)
{
    return {1.6, 1.6, rank == 10 ? 11.4 : 7.8, 13.6};
}

void paintCartouche(QPainter& p, const QRectF& box, int suit)
{
    p.setPen(QPen(suitColours(suit).ink, 0.7));
    p.setBrush(QColor(0xff, 0xfe, 0xf8));
    p.drawRoundedRect(box, 1.6, 1.6);
}

}  // namespace

void paintFace(QPainter& p, const QRectF& rect, int card)
{
    const int suit = card / 10;
    const int rank = card % 10 + 1;
    const SuitColours& colours = suitColours(suit);
    const qreal scale = std::min(rect.width() / kCardW, rect.height() / kCardH);

    paintCardBody(p, rect, scale, paperBrush(rect));

    if (rank <= 7) {
        p.save();
        p.translate(rect.center());
        p.scale(scale, scale);
        p.translate(-kCardW / 2, -kCardH / 2);
        if (rank == 1)
            paintAceHalo(p, suit);
        const PipLayout layout = layoutFor(rank, suit);
        for (const Pip& pip : layout.pips)
            drawSymbol(p, suit, {pip.x, pip.y}, layout.height, pip.angle);
        p.restore();
    } else {
        const QRectF panel = rect.adjusted(3 * scale, 3 * scale, -3 * scale, -3 * scale);
        paintCourtPanel(p, panel, scale, suit);
        p.save();
        p.setClipRect(panel.adjusted(0.4 * scale, 0.4 * scale, -0.4 * scale, -0.4 * scale));
        const qreal figureScale = std::min(panel.width() / 100, (panel.height() - scale) / 150);
        p.translate(panel.center().x() - 50 * figureScale, panel.bottom() - 150 * figureScale - 0.8 * scale);
        p.scale(figureScale, figureScale);
        drawFigure(p, suit, rank);
        p.restore();
    }

    // the rank number, upright, in the top-left and bottom-right corners
    p.save();
    p.translate(rect.topLeft());
    p.scale(scale, scale);
    const QSizeF units = rect.size() / scale;
    const QRectF topLeft = numberBox(rank);
    const QRectF bottomRight = topLeft.translated(units.width() - topLeft.width() - 2 * topLeft.x(),
                                                  units.height() - topLeft.height() - 2 * topLeft.y());
    for (const QRectF& box : {topLeft, bottomRight}) {
        if (rank > 7)
            paintCartouche(p, box, suit);
        drawRankNumber(p, rank, box.topLeft() + QPointF(rank == 10 ? 1.1 : 1.5, 1.3), 11, colours.ink);
    }
    p.restore();
}

void paintBack(QPainter& p, const QRectF& rect)
{
    const qreal scale = std::min(rect.width() / kCardW, rect.height() / kCardH);
    paintCardBody(p, rect, scale, kPaper);

    const QRectF panel = rect.adjusted(2.6 * scale, 2.6 * scale, -2.6 * scale, -2.6 * scale);
    QRadialGradient red(panel.center(), panel.height() * 0.6);
    red.setColorAt(0, kBackRed.lighter(118));
    red.setColorAt(1, kBackRed.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRoundedRect(panel, 1.6 * scale, 1.6 * scale);

    p.save();
    p.setClipRect(panel);
    p.translate(panel.center());
    p.scale(scale, scale);
    // a lattice of fine gold lines with a bead in every diamond
    const qreal step = 5.2;
    QColor line = kBackGold;
    line.setAlphaF(0.55);
    p.setPen(QPen(line, 0.55));
    for (int i = -14; i <= 14; ++i) {
        const qreal x = i * step;
        p.drawLine(QPointF(x - 40, -40 * 1.25), QPointF(x + 40, 40 * 1.25));
        p.drawLine(QPointF(x + 40, -40 * 1.25), QPointF(x - 40, 40 * 1.25));
    }
    p.setPen(Qt::NoPen);
    QColor bead = kBackGold;
    bead.setAlphaF(0.8);
    p.setBrush(bead);
    for (int i = -10; i <= 10; ++i)
        for (int j = -12; j <= 12; ++j)
            if ((i + j) % 2 == 0)
                p.drawEllipse(QPointF(i * step / 2, j * step * 1.25 / 2 + step * 1.25 / 2), 0.55, 0.55);

    // central medallion with a gold rosette
    QPainterPath medal;
    medal.addEllipse(QPointF(), 9.5, 13.5);
    fillOutline(p, medal, kBackRed.darker(130), kBackGold, 1.1);
    QPainterPath inner;
    inner.addEllipse(QPointF(), 7.6, 11.6);
    fillOutline(p, inner, QColor(0xfb, 0xf1, 0xd8), kBackGold.darker(140), 0.6);
    const QPainterPath petal = path("M0 -2.2 C1.8 -3.6 1.8 -7 0 -9.2 C-1.8 -7 -1.8 -3.6 0 -2.2 Z");
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.scale(1, 1.25);
        p.rotate(45 * i);
        fillOutline(p, petal, i % 2 ? kBackGold : kBackRed, kBackRed.darker(150), 0.45);
        p.restore();
    }
    QPainterPath heart;
    heart.addEllipse(QPointF(), 2, 2);
    fillOutline(p, heart, kBackGold, kBackRed.darker(150), 0.45);
    p.restore();

    // a gold frame inside the paper border
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBackGold, std::max<qreal>(0.8, 0.7 * scale)));
    const qreal in = 1.1 * scale;
    p.drawRoundedRect(panel.adjusted(in, in, -in, -in), 1.2 * scale, 1.2 * scale);
}

void paintPile(QPainter& p, const QRectF& rect)
{
    // the back, lying: turned a quarter so its long side runs across
    p.save();
    p.translate(rect.topRight());
    p.rotate(90);
    paintBack(p, QRectF(0, 0, rect.height(), rect.width()));
    p.restore();
}

void paintDeck(QPainter& p, const QRectF& rect)
{
    // a stack of lying backs: the edges of the cards below show at the bottom
    const qreal scale = std::min(rect.width() / kCardH, rect.height() / kCardW);
    const int below = 4;
    const qreal step = std::max<qreal>(1, std::round(scale));
    const QRectF top = rect.adjusted(0, 0, -step, -below * step);
    const qreal edge = std::max<qreal>(1, std::round(scale * 0.7));
    for (int i = below; i >= 1; --i) {
        const QRectF r = top.translated(i * step / below, i * step).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
        // the bottom card has the dark edge; the ones above show as pale and shaded strips
        if (i == below)
            p.setPen(QPen(kCardEdge, edge));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(0xfc, 0xf8, 0xee) : QColor(0xb8, 0xaa, 0x94));
        p.drawRoundedRect(r, 3 * scale, 3 * scale);
    }
    paintPile(p, top);
}

}  // namespace rastel::ui::art
