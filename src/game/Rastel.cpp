/*
 * Builds the table, runs the game clock and the timer handlers, shows modal messages, ends the
 * program, handles start-up and the names dialog, and answers the questions that several steps
 * ask. advanceTo takes the earliest due timer from timers_, moves now_ to its due time, rearms it
 * and runs its handler through fire's table, so any timer a handler switches on is timed from that
 * due time. ended_ is shared by every step: endProgram sets it and switches all timers off, which
 * stops advanceTo and makes ask answer Ok.
 */
#include "game/Rastel.h"

#include "game/Controls.h"
#include "play/Bindings.h"

namespace rastel {

Rastel::Rastel(CardSource& cards, Dialogs& dialogs) : cards_(cards), dialogs_(dialogs) {
    // The table as it stands before start-up: the card slots show the card back, and
    // nothing but the hand slots and the deck picture is ever clickable.
    for (const auto& c : kHandSlots) (s_.*c.image) = {true, true, kBack, 0};
    for (const auto& c : kComputerSlots) (s_.*c.image) = {true, false, kBack, 0};
    // ImageBox fields go Visible, Enabled, Picture, Tag: hand slots visible and clickable,
    // computer slots visible but not, table slots hidden, with slots 1..4 showing the back and
    // 5..7 no picture.
    for (int n = 1; n <= 7; ++n) centro(s_, n) = {false, false, n <= 4 ? kBack : kNoPicture, 0};
    for (const auto& p : kPlayers) {
        (s_.*p.capturePile).Enabled = false;
        (s_.*p.sweepPicture).Enabled = false;
    }
}

// ---- The game clock ------------------------------------------------------------------

void Rastel::advanceTo(Millis t) {
    // Asks for the next timer again on each pass, because a handler may switch timers on or off;
    // stops when none is due by t or a handler has ended the program.
    while (!ended_) {
        auto id = timers_.next();
        if (!id || *timers_.dueTime(*id) > t) break;
        now_ = *timers_.dueTime(*id);
        timers_.rearm(*id);
        fire(*id);
    }
    // After the end the clock stays at the due time of the last timer that ran.
    if (!ended_ && t > now_) now_ = t;
}

void Rastel::fire(TimerId id) {
    using Handler = void (Rastel::*)();
    // Indexed by the TimerId value, so the entries must follow the order of TimerId.
    static constexpr std::array<Handler, kTimerCount> kHandlers{
        &Rastel::TimerImgCentro1_Timer, &Rastel::TimerImgCentro2_Timer, &Rastel::TimerImgCentro3_Timer,
        &Rastel::TimerImgCentro4_Timer, &Rastel::TimerImage1_Timer,     &Rastel::TimerImage2_Timer,
        &Rastel::TimerImage3_Timer,     &Rastel::TimerImage7_Timer,     &Rastel::TimerImage8_Timer,
        &Rastel::TimerImage9_Timer,     &Rastel::TimerImage10_Timer,    &Rastel::TimerImage11_Timer,
        &Rastel::TimerImage12_Timer,    &Rastel::Timer1a_Timer,         &Rastel::Timer2a_Timer,
        &Rastel::Timer3a_Timer,         &Rastel::Timer4a_Timer,         &Rastel::Timer5a_Timer,
        &Rastel::Timer6a_Timer,         &Rastel::Timer7a_Timer,         &Rastel::Timer8a_Timer,
        &Rastel::Timer9a_Timer,         &Rastel::Timer10a_Timer,        &Rastel::Timer11a_Timer,
        &Rastel::Timer12a_Timer,        &Rastel::Timer1_Timer,          &Rastel::Timer2_Timer,
        &Rastel::Timer3_Timer,          &Rastel::Timer4_Timer,          &Rastel::Timer5_Timer,
        &Rastel::Timer6_Timer,          &Rastel::Timer7_Timer,          &Rastel::Timer8_Timer,
        &Rastel::Timer9_Timer,          &Rastel::Timer10_Timer,         &Rastel::Timer11_Timer,
        &Rastel::Timer12_Timer,         &Rastel::TimerFinePartita_Timer, &Rastel::TimerPresa_Timer,
    };
    (this->*kHandlers[static_cast<int>(id)])();
}

// ---- Messages and the end of the program ------------------------------------------------

Answer Rastel::ask(const Message& m) {
    Answer a = dialogs_.show(m);
    // The window may have been closed while the message was open.
    return ended_ ? Answer::Ok : a;
}

void Rastel::endProgram() {
    // A second call does nothing, so the dialogs end the program once.
    if (ended_) return;
    ended_ = true;
    timers_.allOff();
    dialogs_.endProgram();
}

// ---- Start-up, names and closing ---------------------------------------------------------

void Rastel::Form_Load() {
    s_.FrmPunteggi.Visible = false;
    s_.cmdOpzioni.Enabled = true;
    s_.LblNomeMio = kDefaultNames[0];
    s_.LblGiocatore2 = kDefaultNames[1];
    s_.LblGiocatore3 = kDefaultNames[2];
    s_.LblGiocatore4 = kDefaultNames[3];
    for (const auto& c : kComputerSlots) (s_.*c.image).Visible = false;
    for (int n = 1; n <= 4; ++n) centro(s_, n).Visible = false;
    for (const auto& c : kHandSlots) (s_.*c.image).Visible = false;
    s_.ImgMazzoMio.Visible = false;
    // Deal counter 0 means no dealer; the first " Partita" raises it to 1, so the human deals and
    // player 2 plays first.
    s_.LblCambioMazzo = 0;
    s_.FrmPunteggi.LblPuntiMiei = 0;
    s_.FrmPunteggi.LblPunti1 = 0;
}

void Rastel::Form_Unload() { endProgram(); }

void Rastel::Command1_Click(const std::array<std::string, 4>& names) {
    s_.LblGiocatore2 = names[1];
    s_.LblNomeMio = names[0];
    s_.LblGiocatore3 = names[2];
    s_.LblGiocatore4 = names[3];
    s_.cmdGiocatori.Enabled = false;
}

// ---- Questions ----------------------------------------------------------------------------

int Rastel::undealtCount() const {
    // For example, 40 before a new deal's first draw and 37 after the human's three cards.
    int n = 0;
    for (const auto& c : s_.Img) n += c.Enabled ? 1 : 0;
    return n;
}

bool Rastel::deckEmpty() const { return undealtCount() == 0; }

bool Rastel::humanPlayPending() const {
    for (const auto& b : playBindings())
        if (b.human() && (timers_.isOn(b.firstPass) || timers_.isOn(b.secondPass))) return true;
    return false;
}

bool Rastel::passPending() const {
    for (const auto& b : playBindings())
        if (timers_.isOn(b.firstPass) || timers_.isOn(b.secondPass)) return true;
    return false;
}

}  // namespace rastel
