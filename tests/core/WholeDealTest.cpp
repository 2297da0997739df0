// Whole deals and a whole match on the virtual clock, for every dealer.

#include "Support.h"
#include "game/Dealer.h"
#include "play/Bindings.h"
#include "play/CapturePatterns.h"

#include <random>

namespace rastel::test {

namespace {

// Cards that take nothing in a first pass, preferring those that take something in a
// second pass: every play goes through both passes.
int secondPassCard(const GameState& s, std::span<const int> undealt) {
    int fallback = -1;
    for (int k : undealt) {
        if (captureSearch(s, rankOf(k), 1, 39)) continue;
        if (captureSearch(s, rankOf(k), 40, kPatternCount)) return k;
        if (fallback < 0) fallback = k;
    }
    return fallback >= 0 ? fallback : undealt.front();
}

struct DealRecord {
    std::vector<TimerId> firstPasses;
    std::vector<TimerId> secondPasses;
    bool deckOfferedMidHand = false;
};

}  // namespace

// Every dealer, deals 1 to 9 of a match: the order of play, 40 draws, the deck picture
// only after the dealer's last card of the first two hands, and the end of the deal.
TEST(WholeDeal, RunsFromTheNewDealToTheEndOfTheDeal) {
    for (bool forceSecondPasses : {false, true}) {
        for (int deal = 1; deal <= 9; ++deal) {
            Game g;
            std::mt19937 rng(deal);
            g.cards.fallback = [&](std::span<const int> undealt) {
                if (forceSecondPasses) return secondPassCard(g.s, undealt);
                return undealt[std::uniform_int_distribution<std::size_t>(0, undealt.size() - 1)(rng)];
            };
            g.s.LblCambioMazzo = deal - 1;
            const std::string what = "deal " + std::to_string(deal) + (forceSecondPasses ? ", second passes" : "");

            DealRecord r;
            g.game.cmdNuova_Click();
            g.play([&] { return g.game.nextTimer() == TimerId::TimerFinePartita; },
                   [&](TimerId t) {
                       const int undealt = g.game.undealtCount();
                       if (g.s.ImgMazzoMio.Enabled && undealt != 24 && undealt != 12) r.deckOfferedMidHand = true;
                       for (const auto& b : playBindings()) {
                           if (t == b.firstPass) r.firstPasses.push_back(t);
                           if (t == b.secondPass) r.secondPasses.push_back(t);
                       }
                   });

            ASSERT_EQ(g.game.nextTimer(), TimerId::TimerFinePartita) << what;
            EXPECT_EQ(g.cards.draws, 40) << what;
            EXPECT_TRUE(g.game.deckEmpty()) << what;
            EXPECT_FALSE(g.s.ImgMazzoMio.Visible) << what;
            EXPECT_FALSE(g.s.ImgMazzoMio.Enabled) << what;
            EXPECT_EQ(g.timersOn(), std::vector<TimerId>{TimerId::TimerFinePartita}) << what;
            EXPECT_EQ(g.newHandsAt, (std::vector<int>{24, 12})) << what;
            EXPECT_FALSE(r.deckOfferedMidHand) << what;
            if (forceSecondPasses) {
                const bool thirdCard = std::any_of(r.secondPasses.begin(), r.secondPasses.end(), [](TimerId t) {
                    return t == TimerId::Timer10 || t == TimerId::Timer11 || t == TimerId::Timer12;
                });
                EXPECT_TRUE(thirdCard) << what;
            }

            // Each card of each hand goes round from the player after the dealer.
            std::vector<TimerId> expected;
            const int dealer = dealerOf(deal);
            for (int hand = 0; hand < 3; ++hand)
                for (int card = 1; card <= 3; ++card)
                    for (int i = 1; i <= 4; ++i) {
                        const int p = (dealer + i - 1) % 4 + 1;
                        expected.push_back(p == 1 ? humanBinding(card).firstPass : computerBinding(p, card).firstPass);
                    }
            EXPECT_EQ(r.firstPasses, expected) << what;

            // The settlement and the scoring run once; every card is counted, on the table,
            // or was put out of play on the seven-card message.
            g.run(6000);
            EXPECT_TRUE(g.game.endOfDealView()) << what;
            EXPECT_TRUE(g.s.FrmPunteggi.Visible) << what;
            int counted = g.s.TxtMiaSomma + g.s.Txt1Somma + g.s.Txt2Somma + g.s.Txt3Somma;
            for (int n = 1; n <= 7; ++n) counted += centro(g.s, n).Visible ? 1 : 0;
            EXPECT_EQ(counted + static_cast<int>(g.dialogs.shown.size()), 40) << what;
            EXPECT_TRUE(g.timersOn().empty()) << what;
        }
    }
}

// The deal's last card finds nothing in its first pass: the end of the deal is already
// on its way, the second pass plays the card first, and the deal is settled once.
TEST(WholeDeal, LastCardInTheSecondPassIsPlayedBeforeTheSettlement) {
    Game g;
    g.s.LblCambioMazzo = 2;  // the right-hand opponent deals and plays last
    for (auto& c : g.s.Img) c.Enabled = false;
    g.table({1, 10, 10, 2, 10, 3});
    g.put(kComputerSlots[2], 35);  // a six: only the triple of slots 1, 4, 6 (pattern 40)
    g.s.TxtPresa3 = true;
    g.s.ImgMazzoMio = {true, false, kNoPicture, 0};
    g.game.fire(TimerId::Timer10a);
    EXPECT_TRUE(g.game.isOn(TimerId::Timer10));
    EXPECT_TRUE(g.game.isOn(TimerId::TimerFinePartita));
    EXPECT_FALSE(g.s.ImgMazzoMio.Visible);
    const Millis settlement = *g.game.dueTime(TimerId::TimerFinePartita);

    g.run(1500);
    EXPECT_FALSE(g.s.Image3.Visible);
    EXPECT_EQ(g.s.Txt1Somma, 4);
    EXPECT_TRUE(g.s.TxtPresa1);
    EXPECT_EQ(g.game.dueTime(TimerId::TimerFinePartita), settlement);

    g.run(3500);  // the settlement: the three kings go to the right-hand opponent
    EXPECT_EQ(g.s.Txt1Somma, 7);
    EXPECT_FALSE(g.game.isOn(TimerId::TimerFinePartita));
    g.run(1000);
    EXPECT_TRUE(g.s.FrmPunteggi.Visible);
    EXPECT_EQ(g.s.Txt1Somma, 7);
    EXPECT_TRUE(g.timersOn().empty());
}

// Deals follow one another through "Chiudi" and "Continua?" until a team has won; then
// the next " Partita" is deal 1 of a new match, dealt by the human.
TEST(WholeMatch, PlaysToTheEndAndStartsAgain) {
    Game g;
    std::mt19937 rng(11);
    g.cards.fallback = [&](std::span<const int> undealt) {
        return undealt[std::uniform_int_distribution<std::size_t>(0, undealt.size() - 1)(rng)];
    };
    int deals = 0;
    bool matchOver = false;
    while (!matchOver && deals < 60) {
        ASSERT_TRUE(g.s.cmdNuova.Enabled);
        g.game.cmdNuova_Click();
        ++deals;
        EXPECT_EQ(g.s.LblCambioMazzo, deals);
        g.play([&] { return g.game.endOfDealView(); }, [](TimerId) {});
        ASSERT_TRUE(g.game.endOfDealView()) << "deal " << deals;
        const int ours = g.s.FrmPunteggi.LblPuntiMiei, theirs = g.s.FrmPunteggi.LblPunti1;
        g.dialogs.shown.clear();
        g.game.CmdChiudi_Click();
        ASSERT_FALSE(g.game.ended());
        ASSERT_EQ(g.dialogs.shown.size(), 1u);
        matchOver = g.dialogs.shown[0].text != "Continua?";
        EXPECT_EQ(matchOver, std::max(ours, theirs) >= 11 && ours != theirs);
        EXPECT_FALSE(g.s.FrmPunteggi.Visible);
        for (int n = 1; n <= 7; ++n) EXPECT_FALSE(centro(g.s, n).Visible);
    }
    ASSERT_TRUE(matchOver);
    EXPECT_EQ(g.s.LblCambioMazzo, 0);
    EXPECT_EQ(g.s.FrmPunteggi.LblPuntiMiei + g.s.FrmPunteggi.LblPunti1, 0);
    g.game.cmdNuova_Click();
    EXPECT_EQ(g.s.LblCambioMazzo, 1);
    EXPECT_EQ(g.s.LblMazziere, "Mazziere Pelucco");
}

}  // namespace rastel::test
