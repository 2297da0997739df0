// Start-up, the card draw, the new deal, the table cards, the dealer and the first player.

#include "Support.h"
#include "game/Dealer.h"

namespace rastel::test {

// Building the fixture brings up the table with the default names and no deal: nothing shown, the
// deal counter at 0 and nothing scheduled.
TEST(StartUp, TheTableWaitsForTheFirstDeal) {
    Game g;
    EXPECT_EQ(g.s.LblNomeMio, "Pelucco");
    EXPECT_EQ(g.s.LblGiocatore2, "Morvane38");
    EXPECT_EQ(g.s.LblGiocatore3, "Tamborla");
    EXPECT_EQ(g.s.LblGiocatore4, "Quercio");
    // kHandSlots and kComputerSlots hold member pointers into GameState, so one loop reaches each
    // slot's image.
    for (const auto& c : kHandSlots) EXPECT_FALSE((g.s.*c.image).Visible);
    for (const auto& c : kComputerSlots) EXPECT_FALSE((g.s.*c.image).Visible);
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(centro(g.s, n).Visible);
    EXPECT_FALSE(g.s.ImgMazzoMio.Visible);
    EXPECT_EQ(g.s.LblCambioMazzo, 0);
    EXPECT_EQ(g.s.FrmPunteggi.LblPuntiMiei, 0);
    EXPECT_EQ(g.s.FrmPunteggi.LblPunti1, 0);
    // The dealer caption stays empty until a deal.
    EXPECT_EQ(g.s.LblMazziere, "");
    EXPECT_TRUE(g.s.cmdNuova.Enabled && g.s.cmdOpzioni.Enabled && g.s.cmdGiocatori.Enabled && g.s.cmdPunteggio.Enabled);
    EXPECT_FALSE(g.s.FrmPunteggi.Visible);
    EXPECT_TRUE(g.timersOn().empty());
    // With no timer on there is also no next due time.
    EXPECT_FALSE(g.game.nextDue().has_value());
}

// The draw's values for a card: rank, coin flag and primiera value into the target slot.
TEST(CardDraw, WritesRankCoinFlagAndPrimiera) {
    struct Case {
        int card, rank;
        bool coin;
        int primiera;
    };
    // Each case is card, rank, coin flag and primiera. They fit rank = card mod 10 + 1, with coins
    // for cards 0 to 9 and primiera 21 for a seven, 18 for a six, 16 for an ace and 0 for a four
    // or a king.
    const Case cases[] = {{6, 7, true, 21}, {0, 1, true, 16}, {25, 6, false, 18}, {16, 7, false, 21},
                          {39, 10, false, 0}, {3, 4, true, 0}};
    for (const Case& c : cases) {
        Game g;
        g.cards.next = {30, 31, 32, c.card};  // the human's three cards, then table card 1
        g.game.cmdNuova_Click();
        // After 1500 ms the first table card is turned up, which draws it and writes its values
        // into slot 1.
        g.run(1500);
        EXPECT_EQ(g.s.ImgCentro1.Tag, c.rank) << c.card;
        EXPECT_EQ(g.s.ImgCentro1.Picture, c.card);
        EXPECT_EQ(g.s.TxtDenariCentro1, c.coin) << c.card;
        EXPECT_EQ(g.s.TxtPrimieraCentro1, c.primiera) << c.card;
        // A drawn card's Img entry is disabled, which marks it as out of the deck.
        EXPECT_FALSE(g.s.Img[c.card].Enabled);
        // 36 is 40 minus the 3 hand cards and the 1 table card.
        EXPECT_EQ(g.game.undealtCount(), 36);
    }
}

TEST(NewDeal, ClearsTheLastDealDealsTheHandAndTurnsUpFourTableCards) {
    Game g;
    // What a finished deal leaves behind.
    g.s.TxtDenariCentro5 = true;
    g.s.TxtPrimieraCentro6 = 21;
    g.s.ImgCentro6.Visible = true;
    g.s.ImgCentro3.Tag = 9;
    g.s.Txt2Somma = 12;
    g.s.TxtSommaDenari3 = 4;
    g.s.TxtSommaPrimieraMia = 55;
    g.s.TxtPresa1 = true;
    g.s.LblValRastel2 = {2, true};
    g.s.LblRastel2.Visible = g.s.ImgPresa3.Visible = true;
    g.s.FrmPunteggi.Image12.Visible = g.s.FrmPunteggi.Image2.Visible = true;
    g.s.FrmPunteggi.LblPuntiMiei = 7;
    g.s.TxtDenari4 = true;
    g.s.TxtPrimiera8 = 16;

    // Per the draw values above, these are the seven of coins, the six of cups and the king of
    // clubs.
    g.cards.next = {6, 25, 39};
    g.game.cmdNuova_Click();

    // Only the hand is drawn at the click (40 - 3 = 37), and the table cards are drawn later, one
    // per timer step.
    EXPECT_EQ(g.game.undealtCount(), 37);
    EXPECT_EQ(g.s.ImgCartaMia1.Tag, 7);
    EXPECT_TRUE(g.s.TxtDenariMiei1);
    EXPECT_EQ(g.s.TxtPrimieraMia1, 21);
    EXPECT_EQ(g.s.TxtPrimieraMia2, 18);
    EXPECT_FALSE(g.s.TxtDenariMiei3);
    EXPECT_EQ(g.s.TxtPrimieraMia3, 0);
    for (const auto& c : kHandSlots) {
        EXPECT_TRUE((g.s.*c.image).Visible);
        EXPECT_FALSE((g.s.*c.image).Enabled);
    }
    // Computer cards are shown face down with cleared flags, since none has been drawn yet.
    for (const auto& c : kComputerSlots) {
        EXPECT_TRUE((g.s.*c.image).Visible);
        EXPECT_EQ((g.s.*c.image).Picture, kBack);
        EXPECT_FALSE(g.s.*c.coin);
        EXPECT_EQ(g.s.*c.primiera, 0);
    }
    // Slots 1 to 4 show backs with rank 0 until turned up, and slots 5 to 7 stay hidden.
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(centro(g.s, n).Visible, n <= 4) << n;
        EXPECT_EQ(centro(g.s, n).Tag, 0) << n;
        EXPECT_FALSE(g.s.*kTableSlots[n - 1].coin) << n;
        EXPECT_EQ(g.s.*kTableSlots[n - 1].primiera, 0) << n;
    }
    // Each player's tallies, last-capture flag, capture pile, sweep picture and sweep counter are
    // reset.
    for (const auto& p : kPlayers) {
        EXPECT_EQ(g.s.*p.cardsTally, 0);
        EXPECT_EQ(g.s.*p.coinsTally, 0);
        EXPECT_EQ(g.s.*p.primieraSum, 0);
        EXPECT_FALSE(g.s.*p.lastCapture);
        EXPECT_FALSE((g.s.*p.capturePile).Visible);
        EXPECT_FALSE((g.s.*p.sweepPicture).Visible);
        EXPECT_EQ((g.s.*p.sweepCounter).Caption, 0);
        EXPECT_FALSE((g.s.*p.sweepCounter).Visible);
    }
    EXPECT_FALSE(g.s.FrmPunteggi.Image12.Visible);
    EXPECT_FALSE(g.s.FrmPunteggi.Image2.Visible);
    EXPECT_EQ(g.s.FrmPunteggi.LblPuntiMiei, 7);  // match points run over the deals
    EXPECT_TRUE(g.s.ImgMazzoMio.Visible);
    EXPECT_FALSE(g.s.ImgMazzoMio.Enabled);
    // The deal counter goes from 0 to 1.
    EXPECT_EQ(g.s.LblCambioMazzo, 1);
    // Starting a deal and renaming stay disabled while the deal runs.
    EXPECT_FALSE(g.s.cmdNuova.Enabled);
    EXPECT_FALSE(g.s.cmdGiocatori.Enabled);
    // After the click, only the first table card's timer is on.
    EXPECT_EQ(g.timersOn(), std::vector<TimerId>{TimerId::TimerImgCentro1});

    // The four table cards turn up 1500 ms apart; the fourth starts the first player.
    for (int n = 1; n <= 4; ++n) {
        // At 1499 ms the card is still a back, and at 1500 it shows with a Tag equal to its
        // picture's rank.
        g.run(1499);
        EXPECT_EQ(centro(g.s, n).Picture, kBack) << n;
        g.run(1);
        EXPECT_NE(centro(g.s, n).Picture, kBack) << n;
        EXPECT_EQ(centro(g.s, n).Tag, rankOf(centro(g.s, n).Picture)) << n;
    }
    // 33 is 37 minus the 4 table cards. With the human as dealer, the right-hand opponent's first
    // draw (TimerImage1) comes next.
    EXPECT_EQ(g.game.undealtCount(), 33);
    EXPECT_EQ(g.timersOn(), std::vector<TimerId>{TimerId::TimerImage1});
}

// Dealer caption and first player for deal counters 1 to 9: the rotation goes on past the eighth deal.
TEST(NewDeal, DealerAndFirstPlayerRotate) {
    struct Case {
        int deal;
        const char* caption;
        TimerId firstDraw;  // Count: the human plays first
    };
    // The dealer cycles through the four names, and the player after the dealer draws first. When
    // the last name deals, the human leads with no timer on and the hand enabled.
    const Case cases[] = {
        {1, "Mazziere Pelucco", TimerId::TimerImage1},   {2, "Mazziere Morvane38", TimerId::TimerImage2},
        {3, "Mazziere Tamborla", TimerId::TimerImage3},  {4, "Mazziere Quercio", TimerId::Count},
        {5, "Mazziere Pelucco", TimerId::TimerImage1},   {6, "Mazziere Morvane38", TimerId::TimerImage2},
        {7, "Mazziere Tamborla", TimerId::TimerImage3},  {8, "Mazziere Quercio", TimerId::Count},
        {9, "Mazziere Pelucco", TimerId::TimerImage1},
    };
    for (const Case& c : cases) {
        Game g;
        // cmdNuova_Click adds one to the counter, so each case's deal number is the counter after
        // the click.
        g.s.LblCambioMazzo = c.deal - 1;
        g.game.cmdNuova_Click();
        EXPECT_EQ(g.s.LblMazziere, c.caption) << c.deal;
        // 6000 ms covers the four table cards at 1500 ms each.
        g.run(6000);
        if (c.firstDraw == TimerId::Count) {
            EXPECT_TRUE(g.timersOn().empty()) << c.deal;
            for (const auto& h : kHandSlots) EXPECT_TRUE((g.s.*h.image).Enabled) << c.deal;
        } else {
            EXPECT_EQ(g.timersOn(), std::vector<TimerId>{c.firstDraw}) << c.deal;
            for (const auto& h : kHandSlots) EXPECT_FALSE((g.s.*h.image).Enabled) << c.deal;
        }
    }
}

TEST(Names, OkRenamesAtOnceButTheDealerCaptionKeepsItsName) {
    Game g;
    g.game.cmdNuova_Click();
    // Names are taken as given, including markup characters and an empty name.
    g.game.Command1_Click({"<b>Anna</b>", "&Bruno", "", "Dario"});
    EXPECT_EQ(g.s.LblNomeMio, "<b>Anna</b>");
    EXPECT_EQ(g.s.LblGiocatore2, "&Bruno");
    EXPECT_EQ(g.s.LblGiocatore3, "");
    EXPECT_EQ(g.s.LblGiocatore4, "Dario");
    EXPECT_FALSE(g.s.cmdGiocatori.Enabled);
    // The dealer caption was built at the deal and keeps the old name.
    EXPECT_EQ(g.s.LblMazziere, "Mazziere Pelucco");
}

TEST(Closing, TheWindowClosedMidDealEndsEverything) {
    Game g;
    g.game.cmdNuova_Click();
    // By 7000 ms the table cards are up and a player's draw is pending.
    g.run(7000);
    ASSERT_FALSE(g.timersOn().empty());
    // Closing the window ends the game, marks the program as ended and stops every timer.
    g.game.Form_Unload();
    EXPECT_TRUE(g.game.ended());
    EXPECT_TRUE(g.dialogs.programEnded);
    EXPECT_TRUE(g.timersOn().empty());
    const int undealt = g.game.undealtCount();
    // After the end, neither a minute of clock time nor clicks on the deck and the hand draw a
    // card or start a timer.
    g.run(60000);
    g.game.ImgMazzoMio_Click();
    g.game.ImgCartaMia1_Click();
    EXPECT_EQ(g.game.undealtCount(), undealt);
    EXPECT_TRUE(g.timersOn().empty());
}

}  // namespace rastel::test
