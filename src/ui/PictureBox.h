#pragma once
// A picture control of the table or the score window: a card slot, the deck picture, a
// capture pile, a sweep picture or an award picture. It stretches its picture over its
// whole area (the pictures bring their own thin edge) and reports clicks while enabled.

#include <QWidget>
#include <optional>

#include "art/Artwork.h"

namespace rastel::ui {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& name, const QRect& geometry, QWidget* parent);

    void setPicture(std::optional<PictureId> picture);
    std::optional<PictureId> picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::optional<PictureId> picture_;
    bool pressed_ = false;
};

}  // namespace rastel::ui
