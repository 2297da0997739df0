#pragma once
// The game: its state, its 39 timers on a game clock, and every handler of the table,
// the names dialog and the score window, named after the event that runs it.
//
// Nothing here knows about windows. Whoever drives the game advances the clock
// (advanceTo), forwards clicks and menu choices to the handlers, and shows the state.

#include <array>
#include <optional>
#include <string>

#include "game/Interfaces.h"
#include "game/State.h"
#include "game/Timers.h"

namespace rastel {

struct PlayBinding;
struct SlotControls;
enum class Next;

inline constexpr std::array<const char*, 4> kDefaultNames{"Pelucco", "Morvane38", "Tamborla", "Quercio"};
inline constexpr const char* kProgramTitle = "RASTEL";

class Rastel {
public:
    Rastel(CardSource& cards, Dialogs& dialogs);

    GameState& state() { return s_; }
    const GameState& state() const { return s_; }

    // ---- The game clock -------------------------------------------------------------
    Millis now() const { return now_; }
    std::optional<Millis> nextDue() const { return ended_ ? std::nullopt : timers_.nextDue(); }
    std::optional<TimerId> nextTimer() const { return ended_ ? std::nullopt : timers_.next(); }
    // Runs every timer that comes due up to time t, one at a time in due order.
    void advanceTo(Millis t);
    bool isOn(TimerId id) const { return timers_.isOn(id); }
    // Runs the handler of a timer at once, as when it comes due.
    void fire(TimerId id);
    std::optional<Millis> dueTime(TimerId id) const { return timers_.dueTime(id); }

    // The program has ended (window closed, OK on the seven-card message, No on "Continua?").
    bool ended() const { return ended_; }
    // The score window shows the end of a deal, from the category scoring until "Chiudi".
    bool endOfDealView() const { return endOfDealView_; }

    // ---- Main window, menu and names dialog --------------------------------------------
    void Form_Load();
    void Form_Unload();
    void cmdNuova_Click();
    void Command1_Click(const std::array<std::string, 4>& names);  // "OK" of the names dialog

    // ---- Clicks on the table ---------------------------------------------------------
    void ImgCartaMia1_Click();
    void ImgCartaMia2_Click();
    void ImgCartaMia3_Click();
    void ImgMazzoMio_Click();

    // ---- Score window ----------------------------------------------------------------
    void cmdPunteggio_Click();
    void CmdEsci_Click();
    void CmdChiudi_Click();
    void FrmPunteggi_Form_Activate();
    // A closing key on the score window.
    void FrmPunteggi_Close();

    // ---- Timer handlers --------------------------------------------------------------
    void TimerImgCentro1_Timer();
    void TimerImgCentro2_Timer();
    void TimerImgCentro3_Timer();
    void TimerImgCentro4_Timer();
    void TimerImage1_Timer();
    void TimerImage2_Timer();
    void TimerImage3_Timer();
    void TimerImage7_Timer();
    void TimerImage8_Timer();
    void TimerImage9_Timer();
    void TimerImage10_Timer();
    void TimerImage11_Timer();
    void TimerImage12_Timer();
    void Timer1a_Timer();
    void Timer2a_Timer();
    void Timer3a_Timer();
    void Timer4a_Timer();
    void Timer5a_Timer();
    void Timer6a_Timer();
    void Timer7a_Timer();
    void Timer8a_Timer();
    void Timer9a_Timer();
    void Timer10a_Timer();
    void Timer11a_Timer();
    void Timer12a_Timer();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer9_Timer();
    void Timer10_Timer();
    void Timer11_Timer();
    void Timer12_Timer();
    void TimerFinePartita_Timer();
    void TimerPresa_Timer();

    // ---- Questions several steps ask ---------------------------------------------------
    bool deckEmpty() const;
    int undealtCount() const;
    // A play of the human is pending: from the click until its last pass.
    bool humanPlayPending() const;
    // Any first or second pass of any play is pending.
    bool passPending() const;

private:
    void on(TimerId id) { timers_.on(id, now_); }
    void off(TimerId id) { timers_.off(id); }
    Answer ask(const Message& m);
    void endProgram();

    // Deal
    bool cardDraw(const SlotControls& target);
    void tableCard(int n);
    void firstPlayerChoice();
    void enableHumanHand();
    void computerDraw(const PlayBinding& b);

    // Play
    void handSlotClick(int handSlot);
    void firstPass(const PlayBinding& b);
    void secondPass(const PlayBinding& b);
    void captureSteps(const PlayBinding& b, int pattern);
    // False when the seven-card message has ended the program.
    bool layDown(const PlayBinding& b);
    void handOver(const PlayBinding& b);
    void humanHandOver(const PlayBinding& b);
    void computerHandOver(const PlayBinding& b);
    void startNext(Next next, TimerId draw);

    // Score window
    void showScoreWindow();
    void closeMidGameView();

    GameState s_;
    TimerSet timers_;
    Millis now_ = 0;
    CardSource& cards_;
    Dialogs& dialogs_;
    bool ended_ = false;
    bool endOfDealView_ = false;
};

}  // namespace rastel
