// Shapes written as SVG path data, and the common fill-and-outline stroke.

#include "Drawing.h"

#include <QPainter>

#include <cctype>
#include <cstdlib>

namespace rastel::ui::art {

namespace {

// Reads SVG-style path data from a NUL-terminated string by moving one pointer forward. Nothing
// rewinds at_, so each reader gives a single pass over its data.
class PathReader {
public:
    explicit PathReader(const char* data) : at_(data) {}

    // Lower-case commands add their coordinates to the pen. The pen starts at the origin, so a
    // leading "m" reads the same as "M".
    QPainterPath read()
    {
        QPainterPath shape;
        char command = 0;
        QPointF pen, start, lastControl;
        char lastCommand = 0;
        for (;;) {
            skipSpace();
            if (*at_ == 0)
                break;
            // A letter switches the command. Numbers with no letter before them repeat the current
            // one, so "L1 2 3 4" draws two lines.
            if (std::isalpha(static_cast<unsigned char>(*at_)))
                command = *at_++;
            const bool relative = std::islower(static_cast<unsigned char>(command));
            const QPointF base = relative ? pen : QPointF();
            // The upper-case letter selects the case below. It is stored as lastCommand, which S
            // and T check before reflecting the previous control point.
            const char executed = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
            switch (executed) {
            case 'M':
                pen = base + point();
                start = pen;
                shape.moveTo(pen);
                command = relative ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L':
                pen = base + point();
                shape.lineTo(pen);
                break;
            case 'H':
                pen.setX((relative ? pen.x() : 0) + number());
                shape.lineTo(pen);
                break;
            case 'V':
                pen.setY((relative ? pen.y() : 0) + number());
                shape.lineTo(pen);
                break;
            case 'C': {
                const QPointF c1 = base + point();
                const QPointF c2 = base + point();
                pen = base + point();
                shape.cubicTo(c1, c2, pen);
                lastControl = c2;
                break;
            }
            case 'S': {
                // The first control point is the last one mirrored through the pen: pen (10,0) and
                // last control (8,2) give (12,-2). After any command other than C or S it is the
                // pen itself.
                const QPointF c1 = (lastCommand == 'C' || lastCommand == 'S') ? 2 * pen - lastControl : pen;
                const QPointF c2 = base + point();
                pen = base + point();
                shape.cubicTo(c1, c2, pen);
                lastControl = c2;
                break;
            }
            case 'Q': {
                const QPointF c = base + point();
                pen = base + point();
                shape.quadTo(c, pen);
                lastControl = c;
                break;
            }
            case 'T': {
                const QPointF c = (lastCommand == 'Q' || lastCommand == 'T') ? 2 * pen - lastControl : pen;
                pen = base + point();
                shape.quadTo(c, pen);
                lastControl = c;
                break;
            }
            case 'Z':
                shape.closeSubpath();
                // The pen returns to the subpath start, so relative coordinates that follow count
                // from there.
                pen = start;
                break;
            // Parsing stops at an unknown letter, or at numbers before any letter while command is
            // still 0. The shape built so far is returned.
            default:
                Q_ASSERT_X(false, "art::path", "unknown path command");
                return shape;
            }
            lastCommand = executed;
        }
        return shape;
    }

private:
    void skipSpace()
    {
        while (*at_ == ' ' || *at_ == ',' || *at_ == '\n' || *at_ == '\t')
            ++at_;
    }
    // strtod takes the sign, decimals and exponent and stops at the next space, comma or letter,
    // so "-13C7" yields -13 and leaves the C for read().
    qreal number()
    {
        skipSpace();
        char* end = nullptr;
        const double value = std::strtod(at_, &end);
        Q_ASSERT_X(end != at_, "art::path", "number expected");
        at_ = end;
        return value;
    }
    // x is read in its own statement first, so the two numbers are always taken in x-then-y order.
    QPointF point()
    {
        const qreal x = number();
        return {x, number()};
    }

    const char* at_;
};

}  // namespace

QPainterPath path(const char* data)
{
    return PathReader(data).read();
}

// The brush and pen stay set on the painter afterwards, so later plain drawing inherits them. A
// lineWidth of zero or less fills without any outline.
void fillOutline(QPainter& p, const QPainterPath& shape, const QBrush& fill,
                 const QColor& line, qreal lineWidth)
{
    p.setBrush(fill);
    if (lineWidth > 0)
        p.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(shape);
}

}  // namespace rastel::ui::art
