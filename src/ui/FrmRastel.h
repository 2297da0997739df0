#pragma once
// The main window: the green table at its fixed size, the menu, the four names, the
// cards, the deck picture, the capture piles and the sweeps. It shows the game's state
// and forwards every click and menu choice to the game.

#include <QMainWindow>
#include <vector>

#include "game/State.h"
#include "ui/GameDriver.h"
#include "ui/PictureBox.h"

class QAction;
class QLabel;
class QMenu;

namespace rastel::ui {

class FrmGiocatori;
class FrmPunteggi;

class FrmRastel : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmRastel(GameDriver& driver, QWidget* parent = nullptr);

    // The score window and the names dialog, built once the table is on the screen
    // or on the first call.
    FrmPunteggi* scoreWindow();
    FrmGiocatori* namesDialog();

public slots:
    // Shows the state of the game.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildMenu();
    void buildTable();
    void buildSideWindows();
    void finishStartUp();
    void showNamesDialog();
    void showScores();

    enum class Cursor { None, Hand, Deck };
    struct PictureView {
        PictureBox* box;
        ImageBox GameState::*state;
        bool cardSlot;  // shows the card in the slot; otherwise its own fixed picture
        Cursor cursor;  // the cursor shown over it
    };
    struct NameView {
        QLabel* label;
        std::string GameState::*state;
    };
    struct CounterView {
        QLabel* label;
        CounterLabel GameState::*state;
    };

    GameDriver& driver_;
    QAction* cmdNuova_ = nullptr;
    QMenu* cmdOpzioni_ = nullptr;
    QAction* cmdGiocatori_ = nullptr;
    QAction* cmdPunteggio_ = nullptr;
    QLabel* lblMazziere_ = nullptr;
    std::vector<PictureView> pictures_;
    std::vector<NameView> names_;
    std::vector<CounterView> counters_;
    FrmPunteggi* punteggi_ = nullptr;
    FrmGiocatori* giocatori_ = nullptr;
    QSize fixedSize_;
};

}  // namespace rastel::ui
