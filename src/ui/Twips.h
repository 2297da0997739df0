#pragma once
// The table is laid out in twips (1440 to the inch); they become pixels through the
// screen's logical dots per inch, 15 twips to the pixel at 96 DPI.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QtMath>

namespace rastel::ui {

class Twips {
public:
    Twips() {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            dpiX_ = screen->logicalDotsPerInchX();
            dpiY_ = screen->logicalDotsPerInchY();
        }
    }
    int x(int twips) const { return qRound(twips * dpiX_ / 1440.0); }
    int y(int twips) const { return qRound(twips * dpiY_ / 1440.0); }
    QSize size(int w, int h) const { return {x(w), y(h)}; }
    QRect rect(int left, int top, int w, int h) const { return {x(left), y(top), x(w), y(h)}; }
    // A font size in points stays a size in points: the platform scales it.

private:
    qreal dpiX_ = 96.0;
    qreal dpiY_ = 96.0;
};

}  // namespace rastel::ui
