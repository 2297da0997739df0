// The four Italian suit symbols and the rank numbers.
//
// Each symbol is drawn in a frame 100 units tall centred on the origin, then
// scaled to the size asked for. Coins are gold discs, swords blue blades with a
// gold hilt, cups red chalices with gold, clubs knotty brown cudgels with a leaf.

#include "Drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace rastel::ui::art {

namespace {

// Highlight and shadow tones shared by goldBrush and the coin face.
const QColor kGoldLight(0xff, 0xf0, 0x9c);
const QColor kGoldDeep(0xc4, 0x82, 0x10);
// Outline for the coin's central jewel and for the cup's bowl.
const QColor kRubyLine(0x5c, 0x0c, 0x10);

// Device pixels covered by one painter unit: decides how much ornament shows.
qreal deviceScale(const QPainter& p)
{
    const QTransform t = p.transform();
    // The square root of the absolute determinant is the mean linear scale, and rotation leaves it
    // unchanged. A painter scaled 0.4 on both axes has determinant 0.16 and gives 0.4.
    return std::sqrt(std::abs(t.determinant()));
}

// Builds a horizontal gradient from left to right in the painter's current units. It is dark at
// both ends, with the lightest stop at 0.35, left of centre. It is returned as a QBrush.
QBrush goldBrush(qreal left, qreal right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, kGoldDeep);
    g.setColorAt(0.35, kGoldLight);
    g.setColorAt(0.6, kGold);
    g.setColorAt(1, kGoldDeep);
    return g;
}

// pixels is the symbol's height in device pixels. Below 16 only the disc, the inner ring and the
// centre jewel are drawn. From 40 up the rim carries 24 beads instead of 16.
void drawCoin(QPainter& p, qreal pixels)
{
    // The gradient centre sits up and left of the disc centre, and its radius of 62 reaches past
    // the disc edge at 47.
    QRadialGradient face(QPointF(-14, -16), 62);
    face.setColorAt(0, kGoldLight);
    face.setColorAt(0.5, kGold);
    face.setColorAt(1, kGoldDeep);
    QPainterPath disc;
    disc.addEllipse(QPointF(), 47, 47);
    fillOutline(p, disc, face, kGoldLine, 5);

    // The inner ring is stroke only. Clearing the brush stops drawEllipse from filling over the
    // face with the brush that fillOutline left set.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xa8, 0x6a, 0x08), 3.2));
    p.drawEllipse(QPointF(), 35, 35);

    if (pixels >= 16) {
        // beaded rim between the two rings
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xb8, 0x78, 0x10));
        const int beads = pixels >= 40 ? 24 : 16;
        for (int i = 0; i < beads; ++i) {
            const qreal a = 2 * M_PI * i / beads;
            // Beads sit on radius 41, between the inner ring at 35 and the disc edge at 47.
            p.drawEllipse(QPointF(41 * std::cos(a), 41 * std::sin(a)), 2.4, 2.4);
        }
        // eight-petal rosette
        QPainterPath petal = path("M0 -13 C7 -18 7 -29 0 -33 C-7 -29 -7 -18 0 -13 Z");
        // The petal points straight up from y -13 to -33. Turning it by 22.5 + 45i places the
        // eight petals between the compass directions.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.rotate(45 * i + 22.5);
            fillOutline(p, petal, QColor(0xe6, 0x9a, 0x1c), kGoldLine, 2.2);
            p.restore();
        }
    }
    // The centre disc is drawn last. Its radius of 12 plus half of its 3-wide outline reaches
    // 13.5, covering the petals' inner tips at 13.
    QPainterPath heart;
    heart.addEllipse(QPointF(), 12, 12);
    QRadialGradient ruby(QPointF(-4, -4), 16);
    ruby.setColorAt(0, QColor(0xff, 0x7a, 0x6a));
    ruby.setColorAt(1, QColor(0xb0, 0x16, 0x1c));
    fillOutline(p, heart, ruby, kRubyLine, 3);
}

// Parts are drawn back to front. The guard (y 12 to 19) covers the blade's base at 13 and the
// grip's top at 19.
void drawSword(QPainter& p, qreal pixels)
{
    // blade, point up
    const QPainterPath blade = path("M-8.5 13 L-8.5 -30 C-8.5 -38 -4.5 -44 0 -50 C4.5 -44 8.5 -38 8.5 -30 L8.5 13 Z");
    QLinearGradient steel(-8.5, 0, 8.5, 0);
    steel.setColorAt(0, QColor(0x5a, 0x8e, 0xe0));
    steel.setColorAt(0.45, QColor(0xe4, 0xf0, 0xff));
    steel.setColorAt(0.55, QColor(0x9c, 0xc2, 0xf4));
    steel.setColorAt(1, QColor(0x2a, 0x5c, 0xb8));
    fillOutline(p, blade, steel, QColor(0x14, 0x2c, 0x5c), 3.4);
    // A centre line down the blade, shown only from 24 device pixels up.
    if (pixels >= 24) {
        p.setPen(QPen(QColor(0x3a, 0x6a, 0xc0), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 10), QPointF(0, -40));
    }
    // grip wound in red leather
    const QPainterPath grip = path("M-4.2 19 L4.2 19 L4.2 38 L-4.2 38 Z");
    fillOutline(p, grip, QColor(0xa8, 0x24, 0x1c), QColor(0x4a, 0x0c, 0x08), 2.6);
    if (pixels >= 30) {
        p.setPen(QPen(QColor(0x5a, 0x10, 0x0c), 1.4));
        // Wrapping lines at y 23, 27.5, 32 and 36.5, each rising 2 units to the right.
        for (qreal y = 23; y < 37; y += 4.5)
            p.drawLine(QPointF(-4, y), QPointF(4, y - 2));
    }
    // cross guard with curled quillons, and the pommel
    const QPainterPath guard = path(
        "M-17 12 C-19 12 -20 15 -18 17 C-16 19 -12 19 -8 19 L8 19 C12 19 16 19 18 17 "
        "C20 15 19 12 17 12 C14 13 10 13 0 13 C-10 13 -14 13 -17 12 Z");
    fillOutline(p, guard, goldBrush(-18, 18), kGoldLine, 2.6);
    QPainterPath pommel;
    // The pommel reaches up to 43.5 - 6.2 = 37.3, overlapping the grip's bottom edge at 38 so no
    // gap shows.
    pommel.addEllipse(QPointF(0, 43.5), 6.2, 6.2);
    fillOutline(p, pommel, goldBrush(-6, 6), kGoldLine, 2.6);
}

// Bowl, band and jewels, rim, then stem and foot. The foot starts at y 27 and is drawn after the
// stem, which ends at 28, so it covers the stem's lower end.
void drawCup(QPainter& p, qreal pixels)
{
    const QColor wine(0xc4, 0x1e, 0x26);
    // bowl
    const QPainterPath bowl = path("M-36 -40 L36 -40 C36 -14 24 2 0 4 C-24 2 -36 -14 -36 -40 Z");
    QLinearGradient red(-36, 0, 36, 0);
    red.setColorAt(0, QColor(0x9a, 0x10, 0x18));
    red.setColorAt(0.35, QColor(0xf0, 0x5a, 0x52));
    red.setColorAt(0.6, wine);
    red.setColorAt(1, QColor(0x80, 0x0c, 0x12));
    fillOutline(p, bowl, red, kRubyLine, 3.4);
    // gold band round the bowl
    const QPainterPath band = path("M-34.5 -22 C-20 -17 20 -17 34.5 -22 L33 -14 C20 -9 -20 -9 -33 -14 Z");
    fillOutline(p, band, goldBrush(-35, 35), kGoldLine, 2.2);
    if (pixels >= 24) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2a, 0x5c, 0xb8));
        // Five jewels sit at x -25, -12.5, 0, 12.5 and 25. Their y is -14.3 at the ends, -14.9
        // next and -16.3 at the centre, following the band's upward curve.
        for (int i = -2; i <= 2; ++i)
            p.drawEllipse(QPointF(i * 12.5, -15.5 + std::abs(i) * 0.6 - (i == 0 ? 0.8 : 0)), 2.6, 2.4);
    }
    // rim
    const QPainterPath rim = path("M-39 -47 L39 -47 L37 -39 L-37 -39 Z");
    fillOutline(p, rim, goldBrush(-39, 39), kGoldLine, 2.6);
    // stem with a knot, and the foot
    const QPainterPath stem = path(
        "M-5 3 L5 3 L5 10 C11 11 12 19 5 20 L5 28 L-5 28 L-5 20 C-12 19 -11 11 -5 10 Z");
    fillOutline(p, stem, goldBrush(-12, 12), kGoldLine, 2.4);
    const QPainterPath foot = path("M-6 27 L6 27 C9 36 22 38 30 44 L30 49 L-30 49 L-30 44 C-22 38 -9 36 -6 27 Z");
    fillOutline(p, foot, goldBrush(-30, 30), kGoldLine, 2.6);
    if (pixels >= 24) {
        p.setPen(QPen(kGoldLine, 1.6));
        p.drawLine(QPointF(-29, 44.5), QPointF(29, 44.5));
    }
}

void drawClub(QPainter& p, qreal pixels)
{
    const QColor bark(0x3c, 0x22, 0x0c);
    // the cudgel, thick end up, narrowing to the handle
    const QPainterPath wood = path(
        "M-13 -42 C-13 -48 13 -48 13 -42 C12 -20 9 10 7 44 C7 49 -7 49 -7 44 "
        "C-9 10 -12 -20 -13 -42 Z");
    QLinearGradient grain(-13, 0, 13, 0);
    grain.setColorAt(0, QColor(0x6a, 0x3a, 0x14));
    grain.setColorAt(0.38, QColor(0xd0, 0x94, 0x52));
    grain.setColorAt(0.62, QColor(0xa8, 0x6a, 0x30));
    grain.setColorAt(1, QColor(0x58, 0x2e, 0x0e));
    // stubs of lopped branches
    const QPainterPath stubs = path(
        "M-11 -30 L-19 -34 C-22 -31 -21 -26 -18 -25 L-11 -23 Z "
        "M9 -10 L17 -14 C20 -11 20 -6 16 -5 L9 -3 Z "
        "M-8 14 L-15 11 C-18 14 -17 19 -14 20 L-8 21 Z");
    // The stubs are filled before the wood, so the trunk covers their inner ends and only the
    // protruding parts show.
    fillOutline(p, stubs, QColor(0x8a, 0x52, 0x20), bark, 3);
    fillOutline(p, wood, grain, bark, 3.4);
    // cut ends of the stubs and the top
    p.setPen(QPen(bark, 1.8));
    p.setBrush(QColor(0xe8, 0xc4, 0x8a));
    p.drawEllipse(QPointF(-19.5, -29.5), 2.4, 4.4);
    p.drawEllipse(QPointF(18.5, -9.5), 2.4, 4.4);
    p.drawEllipse(QPointF(-15.5, 15.5), 2.2, 4.2);
    p.drawEllipse(QPointF(0, -44.5), 12, 3.4);
    // Grain lines along the trunk appear only from 30 device pixels up.
    if (pixels >= 30) {
        p.setPen(QPen(QColor(0x5a, 0x32, 0x10), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-3, -34), QPointF(-2, -16));
        p.drawLine(QPointF(3, 0), QPointF(2.5, 20));
        p.drawLine(QPointF(-1.5, 26), QPointF(-1, 38));
    }
    // a fresh leaf sprouting near the top
    const QPainterPath leaf = path("M11 -30 C18 -40 28 -40 33 -38 C29 -30 20 -25 11 -30 Z");
    fillOutline(p, leaf, QColor(0x4c, 0xa8, 0x3c), QColor(0x1a, 0x4a, 0x14), 2.4);
    if (pixels >= 24) {
        p.setPen(QPen(QColor(0x1a, 0x4a, 0x14), 1.4));
        p.setBrush(Qt::NoBrush);
        // The vein is an open path, and clearing the brush keeps it from being filled as if
        // closed.
        p.drawPath(path("M12 -30 C19 -34 25 -36 31 -37.5"));
    }
}

// Rank digits as strokes in a box 6 wide and 10 tall.
QPainterPath digitStroke(int d)
{
    // Every case returns strokes for a pen, not a filled outline. Any value outside 0 to 9 yields
    // an empty path that draws nothing; digitValue gives -1 for a minus sign, for example.
    switch (d) {
    case 0: {
        QPainterPath o;
        o.addEllipse(QPointF(3, 5), 2.15, 4.1);
        return o;
    }
    case 1:
        return path("M1.1 2.7 L3.1 0.9 L3.1 9.1 M1.2 9.1 L5 9.1");
    case 2:
        return path("M0.9 2.9 C0.9 1.7 1.8 0.9 3 0.9 C4.2 0.9 5.1 1.7 5.1 2.9 C5.1 5 1 6.6 0.9 9.1 L5.3 9.1");
    case 3:
        return path("M0.9 2 C1.3 1.3 2 0.9 3 0.9 C4.3 0.9 5 1.7 5 2.8 C5 4 4 4.8 2.5 4.8 "
                    "C4.2 4.8 5.2 5.7 5.2 7 C5.2 8.3 4.2 9.1 2.9 9.1 C2 9.1 1.2 8.7 0.8 7.9");
    case 4:
        return path("M4.1 9.1 L4.1 0.9 L0.7 6.6 L5.5 6.6");
    case 5:
        return path("M5 0.9 L1.5 0.9 L1.1 4.6 C1.7 4.1 2.4 3.9 3.1 3.9 C4.4 3.9 5.2 4.9 5.2 6.4 "
                    "C5.2 8 4.2 9.1 2.9 9.1 C2 9.1 1.3 8.7 0.8 8");
    case 6:
        return path("M4.8 1.5 C4.4 1.1 3.8 0.9 3.1 0.9 C1.8 0.9 0.9 2.6 0.9 5.3 C0.9 7.7 1.8 9.1 3 9.1 "
                    "C4.3 9.1 5.1 8 5.1 6.6 C5.1 5.2 4.3 4.2 3 4.2 C2 4.2 1.2 4.9 0.95 5.8");
    case 7:
        return path("M0.8 0.9 L5.2 0.9 C3.8 3 2.8 5.8 2.5 9.1");
    case 8: {
        QPainterPath e;
        e.addEllipse(QPointF(3, 2.85), 1.85, 1.95);
        e.addEllipse(QPointF(3, 6.85), 2.15, 2.25);
        return e;
    }
    case 9:
        // Nine is six turned half round inside the box. The transform maps (x, y) to (6 - x, 10 -
        // y), so six's start at (4.8, 1.5) lands at (1.2, 8.5).
        return QTransform(-1, 0, 0, -1, 6, 10).map(digitStroke(6));
    default:
        return {};
    }
}

qreal digitAdvance(int d)
{
    return d == 1 ? 5.2 : 6.6;
}

}  // namespace

// suit & 3 keeps the index among the four entries: 5 picks entry 1 and -1 picks entry 3. The table
// is built on the first call and returned by reference.
const SuitColours& suitColours(int suit)
{
    static const std::array<SuitColours, 4> colours{{
        // coins: gold and amber, with red
        {QColor(0x8a, 0x4e, 0x00), QColor(0xff, 0xf4, 0xcc), QColor(0xe8, 0xa8, 0x24),
         QColor(0xa8, 0x6a, 0x08), QColor(0xb8, 0x24, 0x1c)},
        // swords: blue, with silver
        {QColor(0x10, 0x3a, 0x8a), QColor(0xe2, 0xec, 0xfc), QColor(0x2e, 0x62, 0xc4),
         QColor(0x18, 0x3c, 0x86), QColor(0xe0, 0xe6, 0xf0)},
        // cups: red, with gold
        {QColor(0xa8, 0x10, 0x1c), QColor(0xfc, 0xe4, 0xe2), QColor(0xcc, 0x26, 0x2c),
         QColor(0x8a, 0x12, 0x1a), QColor(0xf0, 0xb8, 0x2c)},
        // clubs: green, with brown
        {QColor(0x1e, 0x5e, 0x1a), QColor(0xe6, 0xf4, 0xdc), QColor(0x3a, 0x8c, 0x34),
         QColor(0x22, 0x5e, 0x1e), QColor(0x9a, 0x5c, 0x26)},
    }};
    return colours[static_cast<std::size_t>(suit & 3)];
}

// Suit 0 gives 1.0 and suit 2 gives 0.8. Every other value, including 1 and 3, gives 0.4.
qreal symbolAspect(int suit)
{
    switch (suit) {
    case 0: return 1.0;
    case 2: return 0.8;
    default: return 0.4;
    }
}

// The painter is translated, then rotated, then scaled, so the symbol turns about its centre and
// the 100-unit frame becomes height units. pixels then equals the drawn height in device pixels:
// height 40 on an unscaled painter gives 40. Suits other than 0 to 2 draw a club. restore undoes
// the transforms and the pen and brush changes.
void drawSymbol(QPainter& p, int suit, QPointF centre, qreal height, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.scale(height / 100, height / 100);
    const qreal pixels = 100 * deviceScale(p);
    switch (suit) {
    case 0: drawCoin(p, pixels); break;
    case 1: drawSword(p, pixels); break;
    case 2: drawCup(p, pixels); break;
    default: drawClub(p, pixels); break;
    }
    p.restore();
}

// Scales the 10-unit digit box to height and draws each decimal digit of rank from left to right.
// The 1.75-unit pen is scaled with the box, so strokes thicken as height grows.
void drawRankNumber(QPainter& p, int rank, QPointF topLeft, qreal height, const QColor& ink)
{
    p.save();
    p.translate(topLeft);
    const qreal scale = height / 10;
    p.scale(scale, scale);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.75, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QString text = QString::number(rank);
    qreal x = 0;
    for (QChar c : text) {
        const int d = c.digitValue();
        // narrow the gap inside "10" so it stays in the corner
        p.drawPath(digitStroke(d).translated(x - (d == 1 ? 0.6 : 0), 0));
        // The step after a 1 is 5.2 - 1.2 = 4.0, and 6.6 after other digits. For rank 10 the 1 is
        // drawn at x -0.6 and the 0 at x 4.0.
        x += digitAdvance(d) - (d == 1 ? 1.2 : 0);
    }
    p.restore();
}

}  // namespace rastel::ui::art
