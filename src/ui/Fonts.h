#pragma once
// The fonts of the windows, by family, size in points and weight.

#include <QFont>

namespace rastel::ui {

inline QFont fontOf(const char* family, qreal points, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace rastel::ui
