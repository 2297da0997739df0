#pragma once
// Drives the game from the windows: runs the timers that come due on the game clock with
// one single-shot QTimer, forwards clicks and menu choices, shows the game's modal
// messages with the clock stopped, and tells the windows when to show the state again.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "game/Rastel.h"
#include "ui/GameClock.h"

namespace rastel::ui {

// Shows one modal message and returns the button pressed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(const Message& message, QWidget* parent) = 0;
};

// The platform's message box: plain text (blanks kept), the given title, no icon.
class QtMessageBoxes : public MessageBoxes {
public:
    Answer show(const Message& message, QWidget* parent) override;
};

class GameDriver : public QObject, private Dialogs {
    Q_OBJECT
public:
    GameDriver(GameClock& clock, CardSource& cards, MessageBoxes& boxes, QObject* parent = nullptr);

    Rastel& game() { return game_; }
    const GameState& state() const { return game_.state(); }

    // Runs one step of the game on behalf of the player: first whatever came due on the
    // clock, then the step itself. Ignored while a modal message is open.
    void act(const std::function<void(Rastel&)>& step);
    // Runs the timers that have come due.
    void wake();

    bool messageOpen() const { return messageOpen_ > 0; }
    // The window that owns the modal messages.
    void setMessageParent(QWidget* parent) { messageParent_ = parent; }

signals:
    // The state has changed: the windows show it again.
    void changed();
    // The game has ended the program.
    void programEnded();

private:
    Answer show(const Message& message) override;
    void endProgram() override;
    void schedule();

    GameClock& clock_;
    MessageBoxes& boxes_;
    Rastel game_;
    QTimer wakeUp_;
    QPointer<QWidget> messageParent_;
    int busy_ = 0;
    int messageOpen_ = 0;
};

}  // namespace rastel::ui
