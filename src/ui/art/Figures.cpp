// The court figures: the jack (a standing youth), the knight (a rider on a
// horse) and the king (crowned, in an ermine-trimmed robe). Each holds the
// symbol of his suit and is dressed in the suit's colours.
//
// Drawn in a frame 100 wide and 150 tall with the ground at y = 143. The
// top-left and bottom-right corners are kept clear for the rank numbers.

#include "Drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <initializer_list>

namespace rastel::ui::art {

namespace {

const QColor kLine(0x3a, 0x24, 0x14);
const QColor kSkin(0xf6, 0xd2, 0xac);
const QColor kHair(0x7a, 0x44, 0x1a);
const QColor kShoe(0x4a, 0x2c, 0x16);
constexpr qreal kStroke = 2.0;

QBrush cloth(const QColor& c, qreal left, qreal right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, c.darker(125));
    g.setColorAt(0.4, c.lighter(125));
    g.setColorAt(1, c.darker(118));
    return g;
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath line;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            line.moveTo(pt);
        else
            line.lineTo(pt);
        first = false;
    }
    return line;
}

// An arm or a leg: a rounded band of the given width along the points.
void limb(QPainter& p, std::initializer_list<QPointF> points, qreal width, const QBrush& fill)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    fillOutline(p, stroker.createStroke(polyline(points)).simplified(), fill, kLine, kStroke);
}

void dot(QPainter& p, QPointF at, qreal r, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(at, r, r);
}

void hand(QPainter& p, QPointF at)
{
    QPainterPath h;
    h.addEllipse(at, 3.8, 3.6);
    fillOutline(p, h, kSkin, kLine, 1.6);
}

// The point of a symbol where a hand holds it, in the symbol's 100-unit frame.
QPointF gripPoint(int suit)
{
    switch (suit) {
    case 0: return {0, 40};
    case 1: return {0, 28};
    case 2: return {0, 16};
    default: return {0, 32};
    }
}

// How a figure holds his symbol: coins and cups small in a raised hand,
// swords and clubs long and upright.
struct Hold {
    QPointF hand;
    qreal height;
    qreal angle;
};

Hold holdFor(int suit, int rank)
{
    static const Hold holds[3][4] = {
        // jack: coins, swords, cups, clubs
        {{{79, 50}, 24, 0}, {{78, 76}, 82, 0}, {{79, 50}, 28, 0}, {{78, 76}, 58, 8}},
        // knight
        {{{78, 40}, 22, 0}, {{80, 50}, 60, 12}, {{78, 40}, 26, 0}, {{80, 50}, 46, 14}},
        // king
        {{{77, 74}, 24, 0}, {{77, 86}, 80, 0}, {{77, 74}, 28, 0}, {{77, 86}, 60, 6}},
    };
    return holds[rank - 8][suit];
}

// The symbol placed so that its grip lies in the hand.
void symbolAt(QPainter& p, int suit, const Hold& hold)
{
    p.save();
    p.translate(hold.hand);
    p.rotate(hold.angle);
    drawSymbol(p, suit, -gripPoint(suit) * hold.height / 100, hold.height);
    p.restore();
}

void holdSymbol(QPainter& p, int suit, const Hold& hold)
{
    symbolAt(p, suit, hold);
    hand(p, hold.hand);
}

void face(QPainter& p, QPointF c, qreal rx, qreal ry)
{
    QPainterPath head;
    head.addEllipse(c, rx, ry);
    fillOutline(p, head, kSkin, kLine, kStroke);
    dot(p, c + QPointF(-rx * 0.38, -ry * 0.05), 1.1, kLine);
    dot(p, c + QPointF(rx * 0.38, -ry * 0.05), 1.1, kLine);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xb8, 0x6a, 0x4a), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-rx * 0.25, ry * 0.5), c + QPointF(rx * 0.25, ry * 0.5));
    p.setPen(QPen(QColor(0xc8, 0x8a, 0x6a), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, ry * 0.05), c + QPointF(-0.8, ry * 0.3));
    // rosy cheeks
    QColor rose(0xf0, 0x8a, 0x7a);
    rose.setAlphaF(0.45);
    dot(p, c + QPointF(-rx * 0.55, ry * 0.3), rx * 0.2, rose);
    dot(p, c + QPointF(rx * 0.55, ry * 0.3), rx * 0.2, rose);
}

void drawJack(QPainter& p, int suit)
{
    const SuitColours& c = suitColours(suit);
    const bool longSymbol = suit == 1 || suit == 3;
    const Hold hold = holdFor(suit, 8);

    // legs in parti-coloured hose, and shoes
    fillOutline(p, path("M39 100 L48 100 L47.5 137 L38.5 137 Z"), cloth(c.garmentDark, 38, 48), kLine, kStroke);
    fillOutline(p, path("M52 100 L61 100 L61.5 137 L52.5 137 Z"), cloth(c.trim, 52, 62), kLine, kStroke);
    fillOutline(p, path("M38 135 C31 136 27 140 29 143 L47 143 L47.5 135 Z"), kShoe, kLine, kStroke);
    fillOutline(p, path("M52.5 135 L53 143 L71 143 C73 140 69 136 62 135 Z"), kShoe, kLine, kStroke);

    // the long symbol stands behind the arm that holds it
    if (longSymbol)
        symbolAt(p, suit, hold);

    // tunic with a hem band, belt and collar
    fillOutline(p,
                path("M35 45 C39 42 44 41 50 41 C56 41 61 42 65 45 L67 72 C70 82 74 94 75 104 "
                     "C66 108 34 108 25 104 C26 94 30 82 33 72 Z"),
                cloth(c.garment, 25, 75), kLine, kStroke);
    fillOutline(p, path("M25.5 103.5 C34 107.5 66 107.5 74.5 103.5 L73.5 98 C65 101.5 35 101.5 26.5 98 Z"),
                cloth(c.trim, 25, 75), kLine, 1.6);
    p.setPen(QPen(kLine, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(50, 77), QPointF(50, 100));
    fillOutline(p, path("M33 69 C41 72.5 59 72.5 67 69 L67.5 75.5 C59 79 41 79 32.5 75.5 Z"), kShoe, kLine, 1.4);
    fillOutline(p, path("M46.5 70.5 L53.5 70.5 L53.5 77.5 L46.5 77.5 Z"), kGold, kGoldLine, 1.4);
    for (int i = 0; i < 3; ++i)
        dot(p, QPointF(50, 50 + i * 6.5), 1.5, kGold);

    // hanging arm, hand on the hip
    limb(p, {{38, 48}, {31, 62}, {31, 76}}, 8.5, cloth(c.garment, 26, 36));
    hand(p, {31, 80});

    // neck, hair, face and a feathered beret
    fillOutline(p, path("M45.5 33 L54.5 33 L54.5 42 C52 44 48 44 45.5 42 Z"), kSkin, kLine, kStroke);
    fillOutline(p, path("M42 41 C45 46 55 46 58 41 L60 44 C55 50 45 50 40 44 Z"), cloth(c.trim, 40, 60), kLine, 1.6);
    fillOutline(p, path("M39.5 26 C38 18 43 13 50 13 C57 13 62 18 60.5 26 C61 32 60 36 57.5 38 L56 28 L44 28 L42.5 38 "
                        "C40 36 39 32 39.5 26 Z"),
                kHair, kLine, kStroke);
    face(p, {50, 27.5}, 8, 9.6);
    fillOutline(p, path("M60 14 C64 5 71 1 79 1.5 C74 5 68 10 63 16 Z"), QColor(0xfa, 0xf6, 0xee), kLine, 1.6);
    fillOutline(p, path("M38 20 C35 13 43 8.5 51 8.5 C59 8.5 66 12 63.5 19 C57 21.5 44 22 38 20 Z"),
                cloth(c.garmentDark, 38, 64), kLine, kStroke);
    fillOutline(p, path("M38.5 18 C45 20 57 20 63.5 17 L63.5 20 C57 22.5 44 23 38.5 21 Z"), cloth(c.trim, 38, 64),
                kLine, 1.2);

    // the arm that holds the symbol
    if (longSymbol) {
        limb(p, {{62, 48}, {71, 62}, {hold.hand.x() - 1, hold.hand.y() - 3}}, 8.5, cloth(c.garment, 62, 80));
        hand(p, hold.hand);
    } else {
        limb(p, {{62, 48}, {74, 64}, {hold.hand.x(), hold.hand.y() + 4}}, 8.5, cloth(c.garment, 62, 80));
        holdSymbol(p, suit, hold);
    }
}

void drawKnight(QPainter& p, int suit)
{
    const SuitColours& c = suitColours(suit);
    // a white horse for coins and cups, a bay for swords and clubs
    const bool bay = suit == 1 || suit == 3;
    const QColor coat = bay ? QColor(0xb8, 0x74, 0x3e) : QColor(0xfa, 0xf6, 0xee);
    const QColor coatShade = bay ? QColor(0x86, 0x4c, 0x22) : QColor(0xd4, 0xcc, 0xbe);
    const QColor mane = bay ? QColor(0x2e, 0x1c, 0x10) : QColor(0x9a, 0x8c, 0x78);
    const auto coatBrush = [&](qreal top, qreal bottom) {
        QLinearGradient g(0, top, 0, bottom);
        g.setColorAt(0, coat.lighter(106));
        g.setColorAt(1, coatShade);
        return QBrush(g);
    };

    // far legs, in shade
    limb(p, {{42, 104}, {40, 124}, {38, 138}}, 6.5, coatShade);
    limb(p, {{80, 104}, {84, 122}, {82, 138}}, 6.5, coatShade);
    fillOutline(p, path("M34.5 137 L41.5 137 L42 142.5 L34 142.5 Z"), kShoe, kLine, 1.4);
    fillOutline(p, path("M78.5 137 L85.5 137 L86 142.5 L78 142.5 Z"), kShoe, kLine, 1.4);

    // tail
    fillOutline(p, path("M88 88 C97 92 100 106 95 124 C93 126 90 124 91 120 C92 110 90 100 85 94 Z"), mane, kLine,
                kStroke);

    // body, neck and head in one outline
    fillOutline(p,
                path("M28 98 C26 90 26 85 27 80 C25 82 22 84 19 86 L13 88.5 C9 89.5 5.5 87.5 4.8 84 "
                     "C4.2 81 5.5 77.5 7.5 74 L16 56 C17.5 52.5 19.5 50 22 48.5 L22.5 42 L27.5 48 "
                     "C36 54 42 66 48 77 C58 80 72 79 84 81 C91 83 93 92 91 100 C90 106 86 110 80 111 "
                     "L38 111 C32 110 29 104 28 98 Z"),
                coatBrush(50, 112), kLine, kStroke);
    // mane along the crest, the far ear, eye and nostril
    fillOutline(p, path("M22 48 C32 53 41 65 47.5 77 C42 75 35 70 30 63 C27.5 58 25 54 22 48 Z"), mane, kLine, 1.6);
    fillOutline(p, path("M25.5 47.5 L29.5 42.5 L29 50 Z"), coat, kLine, 1.4);
    dot(p, {15.5, 62}, 1.6, kLine);
    dot(p, {8.5, 83}, 1.1, kLine);

    // near legs: a foreleg raised in a prance
    limb(p, {{33, 102}, {24, 114}, {27, 125}}, 7, coatBrush(100, 126));
    fillOutline(p, path("M23.5 124 L30.5 123 L31.5 128.5 L24.5 129.5 Z"), kShoe, kLine, 1.4);
    limb(p, {{73, 104}, {72, 123}, {70, 138}}, 7, coatBrush(104, 138));
    fillOutline(p, path("M66.5 137 L73.5 137 L74 142.5 L66 142.5 Z"), kShoe, kLine, 1.4);

    // bridle, breast collar and a saddle cloth in the suit's colours
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.garmentDark, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path("M19.5 53 L10 80 L20 85 M19.5 53 L25.5 61 L20 85"));
    p.setPen(QPen(c.garmentDark, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path("M47 84 C40 88 33 93 28.5 93"));
    fillOutline(p, path("M47 79 C55 81 66 81 74 80 L76 99 C69 103 61 104 55 104 C50 104 46 102 44 99 Z"),
                cloth(c.garment, 44, 76), kLine, kStroke);
    fillOutline(p, path("M44 99 C46 102 50 104 55 104 C61 104 69 103 76 99 L75.5 95 C69 99 61 100 55 100 "
                        "C50 100 46 98.5 44.5 95.5 Z"),
                cloth(c.trim, 44, 76), kLine, 1.4);

    const bool longSymbol = suit == 1 || suit == 3;
    const Hold hold = holdFor(suit, 9);

    // rider: leg, body, the rein arm, head with a plumed cap
    limb(p, {{60, 80}, {52, 93}, {55, 105}}, 8, cloth(c.garmentDark, 48, 62));
    fillOutline(p, path("M50.5 103 L59 103 C62 104 62 108.5 58.5 108.5 L50.5 108.5 Z"), kShoe, kLine, 1.4);
    fillOutline(p, path("M51 51 C54 48 62 48 65 51 L68 79 C62 82 54 82 49 79 Z"), cloth(c.garment, 49, 68), kLine,
                kStroke);
    fillOutline(p, path("M48.5 76 C55 79 62 79 68.5 76 L68.5 81 C62 84 55 84 48.5 81 Z"), kShoe, kLine, 1.4);
    limb(p, {{53, 54}, {47, 66}, {41, 72}}, 7.5, cloth(c.garment, 41, 56));
    p.setPen(QPen(kShoe, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path("M40 73 C32 77 24 80 14 82"));
    hand(p, {40, 73});
    fillOutline(p, path("M54.5 43 L61.5 43 L61.5 50 C59 52 57 52 54.5 50 Z"), kSkin, kLine, kStroke);
    face(p, {58, 37}, 7, 8.4);
    fillOutline(p, path("M65 27 C70 19 77 15 84 15 C79 19 74 24 68 30 Z"), cloth(c.trim, 65, 84), kLine, 1.4);
    fillOutline(p, path("M49 32 C48 24 53 20.5 58 20.5 C63 20.5 68 24 67 32 C62 30 54 30 49 32 Z"),
                cloth(c.garmentDark, 49, 67), kLine, kStroke);
    fillOutline(p, path("M47 32.5 C53 29.5 63 29.5 69 32.5 L68 35 C62 32.5 54 32.5 48 35 Z"), cloth(c.trim, 47, 69),
                kLine, 1.2);

    // the raised arm with the symbol
    if (longSymbol) {
        limb(p, {{63, 54}, {73, 60}, {hold.hand.x(), hold.hand.y() + 3}}, 7.5, cloth(c.garment, 63, 82));
        holdSymbol(p, suit, hold);
    } else {
        limb(p, {{63, 54}, {74, 56}, {hold.hand.x(), hold.hand.y() + 4}}, 7.5, cloth(c.garment, 63, 82));
        holdSymbol(p, suit, hold);
    }
}

void drawKing(QPainter& p, int suit)
{
    const SuitColours& c = suitColours(suit);
    const bool longSymbol = suit == 1 || suit == 3;
    const Hold hold = holdFor(suit, 10);

    if (longSymbol)
        symbolAt(p, suit, hold);

    // the robe, falling to the ground, with an embroidered front
    fillOutline(p, path("M41 139 L41 143 L49 143 L49 139 Z M51 139 L51 143 L59 143 L59 139 Z"), kShoe, kLine, 1.4);
    fillOutline(p,
                path("M36 48 C42 45 58 45 64 48 C70 52 72 58 72 66 L78 137 C66 142 34 142 22 137 L28 66 "
                     "C28 58 30 52 36 48 Z"),
                cloth(c.garment, 22, 78), kLine, kStroke);
    fillOutline(p, path("M45 66 L55 66 L60 140.5 C54 141.5 46 141.5 40 140.5 Z"), cloth(c.trim, 40, 60), kLine, 1.6);
    p.setPen(QPen(c.garmentDark, 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        const qreal y = 78 + i * 13;
        p.drawLine(QPointF(46.5 - i * 0.6, y), QPointF(53.5 + i * 0.6, y));
    }
    fillOutline(p, path("M22.5 134 C34 139 66 139 77.5 134 L78 137 C66 142 34 142 22 137 Z"), kGold, kGoldLine, 1.2);

    // ermine cape over the shoulders
    fillOutline(p,
                path("M32 51 C38 59 62 59 68 51 C71 56 72 62 71 67 C62 74 38 74 29 67 C28 62 29 56 32 51 Z"),
                QColor(0xfc, 0xfa, 0xf4), kLine, kStroke);
    for (const QPointF& at : {QPointF(34, 62), QPointF(42, 67), QPointF(50, 68.5), QPointF(58, 67),
                              QPointF(66, 62), QPointF(38, 57.5), QPointF(62, 57.5)}) {
        dot(p, at, 1.2, kLine);
        p.setPen(QPen(kLine, 0.9));
        p.drawLine(at, at + QPointF(0, 2.6));
    }

    // the hand resting at the belt
    limb(p, {{34, 60}, {30, 74}, {40, 86}}, 8.5, cloth(c.garment, 28, 42));
    hand(p, {42, 87});

    // head: hair, face, a full beard and the crown
    fillOutline(p, path("M40 26 C40 18 45 15 50 15 C55 15 60 18 60 26 L61 40 L39 40 Z"), QColor(0x9a, 0x8a, 0x7a),
                kLine, kStroke);
    face(p, {50, 31}, 8.4, 10);
    fillOutline(p,
                path("M41.5 31 C41 42 45 50 50 52 C55 50 59 42 58.5 31 C57 37 54 39.5 50 39.5 C46 39.5 43 37 41.5 31 Z"),
                QColor(0xec, 0xe6, 0xda), kLine, 1.6);
    fillOutline(p, path("M44.5 36.5 C47 34.5 53 34.5 55.5 36.5 C53 37.5 47 37.5 44.5 36.5 Z"),
                QColor(0xec, 0xe6, 0xda), kLine, 1.2);
    QLinearGradient gold(38, 0, 62, 0);
    gold.setColorAt(0, QColor(0xc4, 0x82, 0x10));
    gold.setColorAt(0.4, QColor(0xff, 0xe8, 0x8a));
    gold.setColorAt(1, QColor(0xc4, 0x82, 0x10));
    fillOutline(p, path("M38 23.5 L37 8 L43.5 15 L46.5 4 L50 13 L53.5 4 L56.5 15 L63 8 L62 23.5 Z"), gold, kGoldLine,
                1.8);
    fillOutline(p, path("M37.5 18 L62.5 18 L62 24 L38 24 Z"), gold, kGoldLine, 1.6);
    dot(p, {50, 21}, 1.8, QColor(0xc0, 0x18, 0x20));
    dot(p, {43, 21}, 1.4, QColor(0x24, 0x58, 0xc0));
    dot(p, {57, 21}, 1.4, QColor(0x24, 0x58, 0xc0));
    for (const QPointF& at : {QPointF(37, 7.5), QPointF(46.5, 3.5), QPointF(53.5, 3.5), QPointF(63, 7.5)})
        dot(p, at, 1.5, kGold.darker(115));

    // the arm that holds the symbol
    if (longSymbol) {
        limb(p, {{66, 58}, {73, 72}, {hold.hand.x() - 1, hold.hand.y() - 3}}, 8.5, cloth(c.garment, 62, 80));
        hand(p, hold.hand);
    } else {
        limb(p, {{66, 58}, {74, 70}, {hold.hand.x(), hold.hand.y() + 4}}, 8.5, cloth(c.garment, 62, 80));
        holdSymbol(p, suit, hold);
    }
}

}  // namespace

void drawFigure(QPainter& p, int suit, int rank)
{
    switch (rank) {
    case 8: drawJack(p, suit); break;
    case 9: drawKnight(p, suit); break;
    default: drawKing(p, suit); break;
    }
}

}  // namespace rastel::ui::art
