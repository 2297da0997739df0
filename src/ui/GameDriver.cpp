/*
 * Implements the platform's message box and the driver that keeps the game's timers going on the
 * GameClock. act and wake share one guard: nothing runs while a message is open, while a step is
 * already running, or once the game has ended. Both bring the game up to the clock's time, set the
 * single wake-up timer for the next due time and emit changed. show, called by the game, stops the
 * clock and the wake-up timer for as long as the modal box is open.
 */
#include "ui/GameDriver.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace rastel::ui {

Answer QtMessageBoxes::show(const Message& message, QWidget* parent) {
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(message.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(message.text));
    box.setIcon(QMessageBox::NoIcon);
    switch (message.buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
    }
    // The window speaks Italian, its message boxes too.
    if (auto* cancel = box.button(QMessageBox::Cancel)) cancel->setText(QStringLiteral("Annulla"));
    if (auto* yes = box.button(QMessageBox::Yes)) yes->setText(QString::fromUtf8("S\u00ec"));
    switch (box.exec()) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::Cancel: return Answer::Cancel;
        // Escape or the close box answers No for Yes/No and Cancel otherwise, even for a box with
        // OK alone.
        default: return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

GameDriver::GameDriver(GameClock& clock, CardSource& cards, MessageBoxes& boxes, QObject* parent)
    : QObject(parent), clock_(clock), boxes_(boxes), game_(cards, *this) {
    wakeUp_.setSingleShot(true);
    // A precise timer, so a wake-up is not rounded away from the due time.
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, &GameDriver::wake);
}

void GameDriver::act(const std::function<void(Rastel&)>& step) {
    if (messageOpen() || busy_ > 0 || game_.ended()) return;
    // A nested act or wake during a step, for example from the event loop of a modal message,
    // returns at once.
    ++busy_;
    game_.advanceTo(clock_.now());
    // The step is skipped if bringing the game up to the clock has ended it.
    if (!game_.ended()) step(game_);
    --busy_;
    schedule();
    emit changed();
}

void GameDriver::wake() {
    // A timer of the platform may still tick while a message holds the game.
    if (messageOpen() || busy_ > 0 || game_.ended()) return;
    ++busy_;
    game_.advanceTo(clock_.now());
    --busy_;
    schedule();
    emit changed();
}

void GameDriver::schedule() {
    auto due = game_.nextDue();
    if (!due || game_.ended()) {
        wakeUp_.stop();
        return;
    }
    // Due at 1500 with the clock at 1200 waits 300 ms; an overdue time waits 0. The wait is capped
    // at one day to fit an int; on waking, wake reschedules.
    const Millis wait = std::max<Millis>(0, *due - clock_.now());
    wakeUp_.start(static_cast<int>(std::min<Millis>(wait, 24 * 3600 * 1000)));
}

Answer GameDriver::show(const Message& message) {
    // The table shows the state as it stands when the message opens; no step of the game
    // runs and the clock stands still until it is answered.
    emit changed();
    // A counter, not a flag, so nested messages keep the game held until the last is answered.
    ++messageOpen_;
    clock_.pause();
    wakeUp_.stop();
    Answer a = boxes_.show(message, messageParent_);
    clock_.resume();
    --messageOpen_;
    return a;
}

void GameDriver::endProgram() {
    wakeUp_.stop();
    emit programEnded();
}

}  // namespace rastel::ui
