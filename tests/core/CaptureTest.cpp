// The capture search over the 64 patterns, the capture steps with the settebello and sweep
// points, and the lay-down with its seven-card limit.

#include "Support.h"
#include "play/Bindings.h"
#include "play/CapturePatterns.h"

namespace rastel::test {

// Patterns are numbered 1 for the cards in slots 1 to 4 together, 2 to 8 for one equal-rank slot 1
// to 7, 9 to 29 for the pairs and 30 to 64 for the triples, pairs and triples in lexicographic
// slot order. The search returns the first match in [first, last]. For example, the pair of slots
// 3 and 4 is pattern 20.
TEST(CaptureSearch, FirstPatternOfTheRangeWins) {
    struct Case {
        const char* what;
        std::vector<int> table;  // ranks of table slots 1..7, 0 = empty
        int played;
        int first, last;
        int expected;  // 0 = no match
    };
    // The triple cases pin the pass ranges. 1,3,6 is 37 and 1,3,7 is 38, so the human's passes are
    // 1 to 37 and 38 to 64. 1,4,5 is 39 and 1,4,6 is 40, so a computer player's passes are 1 to 39
    // and 40 to 64.
    const Case cases[] = {
        {"four cards before equal rank", {1, 2, 3, 4, 10}, 10, 1, 37, 1},
        {"a third card never tests the four cards", {1, 2, 3, 4, 10}, 10, 2, 39, 6},
        {"third card: four cards alone are not taken", {1, 2, 3, 4}, 10, 2, 64, 0},
        {"equal rank before a pair", {3, 4, 7}, 7, 1, 37, 4},
        {"the lowest slot of equal rank", {2, 5, 3, 1, 5}, 5, 1, 37, 3},
        {"a king takes a king by rank", {6, 10}, 10, 1, 37, 3},
        {"pairs before triples", {1, 2, 3, 5}, 6, 1, 37, 11},
        {"pairs in lexicographic order", {1, 2, 4, 9, 5}, 6, 1, 37, 12},
        {"a pair before a triple of the first slots", {1, 2, 3, 3}, 6, 1, 64, 20},
        {"an ace takes only an ace", {1, 0, 0, 0, 0, 0, 0}, 1, 1, 37, 2},
        {"an empty slot never sums", {0, 1, 1, 1, 1}, 4, 1, 64, 0},
        {"an empty table", {}, 7, 1, 64, 0},
        {"triple 1,3,6 is the human's last of the first pass", {1, 10, 2, 10, 10, 3, 10}, 6, 1, 37, 37},
        {"triple 1,3,7 waits for the human's second pass", {1, 10, 2, 10, 10, 10, 3}, 6, 1, 37, 0},
        {"triple 1,3,7 in the human's second pass", {1, 10, 2, 10, 10, 10, 3}, 6, 38, 64, 38},
        {"triple 1,4,5 ends a computer's first pass", {1, 10, 10, 2, 3, 10, 10}, 6, 1, 39, 39},
        {"triple 1,4,6 waits for a computer's second pass", {1, 10, 10, 2, 10, 3, 10}, 6, 1, 39, 0},
        {"triple 1,4,6 in a computer's second pass", {1, 10, 10, 2, 10, 3, 10}, 6, 40, 64, 40},
    };
    for (const Case& c : cases) {
        Game g;
        for (int n = 1; n <= 7; ++n) {
            // Slots past the end of the case's list are set empty, so an empty list gives an empty
            // table.
            const int r = n <= static_cast<int>(c.table.size()) ? c.table[n - 1] : 0;
            // A slot is shown only when its rank is non-zero, with no coin flag and no picture.
            centro(g.s, n) = {r != 0, false, kNoPicture, r};
        }
        // The result is an optional pattern number, and value_or(0) turns no match into the 0 the
        // cases use.
        auto found = captureSearch(g.s, c.played, c.first, c.last);
        EXPECT_EQ(found.value_or(0), c.expected) << c.what;
    }
}

TEST(CaptureSearch, HiddenSlotNeverTakesPartInASum) {
    Game g;
    // As a pair, slots 1 and 2 would make 9 as pattern 9.
    g.table({4, 5});
    g.s.ImgCentro2.Visible = false;  // a rank left in a hidden slot
    // With slot 2 hidden, only slot 1's 4 is left, so no pattern from 1 to 64 can reach 9.
    EXPECT_FALSE(captureSearch(g.s, 9, 1, 64));
}

// Timer4a_Timer is the first pass of hand slot 1. The five of cups takes the five in slot 2 by
// equal rank, which is pattern 3.
TEST(CaptureSteps, AnEqualRankCaptureByTheHuman) {
    Game g;
    g.table({3, 5, 9});
    g.put(kTableSlots[1], 4);      // five of coins
    g.put(kHandSlots[0], 24);      // five of cups
    // Another player held the last capture, so the human's capture has to clear that flag and set
    // TxtPresaMia instead.
    g.s.TxtPresa2 = true;
    g.game.Timer4a_Timer();

    EXPECT_FALSE(g.s.ImgCartaMia1.Visible);
    EXPECT_FALSE(g.s.ImgCentro2.Visible);
    EXPECT_EQ(g.s.ImgCentro2.Tag, 0);
    EXPECT_FALSE(g.s.TxtDenariCentro2);
    EXPECT_FALSE(g.s.TxtDenariMiei1);
    // Two cards are taken, the played five and the table's five. Only the five of coins adds to
    // the coin count, and the primiera sum stays 0.
    EXPECT_EQ(g.s.TxtMiaSomma, 2);
    EXPECT_EQ(g.s.TxtSommaDenariMiei, 1);
    EXPECT_EQ(g.s.TxtSommaPrimieraMia, 0);
    EXPECT_TRUE(g.s.TxtPresaMia);
    EXPECT_FALSE(g.s.TxtPresa1 || g.s.TxtPresa2 || g.s.TxtPresa3);
    EXPECT_TRUE(g.s.ImgPresaMia.Visible);
    // Slots 1 and 3 still hold cards, so there is no sweep, no sweep label and no point.
    EXPECT_FALSE(g.s.lblRastelMia.Visible);
    EXPECT_EQ(g.s.FrmPunteggi.LblPuntiMiei, 0);
    EXPECT_TRUE(g.s.ImgCentro1.Visible && g.s.ImgCentro3.Visible);
    // A capture in the first pass leaves no second pass (Timer4) pending.
    EXPECT_FALSE(g.game.isOn(TimerId::Timer4));
}

// Timer2a_Timer plays the partner's first card. The seven of coins takes the seven of swords in
// slot 3 by equal rank and empties the table.
TEST(CaptureSteps, PartnerTakesTheSettebelloAndSweepsForTheHumansTeam) {
    Game g;
    g.table({0, 0, 0});
    g.put(kTableSlots[2], 16);    // seven of swords, alone on the table
    g.put(kComputerSlots[3], 6);  // the partner's first card: the seven of coins
    // The human's team starts at 4, so the two points added show as 6.
    g.s.FrmPunteggi.LblPuntiMiei = 4;
    g.game.Timer2a_Timer();

    // The settebello picture appears on the human's team side, not as the opponents' Image10.
    EXPECT_TRUE(g.s.FrmPunteggi.Image12.Visible);
    EXPECT_FALSE(g.s.FrmPunteggi.Image10.Visible);
    EXPECT_EQ(g.s.FrmPunteggi.LblPuntiMiei, 6);  // settebello and sweep
    EXPECT_EQ(g.s.FrmPunteggi.LblPunti1, 0);
    EXPECT_EQ(g.s.Txt2Somma, 2);
    EXPECT_EQ(g.s.TxtSommaDenari2, 1);
    // 42 is 21 for each seven taken, the primiera value the card draw gives a seven.
    EXPECT_EQ(g.s.TxtSommaPrimiera2, 42);
    EXPECT_TRUE(g.s.TxtPresa2);
    EXPECT_TRUE(g.s.ImgPresa2.Visible);
    EXPECT_TRUE(g.s.LblRastel2.Visible);
    EXPECT_TRUE(g.s.LblValRastel2.Visible);
    EXPECT_EQ(g.s.LblValRastel2.Caption, 1);
    // The played card's own slot loses its coin flag and primiera value.
    EXPECT_EQ(g.s.TxtPrimiera4, 0);
    EXPECT_FALSE(g.s.TxtDenari4);
}

// Timer3a_Timer plays the left-hand opponent's card. The king's 10 matches slots 1, 3 and 4 (2 + 7
// + 1), which is triple pattern 35 and inside a computer's first pass.
TEST(CaptureSteps, LeftOpponentTakesTheSettebelloInATripleWithoutASweep) {
    Game g;
    g.table({2, 0, 0, 0, 5});
    g.put(kTableSlots[2], 6);    // settebello in slot 3
    g.put(kTableSlots[3], 0);    // ace of coins in slot 4
    g.put(kComputerSlots[6], 39);  // king of clubs: 2 + 7 + 1
    g.game.Timer3a_Timer();

    EXPECT_TRUE(g.s.FrmPunteggi.Image10.Visible);
    // Only the settebello scores: slot 5 still holds the five, so there is no sweep.
    EXPECT_EQ(g.s.FrmPunteggi.LblPunti1, 1);
    // Four cards are the three from the table plus the king, and the two coins are the settebello
    // and the ace of coins.
    EXPECT_EQ(g.s.Txt3Somma, 4);
    EXPECT_EQ(g.s.TxtSommaDenari3, 2);
    // 37 is 21 for the seven plus 16 for the ace, so the two and the king add nothing.
    EXPECT_EQ(g.s.TxtSommaPrimiera3, 37);
    EXPECT_FALSE(g.s.LblRastel3.Visible);
    EXPECT_TRUE(g.s.ImgCentro5.Visible);
    for (int n : {1, 3, 4}) EXPECT_EQ(centro(g.s, n).Tag, 0) << n;
}

// Timer4_Timer is the second pass of hand slot 1. With nothing taken, the card goes to the lowest
// hidden table slot.
TEST(LayDown, FillsTheFirstFreeSlotAndWritesNoFlag) {
    Game g;
    g.table({9, 0, 9, 9});         // a capture emptied slot 2
    g.put(kHandSlots[0], 2);       // three of coins: nothing to take
    g.s.TxtPresa1 = true;          // the right-hand opponent captured last
    g.game.Timer4_Timer();

    EXPECT_TRUE(g.s.ImgCentro2.Visible);
    // The table slot takes the card's rank 3, its picture and its coin flag, and the hand slot's
    // flag is cleared.
    EXPECT_EQ(g.s.ImgCentro2.Tag, 3);
    EXPECT_EQ(g.s.ImgCentro2.Picture, 2);
    EXPECT_TRUE(g.s.TxtDenariCentro2);
    // Slot 5 stays hidden because only the first free slot is filled, not the one after the last
    // shown card.
    EXPECT_FALSE(g.s.ImgCentro5.Visible);
    EXPECT_FALSE(g.s.ImgCartaMia1.Visible);
    EXPECT_FALSE(g.s.TxtDenariMiei1);
    // A lay-down leaves the last-capture flag where it was and adds nothing to the human's card
    // count.
    EXPECT_TRUE(g.s.TxtPresa1);
    EXPECT_EQ(g.s.TxtMiaSomma, 0);
}

// Every binding shows its own seven-card message when the table is full.
TEST(SevenCardLimit, EachBindingShowsItsMessage) {
    // The two texts differ only in the doubled space before the last words.
    const std::string one = "Non sono previste pi\u00f9 di sette carte al centro, partita annullata";
    const std::string two = "Non sono previste pi\u00f9 di sette carte al centro,  partita annullata";
    ASSERT_EQ(one.size(), 66u);  // 65 characters, "ù" takes two bytes
    // Entries follow the order of playBindings(): the human's three cards, then the right-hand
    // opponent's, the partner's and the left-hand opponent's.
    const std::pair<const char*, const std::string*> expected[12] = {
        {"human 1", &one},   {"human 2", &one},   {"human 3", &one},  {"right 1", &two},
        {"right 2", &two},   {"right 3", &two},   {"partner 1", &two}, {"partner 2", &one},
        {"partner 3", &one}, {"left 1", &two},    {"left 2", &one},   {"left 3", &one},
    };
    for (int i = 0; i < 12; ++i) {
        const PlayBinding& b = playBindings()[i];
        Game g;
        // Seven shown kings leave no free slot and no sum of 1, so laying the ace down meets the
        // limit.
        g.table({10, 10, 10, 10, 10, 10, 10});
        g.put(b.played, 30);  // ace of clubs: nothing to take
        // Cancel is the answer that lets the game go on, whereas Ok ends the program.
        g.dialogs.answers = {Answer::Cancel};
        // Only the second pass is fired, because the limit is met where the card would be laid
        // down.
        g.game.fire(b.secondPass);
        ASSERT_EQ(g.dialogs.shown.size(), 1u) << expected[i].first;
        EXPECT_EQ(g.dialogs.shown[0].text, *expected[i].second) << expected[i].first;
        EXPECT_EQ(g.dialogs.shown[0].title, "Errore");
        EXPECT_EQ(g.dialogs.shown[0].buttons, Buttons::OkCancel);
    }
}

}  // namespace rastel::test

namespace rastel::test {

// A full table and a card that takes nothing: the second pass of hand slot 1 meets the limit.
struct FullTable : Game {
    // Deal counter 2 and the right-hand opponent's three pictures still shown make the tail hand
    // over to TimerImage1 if it runs.
    FullTable() {
        s.LblCambioMazzo = 2;
        table({10, 10, 10, 10, 10, 10, 10});
        put(kHandSlots[0], 6);  // the settebello: nothing to take
        put(kHandSlots[1], 12);
        // ImgCartaMia2 starts enabled so a test can tell whether the tail, which disables the
        // other hand cards, has run.
        s.ImgCartaMia2.Enabled = true;
        s.Image1.Visible = s.Image2.Visible = s.Image3.Visible = true;
    }
};

// Ok ends the program inside the second pass: every timer stops and the rest of the pass is
// skipped.
TEST(SevenCardLimit, OkEndsTheProgramWithoutTheTail) {
    FullTable g;
    g.dialogs.answers = {Answer::Ok};
    g.game.fire(TimerId::Timer4);
    EXPECT_TRUE(g.game.ended());
    EXPECT_TRUE(g.dialogs.programEnded);
    EXPECT_TRUE(g.timersOn().empty());
    EXPECT_TRUE(g.s.ImgCartaMia2.Enabled);  // the tail never ran
    // The played card stays in its hand slot because nothing after the message ran.
    EXPECT_TRUE(g.s.ImgCartaMia1.Visible);
}

// Cancel drops the played card from the hand without laying it down, and the table stays as it
// was.
TEST(SevenCardLimit, CancelPutsTheCardOutOfPlayAndTheGameGoesOn) {
    FullTable g;
    g.dialogs.answers = {Answer::Cancel};
    // The state is copied before the pass to show that the human's team points do not change.
    const GameState before = g.s;
    g.game.fire(TimerId::Timer4);
    EXPECT_FALSE(g.game.ended());
    EXPECT_FALSE(g.s.ImgCartaMia1.Visible);
    EXPECT_FALSE(g.s.TxtDenariMiei1);
    EXPECT_EQ(g.s.TxtPrimieraMia1, 0);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(centro(g.s, n).Visible);
        EXPECT_EQ(centro(g.s, n).Tag, 10);
    }
    EXPECT_EQ(g.s.TxtMiaSomma, 0);
    EXPECT_EQ(g.s.FrmPunteggi.LblPuntiMiei, before.FrmPunteggi.LblPuntiMiei);
    // The tail ran: the other cards wait and the right-hand opponent draws next.
    EXPECT_FALSE(g.s.ImgCartaMia2.Enabled);
    EXPECT_TRUE(g.game.isOn(TimerId::TimerImage1));
}

// Unlike the human's case, Cancel leaves the left-hand opponent's third card shown and clears only
// its coin flag and primiera value. It then enables the human's three cards.
TEST(SevenCardLimit, TheLeftOpponentsThirdCardStaysShownOnCancel) {
    Game g;
    g.s.LblCambioMazzo = 1;
    g.table({10, 10, 10, 10, 10, 10, 10});
    // Computer slot 9 holds the settebello while Timer12 runs against a full table.
    g.put(kComputerSlots[8], 6);
    g.dialogs.answers = {Answer::Cancel};
    g.game.fire(TimerId::Timer12);
    EXPECT_TRUE(g.s.Image9.Visible);
    EXPECT_FALSE(g.s.TxtDenari9);
    EXPECT_EQ(g.s.TxtPrimiera9, 0);
    EXPECT_TRUE(g.s.ImgCartaMia1.Enabled && g.s.ImgCartaMia2.Enabled && g.s.ImgCartaMia3.Enabled);
    // The settebello put out of play gives the opponents no settebello picture.
    EXPECT_FALSE(g.s.FrmPunteggi.Image10.Visible);
}

}  // namespace rastel::test
