#pragma once
// The game clock of the windows. It stands still while a modal message is open, so every
// timer of the game keeps the time it had left. Tests use a clock they move by hand.

#include <QElapsedTimer>

#include "game/Timers.h"

namespace rastel::ui {

class GameClock {
public:
    virtual ~GameClock() = default;
    virtual Millis now() const = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

class RealClock : public GameClock {
public:
    RealClock() { elapsed_.start(); }
    Millis now() const override { return (paused_ ? pausedAt_ : elapsed_.elapsed()) - pausedTotal_; }
    void pause() override {
        if (paused_++ == 0) pausedAt_ = elapsed_.elapsed();
    }
    void resume() override {
        if (paused_ > 0 && --paused_ == 0) pausedTotal_ += elapsed_.elapsed() - pausedAt_;
    }

private:
    QElapsedTimer elapsed_;
    int paused_ = 0;
    Millis pausedAt_ = 0;
    Millis pausedTotal_ = 0;
};

class ManualClock : public GameClock {
public:
    Millis now() const override { return now_; }
    void pause() override { ++paused_; }
    void resume() override {
        if (paused_ > 0) --paused_;
    }
    // Moves the clock on, unless a modal message holds it.
    void advance(Millis ms) {
        if (paused_ == 0) now_ += ms;
    }
    bool paused() const { return paused_ > 0; }

private:
    Millis now_ = 0;
    int paused_ = 0;
};

}  // namespace rastel::ui
