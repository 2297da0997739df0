#pragma once
// The score window: the two teams' names, their award pictures of the deal and their
// match points, with "Chiudi" for the end of a deal and "Esci" for the mid-game view.
// Borderless and blue; it stays above the table and has no taskbar entry.

#include <QWidget>
#include <vector>

#include "game/State.h"
#include "ui/GameDriver.h"
#include "ui/PictureBox.h"

class QLabel;
class QPushButton;

namespace rastel::ui {

class FrmPunteggi : public QWidget {
    Q_OBJECT
public:
    FrmPunteggi(GameDriver& driver, QWidget* parent);

    void sync();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct AwardView {
        PictureBox* box;
        ImageBox FrmPunteggiState::*state;
    };
    struct TextView {
        QLabel* label;
        std::string FrmPunteggiState::*state;
    };

    GameDriver& driver_;
    std::vector<AwardView> awards_;
    std::vector<TextView> names_;
    QLabel* lblPuntiMiei_ = nullptr;
    QLabel* lblPunti1_ = nullptr;
    QPushButton* cmdChiudi_ = nullptr;
    QPushButton* cmdEsci_ = nullptr;
    bool placed_ = false;
};

}  // namespace rastel::ui
