// The end of a deal (settlement and category scoring), the end of the match, and the two
// views of the score window.

#include "Support.h"

namespace rastel::test {

// The cards left on the table go to the last capturer, with the settebello's point.
TEST(Settlement, TheTableGoesToTheLastCapturer) {
    for (int holder = 0; holder <= 4; ++holder) {  // 0: nobody captured in the deal
        for (bool settebello : {false, true}) {
            Game g;
            g.table({});
            g.put(kTableSlots[1], settebello ? 6 : 36);  // the settebello or the seven of clubs
            g.put(kTableSlots[4], 5);                     // six of coins
            g.put(kTableSlots[5], 29);                    // king of cups
            if (holder) g.s.*player(holder).lastCapture = true;
            g.s.FrmPunteggi.LblPuntiMiei = 3;
            g.s.FrmPunteggi.LblPunti1 = 4;
            for (const auto& h : kHandSlots) (g.s.*h.image).Visible = true;
            g.game.fire(TimerId::TimerFinePartita);
            const std::string what = "holder " + std::to_string(holder) + (settebello ? ", settebello" : "");

            const bool ourTeam = holder == 1 || holder == 3, theirTeam = holder == 2 || holder == 4;
            EXPECT_EQ(g.s.FrmPunteggi.Image12.Visible, settebello && ourTeam) << what;
            EXPECT_EQ(g.s.FrmPunteggi.Image10.Visible, settebello && theirTeam) << what;
            EXPECT_EQ(g.s.FrmPunteggi.LblPuntiMiei, 3 + (settebello && ourTeam)) << what;
            EXPECT_EQ(g.s.FrmPunteggi.LblPunti1, 4 + (settebello && theirTeam)) << what;
            for (int p = 1; p <= 4; ++p) {
                const PlayerControls& pc = player(p);
                EXPECT_EQ(g.s.*pc.cardsTally, p == holder ? 3 : 0) << what << ", player " << p;
                EXPECT_EQ(g.s.*pc.primieraSum, p == holder ? 21 + 18 : 0) << what << ", player " << p;
                EXPECT_EQ(g.s.*pc.coinsTally, p == holder ? 1 + settebello : 0) << what << ", player " << p;
            }
            for (int n : {2, 5, 6}) EXPECT_EQ(centro(g.s, n).Visible, holder == 0) << what;
            for (const auto& h : kHandSlots) EXPECT_FALSE((g.s.*h.image).Visible) << what;
            EXPECT_EQ(g.timersOn(), std::vector<TimerId>{TimerId::TimerPresa}) << what;
        }
    }
}

// A capture by the right-hand opponent, then a lay-down: the right-hand opponent still
// takes what is left on the table at the end of the deal.
TEST(Settlement, ALayDownDoesNotTakeTheTableFromTheLastCapturer) {
    Game g;
    g.s.LblCambioMazzo = 2;
    g.table({4, 9});
    g.put(kComputerSlots[0], 13);  // four of swords takes the four
    g.game.fire(TimerId::Timer1a);
    ASSERT_TRUE(g.s.TxtPresa1);
    g.put(kComputerSlots[3], 2);  // the partner's three: laid down
    g.game.fire(TimerId::Timer2a);
    g.game.fire(TimerId::Timer2);
    ASSERT_TRUE(g.s.ImgCentro1.Visible);
    g.game.fire(TimerId::TimerFinePartita);
    EXPECT_EQ(g.s.Txt1Somma, 2 + 2);
    EXPECT_EQ(g.s.TxtSommaDenari1, 1);
    EXPECT_EQ(g.s.Txt2Somma, 0);
}

TEST(CategoryScoring, EachCategoryToTheLargerTeamSum) {
    struct Case {
        const char* what;
        int cards[4], coins[4], primiera[4];  // players 1..4
        int ours, theirs;
        bool carte1, carte2, denari1, denari2, primiera1, primiera2;
    };
    const Case cases[] = {
        {"ours ahead in all", {12, 3, 9, 10}, {4, 1, 2, 3}, {60, 16, 60, 50}, 3, 0, true, false, true, false, true, false},
        {"theirs ahead in all", {5, 15, 5, 15}, {0, 6, 1, 3}, {0, 55, 16, 39}, 0, 3, false, true, false, true, false, true},
        {"all tied", {10, 10, 10, 10}, {3, 2, 2, 3}, {37, 37, 37, 37}, 0, 0, false, false, false, false, false, false},
        {"mixed", {20, 10, 1, 9}, {1, 4, 0, 2}, {16, 0, 0, 16}, 1, 1, true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        Game g;
        for (int p = 1; p <= 4; ++p) {
            g.s.*player(p).cardsTally = c.cards[p - 1];
            g.s.*player(p).coinsTally = c.coins[p - 1];
            g.s.*player(p).primieraSum = c.primiera[p - 1];
        }
        auto& sw = g.s.FrmPunteggi;
        sw.LblPuntiMiei = 5;
        sw.LblPunti1 = 2;
        sw.Image12.Visible = true;  // a settebello taken in play stays shown
        sw.Image14.Visible = sw.Image16.Visible = true;  // left over from the last deal
        sw.CmdChiudi.Enabled = false;
        g.game.fire(TimerId::TimerPresa);
        EXPECT_EQ(sw.LblPuntiMiei, 5 + c.ours) << c.what;
        EXPECT_EQ(sw.LblPunti1, 2 + c.theirs) << c.what;
        EXPECT_EQ(sw.Image1.Visible, c.carte1) << c.what;
        EXPECT_EQ(sw.Image5.Visible, c.carte1) << c.what;
        EXPECT_EQ(sw.Image2.Visible, c.carte2) << c.what;
        EXPECT_EQ(sw.Image6.Visible, c.carte2) << c.what;
        EXPECT_EQ(sw.Image14.Visible, c.denari1) << c.what;
        EXPECT_EQ(sw.Image16.Visible, c.denari2) << c.what;
        EXPECT_EQ(sw.Image18.Visible, c.primiera1) << c.what;
        EXPECT_EQ(sw.Image20.Visible, c.primiera2) << c.what;
        EXPECT_TRUE(sw.Image12.Visible) << c.what;
        EXPECT_TRUE(sw.Visible && sw.CmdChiudi.Enabled && !sw.CmdEsci.Visible) << c.what;
        EXPECT_EQ(sw.LblNome2, "Tamborla") << c.what;
        EXPECT_TRUE(g.game.endOfDealView()) << c.what;
        EXPECT_TRUE(g.timersOn().empty()) << c.what;
    }
}

// "Chiudi": won, lost or "Continua?", and the state it leaves.
TEST(EndOfMatch, ChiudiDecides) {
    struct Case {
        int ours, theirs;
        Answer answer;  // to "Continua?"
        const char* message;
        bool programEnds, reset;
    };
    const Case cases[] = {
        {11, 10, Answer::Ok, "     HAI VINTO!     ", false, true},
        {12, 13, Answer::Ok, "    HAI PERSO! RIPROVA   ", false, true},
        {0, 11, Answer::Ok, "    HAI PERSO! RIPROVA   ", false, true},
        {11, 11, Answer::Yes, "Continua?", false, false},
        {11, 11, Answer::No, "Continua?", true, false},
        {10, 9, Answer::Yes, "Continua?", false, false},
        {10, 9, Answer::No, "Continua?", true, false},
        {0, 0, Answer::Yes, "Continua?", false, false},
    };
    for (const Case& c : cases) {
        Game g;
        const std::string what = std::to_string(c.ours) + "-" + std::to_string(c.theirs);
        g.s.LblCambioMazzo = 3;
        g.s.cmdNuova.Enabled = false;
        g.s.cmdGiocatori.Enabled = false;
        g.table({4, 5, 6, 7, 8});
        g.s.FrmPunteggi.LblPuntiMiei = c.ours;
        g.s.FrmPunteggi.LblPunti1 = c.theirs;
        g.game.fire(TimerId::TimerPresa);  // opens the end-of-deal view; 0 to 0 scores nothing here
        g.s.FrmPunteggi.LblPuntiMiei = c.ours;
        g.s.FrmPunteggi.LblPunti1 = c.theirs;
        g.dialogs.answers = {c.answer};
        g.game.CmdChiudi_Click();

        ASSERT_EQ(g.dialogs.shown.size(), 1u) << what;
        EXPECT_EQ(g.dialogs.shown[0].text, c.message) << what;
        EXPECT_EQ(g.dialogs.shown[0].title, "RASTEL") << what;
        EXPECT_EQ(g.dialogs.shown[0].buttons, std::string(c.message) == "Continua?" ? Buttons::YesNo : Buttons::Ok)
            << what;
        EXPECT_EQ(g.game.ended(), c.programEnds) << what;
        if (c.programEnds) continue;
        EXPECT_TRUE(g.s.cmdNuova.Enabled) << what;
        EXPECT_FALSE(g.s.cmdGiocatori.Enabled) << what;
        EXPECT_FALSE(g.s.FrmPunteggi.Visible) << what;
        EXPECT_FALSE(g.game.endOfDealView()) << what;
        for (int n = 1; n <= 7; ++n) EXPECT_FALSE(centro(g.s, n).Visible) << what;
        EXPECT_EQ(g.s.LblCambioMazzo, c.reset ? 0 : 3) << what;
        EXPECT_EQ(g.s.FrmPunteggi.LblPuntiMiei, c.reset ? 0 : c.ours) << what;
        EXPECT_EQ(g.s.FrmPunteggi.LblPunti1, c.reset ? 0 : c.theirs) << what;
    }
}

// "Punteggio" and "Esci" in mid-game, and how they meet the end-of-deal view.
TEST(ScoreWindow, MidGameViewAndEndOfDealView) {
    Game g;
    auto& sw = g.s.FrmPunteggi;

    // Before the first deal: the standing, "Esci" to close it.
    g.game.cmdPunteggio_Click();
    EXPECT_TRUE(sw.Visible && sw.CmdEsci.Visible && sw.CmdEsci.Enabled && !sw.CmdChiudi.Enabled);
    EXPECT_EQ(sw.LblNomeMio, "Pelucco");
    g.game.CmdChiudi_Click();  // disabled: nothing happens
    EXPECT_TRUE(g.dialogs.shown.empty());
    g.game.CmdEsci_Click();
    EXPECT_FALSE(sw.Visible || sw.CmdEsci.Visible || sw.CmdEsci.Enabled);

    // The mid-game view is open when the deal ends: the end-of-deal view takes over.
    g.game.cmdPunteggio_Click();
    g.game.fire(TimerId::TimerPresa);
    EXPECT_TRUE(sw.Visible && sw.CmdChiudi.Enabled && !sw.CmdEsci.Visible && !sw.CmdEsci.Enabled);

    // "Punteggio" and a closing key leave "Chiudi" within reach.
    g.game.cmdPunteggio_Click();
    g.game.FrmPunteggi_Close();
    EXPECT_TRUE(sw.Visible && sw.CmdChiudi.Enabled && !sw.CmdEsci.Visible);
    g.game.CmdEsci_Click();
    EXPECT_TRUE(sw.Visible);

    g.game.CmdChiudi_Click();  // "Continua?" Yes
    EXPECT_FALSE(sw.Visible);
    EXPECT_TRUE(g.s.cmdNuova.Enabled);

    // Outside the end-of-deal view the view is the mid-game one again.
    g.game.cmdPunteggio_Click();
    EXPECT_TRUE(sw.CmdEsci.Visible && !sw.CmdChiudi.Enabled);
    g.game.FrmPunteggi_Close();
    EXPECT_FALSE(sw.Visible);
}

TEST(ScoreWindow, NamesAreCopiedWhenItBecomesActive) {
    Game g;
    g.game.Command1_Click({"Ada", "Bea", "Cleo", "Dora"});
    g.game.FrmPunteggi_Form_Activate();
    const auto& sw = g.s.FrmPunteggi;
    EXPECT_EQ(sw.LblNomeMio, "Ada");
    EXPECT_EQ(sw.LblNome1, "Bea");
    EXPECT_EQ(sw.LblNome2, "Cleo");
    EXPECT_EQ(sw.LblNome3, "Dora");
}

}  // namespace rastel::test
