/*
 * Shows one optional picture stretched over the widget, and turns a left press followed by a left
 * release inside it into clicked, but only while the widget is enabled.
 */
#include "ui/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace rastel::ui {

PictureBox::PictureBox(const QString& name, const QRect& geometry, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::setPicture(std::optional<PictureId> picture) {
    // Skipping an unchanged picture avoids a needless repaint.
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture_) p.drawPixmap(rect(), Artwork::pixmap(*picture_, size(), devicePixelRatioF()));
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    // A release outside the widget, or one not preceded by a left press, is no click.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click && isEnabled()) emit clicked();
}

}  // namespace rastel::ui
