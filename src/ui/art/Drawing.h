#pragma once
// Drawing routines behind Artwork: each paints one kind of picture with QPainter
// from vector paths. They are internal to the artwork module; the rest of the
// game asks Artwork for cached pixmaps instead.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace rastel::ui::art {

// The gold of coins, crowns and trimmings, and its outline.
inline const QColor kGold(0xf0, 0xb8, 0x2c);
inline const QColor kGoldLine(0x6e, 0x44, 0x02);

// A path written in the compact SVG path-data notation (M L H V C S Q T Z,
// absolute or relative), so shapes can be written as one readable string.
QPainterPath path(const char* data);

// Fills a shape and draws its outline with round joins.
void fillOutline(QPainter& p, const QPainterPath& shape, const QBrush& fill,
                 const QColor& line, qreal lineWidth);

// The colours of one suit: ink for its numbers and outlines, a pale tint for
// the court card panels, and the clothes of its figures.
struct SuitColours {
    QColor ink;
    QColor tint;
    QColor garment;
    QColor garmentDark;
    QColor trim;
};
const SuitColours& suitColours(int suit);

// Width of a suit symbol divided by its height.
qreal symbolAspect(int suit);

// One suit symbol (coin, sword, cup, club) centred on centre, height tall in
// the painter's units, turned by angle degrees. Big symbols get more ornament.
void drawSymbol(QPainter& p, int suit, QPointF centre, qreal height, qreal angle = 0);

// The rank number in a corner: top-left corner of the number at topLeft,
// digits height tall.
void drawRankNumber(QPainter& p, int rank, QPointF topLeft, qreal height, const QColor& ink);

// The court figure of a suit (rank 8 jack, 9 knight, 10 king) in a frame
// 100 wide and 150 tall.
void drawFigure(QPainter& p, int suit, int rank);

// Whole pictures, each filling rect (in device pixels).
void paintFace(QPainter& p, const QRectF& rect, int card);
void paintBack(QPainter& p, const QRectF& rect);
void paintDeck(QPainter& p, const QRectF& rect);
void paintPile(QPainter& p, const QRectF& rect);
void paintWindowIcon(QPainter& p, const QRectF& rect);
void paintNamesIcon(QPainter& p, const QRectF& rect);
void paintHandCursor(QPainter& p, const QRectF& rect);
void paintDeckCursor(QPainter& p, const QRectF& rect);

// Hot spots of the cursors, as fractions of the cursor's width and height.
QPointF handCursorHotSpot();
QPointF deckCursorHotSpot();

}  // namespace rastel::ui::art
