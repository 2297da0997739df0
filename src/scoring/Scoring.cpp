// The end of a deal and of a match: the table settled on the last capturer, the
// categories Carte, Primiera and Denari scored between the teams, the score window with
// its end-of-deal view ("Chiudi") and its mid-game view ("Esci").

#include "game/Controls.h"
#include "game/Rastel.h"

namespace rastel {

namespace {

constexpr const char* kWon = "     HAI VINTO!     ";
constexpr const char* kLost = "    HAI PERSO! RIPROVA   ";
constexpr const char* kContinue = "Continua?";
constexpr int kMatchPointsToWin = 11;

}  // namespace

// End of the deal: a settebello left on the table scores for the last capturer's team,
// and every card left on the table goes to the last capturer. With no capture in the
// deal the cards stay on the table for nobody.
void Rastel::TimerFinePartita_Timer() {
    bool settebelloOnTable = false;
    for (const auto& c : kTableSlots) settebelloOnTable = settebelloOnTable || isSettebello(s_.*c.primiera, s_.*c.coin);
    if (settebelloOnTable) {
        for (int p : kLastCaptureOrder) {
            const PlayerControls& pc = player(p);
            if (!(s_.*pc.lastCapture)) continue;
            (s_.FrmPunteggi.*pc.settebelloAward).Visible = true;
            s_.FrmPunteggi.*pc.matchPoints += 1;
            break;
        }
    }

    for (int p : kLastCaptureOrder) {
        const PlayerControls& pc = player(p);
        for (const auto& c : kTableSlots) {
            SlotRef slot = ref(s_, c);
            if (!(s_.*pc.lastCapture) || !slot.image.Visible) continue;
            slot.image.Visible = false;
            s_.*pc.cardsTally += 1;
            s_.*pc.primieraSum += slot.primiera;
            slot.primiera = 0;
            s_.*pc.coinsTally += slot.coin;
        }
    }

    using T = TimerId;
    for (T t : {T::Timer4, T::Timer4a, T::Timer5, T::Timer5a, T::Timer6, T::Timer6a}) off(t);
    for (const auto& c : kHandSlots) (s_.*c.image).Visible = false;
    on(T::TimerPresa);
    off(T::TimerFinePartita);
}

// Category scoring: Carte on the cards tallies, Primiera on the primiera sums, Denari on
// the coins tallies, each between the sums of the two teams; the larger sum takes the
// point and the award pictures, a tie scores for nobody. Then the end-of-deal view opens.
void Rastel::TimerPresa_Timer() {
    auto& sw = s_.FrmPunteggi;
    sw.CmdChiudi.Enabled = true;
    for (ImageBox* award : {&sw.Image1, &sw.Image5, &sw.Image2, &sw.Image6, &sw.Image14, &sw.Image16, &sw.Image18,
                            &sw.Image20})
        award->Visible = false;

    struct Category {
        int GameState::*PlayerControls::*tally;
        std::array<ImageBox*, 2> ours;    // players 1 and 3
        std::array<ImageBox*, 2> theirs;  // players 2 and 4
    };
    const std::array<Category, 3> categories{{
        {&PlayerControls::cardsTally, {&sw.Image1, &sw.Image5}, {&sw.Image2, &sw.Image6}},
        {&PlayerControls::primieraSum, {&sw.Image18, nullptr}, {&sw.Image20, nullptr}},
        {&PlayerControls::coinsTally, {&sw.Image14, nullptr}, {&sw.Image16, nullptr}},
    }};
    auto teamSum = [&](auto tally, int a, int b) { return s_.*(player(a).*tally) + s_.*(player(b).*tally); };
    auto award = [&](int& points, const std::array<ImageBox*, 2>& pictures) {
        points += 1;
        for (ImageBox* picture : pictures)
            if (picture) picture->Visible = true;
    };
    for (const Category& c : categories) {
        if (teamSum(c.tally, 1, 3) < teamSum(c.tally, 2, 4)) award(sw.LblPunti1, c.theirs);
        if (teamSum(c.tally, 2, 4) < teamSum(c.tally, 1, 3)) award(sw.LblPuntiMiei, c.ours);
    }

    // The mid-game view may still be open: the end-of-deal view offers "Chiudi" only.
    sw.CmdEsci.Visible = false;
    sw.CmdEsci.Enabled = false;
    endOfDealView_ = true;
    showScoreWindow();
    off(TimerId::TimerPresa);
}

// "Chiudi": a team with at least 11 match points and more than the other has won the
// match, which starts again from deal 1; otherwise "Continua?" readies the next deal or
// ends the program.
void Rastel::CmdChiudi_Click() {
    auto& sw = s_.FrmPunteggi;
    if (ended_ || !sw.Visible || !sw.CmdChiudi.Visible || !sw.CmdChiudi.Enabled) return;
    const int ours = sw.LblPuntiMiei;
    const int theirs = sw.LblPunti1;

    auto hideTableAndWindow = [&] {
        sw.Visible = false;
        endOfDealView_ = false;
        for (int n = 1; n <= 7; ++n) centro(s_, n).Visible = false;
    };

    const bool won = ours > theirs && ours >= kMatchPointsToWin;
    const bool lost = theirs > ours && theirs >= kMatchPointsToWin;
    if (won || lost) {
        ask({won ? kWon : kLost, kProgramTitle, Buttons::Ok});
        if (ended_) return;
        s_.cmdNuova.Enabled = true;
        s_.cmdGiocatori.Enabled = false;
        s_.LblCambioMazzo = 0;
        sw.LblPuntiMiei = 0;
        sw.LblPunti1 = 0;
        hideTableAndWindow();
        return;
    }

    if (ask({kContinue, kProgramTitle, Buttons::YesNo}) != Answer::Yes || ended_) {
        endProgram();
        return;
    }
    s_.cmdNuova.Enabled = true;
    s_.cmdGiocatori.Enabled = false;
    hideTableAndWindow();
}

// "Punteggio": the score window in mid-game, closed with "Esci". While the end of a deal
// is shown it only brings the window back, with "Chiudi" still there to decide.
void Rastel::cmdPunteggio_Click() {
    if (ended_) return;
    showScoreWindow();
    if (endOfDealView_) return;
    auto& sw = s_.FrmPunteggi;
    sw.CmdEsci.Visible = true;
    sw.CmdEsci.Enabled = true;
    sw.CmdChiudi.Enabled = false;
}

void Rastel::CmdEsci_Click() {
    const auto& esci = s_.FrmPunteggi.CmdEsci;
    if (ended_ || !s_.FrmPunteggi.Visible || !esci.Visible || !esci.Enabled) return;
    closeMidGameView();
}

// A closing key on the score window acts as "Esci"; the end of a deal can only be
// closed with "Chiudi".
void Rastel::FrmPunteggi_Close() {
    if (ended_ || endOfDealView_ || !s_.FrmPunteggi.Visible) return;
    closeMidGameView();
}

void Rastel::closeMidGameView() {
    s_.FrmPunteggi.Visible = false;
    s_.FrmPunteggi.CmdEsci.Visible = false;
    s_.FrmPunteggi.CmdEsci.Enabled = false;
}

void Rastel::FrmPunteggi_Form_Activate() {
    auto& sw = s_.FrmPunteggi;
    sw.LblNomeMio = s_.LblNomeMio;
    sw.LblNome1 = s_.LblGiocatore2;
    sw.LblNome2 = s_.LblGiocatore3;
    sw.LblNome3 = s_.LblGiocatore4;
}

// Shows the score window; a window shown from a timer may not become active, so the
// names are copied here as well as on activation.
void Rastel::showScoreWindow() {
    s_.FrmPunteggi.Visible = true;
    FrmPunteggi_Form_Activate();
}

}  // namespace rastel
