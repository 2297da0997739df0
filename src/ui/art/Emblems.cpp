// The window icons and the mouse cursors.

#include "Drawing.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace rastel::ui::art {

namespace {

constexpr qreal kCardAspect = 41.0 / 65.0;

// The largest square centred in rect.
QRectF square(const QRectF& rect)
{
    const qreal side = std::min(rect.width(), rect.height());
    return {rect.center().x() - side / 2, rect.center().y() - side / 2, side, side};
}

// A card of the given height, centred on centre and tilted by angle degrees.
template <typename Paint>
void tiltedCard(QPainter& p, QPointF centre, qreal height, qreal angle, Paint paint)
{
    const qreal width = std::round(height * kCardAspect);
    p.save();
    p.translate(centre);
    p.rotate(angle);
    paint(p, QRectF(-width / 2, -height / 2, width, std::round(height)));
    p.restore();
}

// A pointing hand in a 32 by 32 frame, the tip of the index finger at (10.5, 1).
QPainterPath pointingHand()
{
    QPainterPath hand;
    hand.addRoundedRect(QRectF(8, 1, 5.2, 17), 2.6, 2.6);           // index finger
    hand.addRoundedRect(QRectF(12.4, 9.6, 4.8, 10), 2.4, 2.4);      // middle finger, folded
    hand.addRoundedRect(QRectF(16.6, 10.6, 4.6, 9.4), 2.3, 2.3);    // ring finger
    hand.addRoundedRect(QRectF(20.6, 12, 4.4, 8.4), 2.2, 2.2);      // little finger
    hand.addRoundedRect(QRectF(8, 14, 17, 12.5), 4.5, 4.5);         // palm
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2.4, -8, 4.8, 11), 2.4, 2.4);
    hand.addPath(QTransform().translate(8.6, 19).rotate(-48).map(thumb));
    hand.setFillRule(Qt::WindingFill);
    return hand.simplified();
}

void paintHand(QPainter& p)
{
    const QColor line(0x20, 0x16, 0x10);
    QLinearGradient glove(6, 0, 26, 0);
    glove.setColorAt(0, QColor(0xff, 0xff, 0xff));
    glove.setColorAt(1, QColor(0xe6, 0xe0, 0xd4));
    // cuff in the gold and red of the court figures
    fillOutline(p, path("M9.5 25 L24.5 25 L25 31 L9 31 Z"), QColor(0xc4, 0x24, 0x22), line, 1.2);
    fillOutline(p, path("M9 24 L25 24 L25 26.6 L9 26.6 Z"), QColor(0xf0, 0xb8, 0x2c), line, 1.0);
    fillOutline(p, pointingHand(), glove, line, 1.3);
    p.setPen(QPen(line, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13.2, 11), QPointF(13.2, 17));
    p.drawLine(QPointF(17.3, 12), QPointF(17.3, 18.4));
    p.drawLine(QPointF(21.2, 13.4), QPointF(21.2, 19));
    fillOutline(p, path("M9 24 L25 24 L25 26.6 L9 26.6 Z"), QColor(0xf0, 0xb8, 0x2c), line, 1.0);
}

}  // namespace

void paintWindowIcon(QPainter& p, const QRectF& rect)
{
    const QRectF box = square(rect);
    const qreal h = box.height() * 0.86;
    const QPointF c = box.center();
    tiltedCard(p, c + QPointF(-box.width() * 0.13, 0), h, -14, paintBack);
    tiltedCard(p, c + QPointF(box.width() * 0.13, box.height() * 0.02), h, 12,
               [](QPainter& q, const QRectF& r) { paintFace(q, r, 0); });
}

void paintNamesIcon(QPainter& p, const QRectF& rect)
{
    const QRectF box = square(rect);
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 32, box.height() / 32);
    const QColor line(0x3a, 0x24, 0x14);
    // a name card with lines of writing
    QLinearGradient paper(0, 4, 0, 28);
    paper.setColorAt(0, QColor(0xff, 0xfb, 0xee));
    paper.setColorAt(1, QColor(0xf0, 0xe2, 0xc2));
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(1.2, 7, 24.5, 23), 2.4, 2.4);
    fillOutline(p, sheet, paper, line, 1.3);
    p.setPen(QPen(QColor(0x96, 0x1c, 0x26), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 12.5), QPointF(15.5, 12.5));
    p.setPen(QPen(QColor(0x2a, 0x3a, 0x7a), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path("M5 18.5 C6.5 16.5 7.5 20.5 9 18.5 C10.5 16.5 11.5 20.5 13 18.5 C14.5 16.5 15.5 20.5 17 18.5"));
    p.drawPath(path("M5 24.5 C6.5 22.5 7.5 26.5 9 24.5 C10.5 22.5 11.5 26.5 13 24.5"));
    // a quill pen writing: the feather with a notch in its vane, and the nib
    fillOutline(p,
                path("M12.8 26.6 C15 19 21.5 9 31 1 C31 5.5 29.8 9 27.6 12 L25 12.4 L26.4 13.8 "
                     "C23.5 18 20 21.8 16 25 Z"),
                QColor(0xfc, 0xfc, 0xf8), line, 1.1);
    p.setPen(QPen(line, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.2, 25.4), QPointF(29.5, 3.5));
    fillOutline(p, path("M12.8 26.6 L15.6 24 L16.4 25.4 L11.8 28.2 Z"), QColor(0x30, 0x2a, 0x40), line, 0.9);
    p.restore();
}

void paintHandCursor(QPainter& p, const QRectF& rect)
{
    const QRectF box = square(rect);
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 32, box.height() / 32);
    paintHand(p);
    p.restore();
}

void paintDeckCursor(QPainter& p, const QRectF& rect)
{
    // the pointing hand with a card it is about to take
    const QRectF box = square(rect);
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 32, box.height() / 32);
    p.save();
    p.translate(22, 12);
    p.rotate(20);
    paintBack(p, QRectF(-5.5, -9, 11, 18));
    p.restore();
    paintHand(p);
    p.restore();
}

QPointF handCursorHotSpot()
{
    return {10.6 / 32, 1.5 / 32};
}

QPointF deckCursorHotSpot()
{
    return handCursorHotSpot();
}

}  // namespace rastel::ui::art
