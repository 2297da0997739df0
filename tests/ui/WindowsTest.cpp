// The three windows on a clock moved by hand: start-up, the names dialog, a deal, the
// human's click, the seven-card message and the end of a deal on the score window.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <random>

#include "game/Controls.h"
#include "ui/FrmGiocatori.h"
#include "ui/FrmPunteggi.h"
#include "ui/FrmRastel.h"

using namespace rastel;
using namespace rastel::ui;

namespace {

// Scripted cards first, then a seeded random choice.
struct Cards : CardSource {
    // Card numbers to draw first. A number that is already dealt is dropped and the next one is
    // tried.
    std::deque<int> next;
    // The fixed seed makes the random choices repeat from run to run.
    std::mt19937 rng{7};
    int choose(std::span<const int> undealt) override {
        while (!next.empty()) {
            const int c = next.front();
            next.pop_front();
            if (std::find(undealt.begin(), undealt.end(), c) != undealt.end()) return c;
        }
        // Once the script is used up, the card is a uniform pick over all the undealt cards.
        return undealt[std::uniform_int_distribution<std::size_t>(0, undealt.size() - 1)(rng)];
    }
};

struct Boxes : MessageBoxes {
    std::vector<Message> shown;
    // Records every message and answers without opening a window: Yes to a yes/no question, OK to
    // a single OK button, and Cancel to anything else, such as the OK/Cancel seven-card message.
    Answer show(const Message& m, QWidget*) override {
        shown.push_back(m);
        return m.buttons == Buttons::YesNo ? Answer::Yes : m.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
};

// The game in its windows, on a clock the test moves.
struct Table {
    // Members are built in declaration order. The clock, cards and both message-box sets exist
    // before the driver that takes them, and the driver exists before the window built on it.
    ManualClock clock;
    Cards cards;
    Boxes scripted;
    QtMessageBoxes real;
    GameDriver driver;
    FrmRastel window;
    // Set from the driver's programEnded signal, so a test can see the program end while the test
    // process keeps running.
    bool ended = false;

    explicit Table(bool realBoxes = false)
        : driver(clock, cards, realBoxes ? static_cast<MessageBoxes&>(real) : scripted), window(driver) {
        QObject::connect(&driver, &GameDriver::programEnded, [this] { ended = true; });
        window.show();
    }
    const GameState& s() const { return driver.state(); }
    void run(Millis ms) {
        // The driver is woken after the clock moves so that the game catches up with the new time
        // and fires what has come due.
        clock.advance(ms);
        driver.wake();
    }
    // Runs the clock to the next timer of the game.
    bool step() {
        // Runs straight to the game's next due time. It returns false when no timer is on, and the
        // deal-playing loop stops on that false.
        auto due = driver.game().nextDue();
        if (!due) return false;
        run(*due - clock.now());
        return true;
    }
    template <class T = QWidget>
    T* child(const char* name) const {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    QAction* action(const char* name) const { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    // A real left mouse click on the named child, so it goes through the widget's own event
    // handling.
    void click(const char* name) const { QTest::mouseClick(child(name), Qt::LeftButton); }
};

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each private slot as a separate test, and each one builds a fresh Table.
    void startUp();
    void startUpEndsAfterTheFirstPaint();
    void layout();
    void namesDialog();
    void newDealTurnsUpTheTable();
    void clickOnAHandCardPlaysIt();
    void sevenCardMessageHoldsTheGame();
    void wholeDealEndsOnTheScoreWindow();
    void scoreWindowMidGame();
    void closingTheTableEndsTheProgram();
};

void WindowsTest::startUp() {
    Table t;
    QCOMPARE(t.window.windowTitle(), QStringLiteral("  RASTEL"));
    // No maximize button, and a minimum size equal to the maximum size, keep the table at a fixed
    // size.
    QVERIFY(!(t.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(t.window.minimumSize(), t.window.maximumSize());
    QCOMPARE(t.child("tavolo")->palette().color(QPalette::Window), QColor(0, 192, 0));

    QCOMPARE(t.action("cmdNuova")->text(), QStringLiteral(" Partita"));
    QCOMPARE(t.window.findChild<QMenu*>("cmdOpzioni")->title(), QStringLiteral("Opzioni"));
    QCOMPARE(t.action("cmdGiocatori")->text(), QStringLiteral("Giocatori"));
    QCOMPARE(t.action("cmdPunteggio")->text(), QStringLiteral("Punteggio"));
    for (const char* item : {"cmdNuova", "cmdGiocatori", "cmdPunteggio"}) QVERIFY(t.action(item)->isEnabled());

    const std::pair<const char*, const char*> names[] = {
        {"LblNomeMio", "Pelucco"}, {"LblGiocatore2", "Morvane38"}, {"LblGiocatore3", "Tamborla"}, {"LblGiocatore4", "Quercio"}};
    for (auto [label, name] : names) QCOMPARE(t.child<QLabel>(label)->text(), QString::fromLatin1(name));
    QCOMPARE(t.child<QLabel>("LblMazziere")->text(), QString());

    for (auto* box : t.window.findChildren<PictureBox*>()) QVERIFY2(!box->isVisible(), qPrintable(box->objectName()));
    QVERIFY(!t.window.scoreWindow()->isVisible());
    QCOMPARE(t.window.scoreWindow()->findChild<QLabel*>("LblPuntiMiei")->text(), QStringLiteral("0"));
    QCOMPARE(t.window.scoreWindow()->findChild<QLabel*>("LblPunti1")->text(), QStringLiteral("0"));
    QCOMPARE(t.s().LblCambioMazzo, 0);
    // Nothing is scheduled before the first deal.
    QVERIFY(!t.driver.game().nextDue());
}

// The table goes on the screen with the icon at its title bar and taskbar sizes only;
// the other sizes, the cursors and the hidden windows come once it has been painted.
void WindowsTest::startUpEndsAfterTheFirstPaint() {
    Table t;
    auto sides = [&] {
        QList<int> s;
        for (QSize size : t.window.windowIcon().availableSizes()) s.append(size.width());
        return s;
    };
    // Before the first paint, the icon has only the 16 and 32 pixel sizes.
    QCOMPARE(sides(), QList<int>({16, 32}));
    QVERIFY(!t.child("ImgMazzoMio")->testAttribute(Qt::WA_SetCursor));
    // The score window does not exist yet. It is created once the table has been painted.
    QVERIFY(!t.window.findChild<FrmPunteggi*>());

    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    // QTRY_COMPARE keeps the event loop running until the work deferred past the first paint adds
    // the rest of the icon sizes.
    QTRY_COMPARE(sides(), QList<int>({16, 24, 32, 48, 64, 128, 256}));
    QCOMPARE(t.child("ImgMazzoMio")->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(t.child("ImgCartaMia2")->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(t.child("ImgPresa3")->cursor().shape(), Qt::BitmapCursor);
    // Table slots get no custom cursor, unlike the deck, the hand cards and the capture piles.
    QVERIFY(!t.child("ImgCentro1")->testAttribute(Qt::WA_SetCursor));
    FrmPunteggi* score = t.window.findChild<FrmPunteggi*>();
    QVERIFY(score && !score->isVisible());
    // isVisibleTo checks the widget against its own window, so Image12 is hidden there even though
    // the whole score window is hidden too.
    QVERIFY(!score->findChild<QWidget*>("Image12")->isVisibleTo(score));  // drawn from the game's state
    QVERIFY(t.window.findChild<FrmGiocatori*>());
}

// Twips become pixels at the screen's logical DPI (96 here: 15 twips to the pixel);
// overlapping pictures lie in the right order.
void WindowsTest::layout() {
    Table t;
    // At 15 twips to the pixel, a 41 by 65 pixel card is 615 by 975 twips.
    QCOMPARE(t.child("tavolo")->size(), QSize(522, 426));
    QCOMPARE(t.child("ImgCartaMia1")->geometry(), QRect(192, 336, 41, 65));
    QCOMPARE(t.child("Image9")->geometry(), QRect(8, 144, 41, 65));
    QCOMPARE(t.child("ImgCentro7")->geometry(), QRect(184, 176, 41, 65));
    QCOMPARE(t.child("ImgMazzoMio")->geometry(), QRect(424, 352, 65, 41));
    QCOMPARE(t.child("LblMazziere")->geometry(), QRect(408, 400, 105, 17));
    QCOMPARE(t.window.scoreWindow()->size(), QSize(435, 316));

    // Siblings are painted in children() order, so a higher index lies above a lower one.
    const QObjectList& stack = t.child("tavolo")->children();
    auto above = [&](const char* upper, const char* lower) { return stack.indexOf(t.child(upper)) > stack.indexOf(t.child(lower)); };
    QVERIFY(above("ImgCentro7", "ImgCentro1") && above("ImgCentro7", "ImgCentro3"));
    QVERIFY(above("ImgCentro6", "ImgCentro2") && above("ImgCentro6", "ImgCentro4") && above("ImgCentro6", "ImgCentro5"));
    QVERIFY(above("lblRastelMia", "ImgPresaMia") && above("LblRastel3", "ImgPresa3"));
}

void WindowsTest::namesDialog() {
    Table t;
    FrmGiocatori* dialog = t.window.namesDialog();
    t.action("cmdGiocatori")->trigger();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral(" Giocatori"));
    QCOMPARE(dialog->findChild<QGroupBox*>("Giocatori")->title(), QStringLiteral("Inserisci i nomi dei giocatori"));

    // The close box throws away what was typed.
    dialog->findChild<QLineEdit*>("TxtGiocatore2")->setText(QStringLiteral("Nessuno"));
    // The close box, not "OK".
    dialog->close();
    QCOMPARE(t.child<QLabel>("LblGiocatore2")->text(), QStringLiteral("Morvane38"));
    QVERIFY(t.action("cmdGiocatori")->isEnabled());
    t.action("cmdGiocatori")->trigger();
    // Reopening the dialog shows the current name, not the text that was thrown away.
    QCOMPARE(dialog->findChild<QLineEdit*>("TxtGiocatore2")->text(), QStringLiteral("Morvane38"));

    // "OK" renames the players, as plain text, and closes the menu item for good.
    dialog->findChild<QLineEdit*>("TxtGiocatore1")->setText(QStringLiteral("&Anna <b>"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(t.child<QLabel>("LblNomeMio")->text(), QStringLiteral("&Anna <b>"));
    QCOMPARE(t.child<QLabel>("LblNomeMio")->textFormat(), Qt::PlainText);
    QVERIFY(!t.action("cmdGiocatori")->isEnabled());
}

void WindowsTest::newDealTurnsUpTheTable() {
    Table t;
    t.action("cmdNuova")->trigger();
    QCOMPARE(t.child<QLabel>("LblMazziere")->text(), QStringLiteral("Mazziere Pelucco"));
    // Both menu items stay off while the deal is running.
    QVERIFY(!t.action("cmdNuova")->isEnabled());
    QVERIFY(!t.action("cmdGiocatori")->isEnabled());
    for (const char* slot : {"ImgCartaMia1", "ImgCartaMia2", "ImgCartaMia3"}) {
        auto* box = t.child<PictureBox>(slot);
        // The hand is shown face up but cannot be clicked until it is the human's turn.
        QVERIFY(box->isVisible() && !box->isEnabled());
        QCOMPARE(box->picture()->kind, PictureId::Face);
    }
    // The table cards start face down and turn up as time runs.
    QCOMPARE(t.child<PictureBox>("ImgCentro1")->picture()->kind, PictureId::Back);

    // 6000 ms is long enough for the four table cards to turn face up.
    t.run(6000);
    for (const char* slot : {"ImgCentro1", "ImgCentro2", "ImgCentro3", "ImgCentro4"}) {
        auto* box = t.child<PictureBox>(slot);
        QVERIFY(box->isVisible());
        QCOMPARE(box->picture()->kind, PictureId::Face);
    }
    // Only four cards go on the table.
    QVERIFY(!t.child("ImgCentro5")->isVisible());
    QVERIFY(t.driver.game().isOn(TimerId::TimerImage1));  // the human dealt: the right-hand opponent starts
}

void WindowsTest::clickOnAHandCardPlaysIt() {
    Table t;
    t.driver.game().state().LblCambioMazzo = 3;  // the fourth deal: the human plays first
    t.action("cmdNuova")->trigger();
    t.run(6000);
    auto* card = t.child<PictureBox>("ImgCartaMia2");
    QVERIFY(card->isEnabled());
    t.click("ImgCartaMia2");
    // The click arms the first pass of the human's second card.
    QVERIFY(t.driver.game().isOn(TimerId::Timer5a));
    t.run(4000);
    if (card->isVisible()) t.run(1500);  // nothing to take at once: the second pass plays it
    QVERIFY(!card->isVisible());
    // After a play, the other hand cards stay disabled until the human's next turn.
    QVERIFY(!t.child("ImgCartaMia1")->isEnabled());
}

// The real message box: its text as plain text, its title and buttons; while it is open
// the game clock stands still and no timer fires.
void WindowsTest::sevenCardMessageHoldsTheGame() {
    // Real Qt message boxes, so the test can inspect the modal dialog itself.
    Table t(true);
    GameState& s = t.driver.game().state();
    // All seven table slots hold a face-up card of rank 10, so a card laid down now would be an
    // eighth.
    for (int n = 1; n <= 7; ++n) centro(s, n) = {true, false, 39, 10};
    // Visible, enabled, rank 1, and the only card the human can click.
    s.ImgCartaMia1 = {true, true, 30, 1};
    s.Image1.Visible = s.Image2.Visible = s.Image3.Visible = true;
    s.LblCambioMazzo = 2;
    // act runs the call on the game through the driver.
    t.driver.act([](Rastel& g) { g.ImgCartaMia1_Click(); });
    t.run(4000);  // first pass: nothing; the right-hand opponent's draw is armed
    QVERIFY(t.driver.game().isOn(TimerId::Timer4));

    bool inspected = false;
    // A zero-delay single shot runs inside the modal box's own event loop, while t.run is still
    // blocked by the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Errore"));
        QCOMPARE(box->text(), QString::fromUtf8("Non sono previste pi\u00f9 di sette carte al centro, partita annullata"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        // The clock stands still and no timer fires.
        QVERIFY(t.clock.paused());
        // Ten seconds on a paused clock must change nothing: the draw stays armed and the card
        // stays face down.
        t.clock.advance(10000);
        t.driver.wake();
        QVERIFY(t.driver.game().isOn(TimerId::TimerImage1));
        QCOMPARE(t.s().Image1.Picture, kBack);
        inspected = true;
        // Cancel puts the card out of play and lets the program go on, as the checks below show.
        box->button(QMessageBox::Cancel)->click();
    });
    t.run(1500);  // the second pass meets the seven-card limit
    QVERIFY(inspected);
    QVERIFY(!t.ended);
    QVERIFY(!t.child("ImgCartaMia1")->isVisible());
    QVERIFY(!t.clock.paused());
    // The pause keeps the draw's remaining 500 ms instead of spending them while the box was open.
    QCOMPARE(*t.driver.game().dueTime(TimerId::TimerImage1) - t.clock.now(), Millis(500));
    t.run(500);
    QVERIFY(t.s().Image1.Picture != kBack);  // the draw comes 500 ms after the message, as it was due
}

// A whole deal played through the windows ends on the score window as the game scores it;
// "Chiudi" and "Continua?" Yes give " Partita" back.
void WindowsTest::wholeDealEndsOnTheScoreWindow() {
    Table t;
    t.action("cmdNuova")->trigger();
    // The 2000-round cap stops the loop if the deal never reaches the score window.
    for (int i = 0; i < 2000 && !t.window.scoreWindow()->isVisible(); ++i) {
        bool clicked = false;
        // Deals the next hand only when the deck is offered and no pass is waiting.
        if (t.child("ImgMazzoMio")->isVisible() && t.child("ImgMazzoMio")->isEnabled() && !t.driver.game().passPending()) {
            t.click("ImgMazzoMio");
            // The click counts only if it took effect, which shows as the deck being disabled.
            clicked = !t.child("ImgMazzoMio")->isEnabled();
        }
        for (const char* slot : {"ImgCartaMia1", "ImgCartaMia2", "ImgCartaMia3"}) {
            // A hand card is clicked only when nothing has been clicked this round and the human's
            // previous play has finished.
            if (clicked || t.driver.game().humanPlayPending()) break;
            if (t.child(slot)->isVisible() && t.child(slot)->isEnabled()) {
                t.click(slot);
                clicked = true;
            }
        }
        // If nothing was clicked, the clock runs to the next timer. When no timer is left, the
        // loop ends.
        if (!clicked && !t.step()) break;
    }
    FrmPunteggi* score = t.window.scoreWindow();
    QVERIFY(score->isVisible());
    const FrmPunteggiState& sw = t.s().FrmPunteggi;
    // The window's labels and award pictures mirror the game's score state.
    QCOMPARE(score->findChild<QLabel*>("LblPuntiMiei")->text(), QString::number(sw.LblPuntiMiei));
    QCOMPARE(score->findChild<QLabel*>("LblPunti1")->text(), QString::number(sw.LblPunti1));
    QCOMPARE(score->findChild<QWidget*>("Image1")->isVisible(), sw.Image1.Visible);
    QCOMPARE(score->findChild<QWidget*>("Image2")->isVisible(), sw.Image2.Visible);
    QCOMPARE(score->findChild<QWidget*>("Image18")->isVisible(), sw.Image18.Visible);
    QCOMPARE(score->findChild<QLabel*>("LblNome3")->text(), QStringLiteral("Quercio"));
    auto* chiudi = score->findChild<QPushButton*>("CmdChiudi");
    QVERIFY(chiudi->isVisible() && chiudi->isEnabled());
    QVERIFY(!score->findChild<QPushButton*>("CmdEsci")->isVisible());

    // The scripted box answers "Continua?" with Yes, so the window hides and " Partita" becomes
    // available again.
    QTest::mouseClick(chiudi, Qt::LeftButton);
    QVERIFY(!t.scripted.shown.empty());
    QVERIFY(!score->isVisible());
    QVERIFY(t.action("cmdNuova")->isEnabled());
    QVERIFY(!t.child("ImgCentro1")->isVisible());
}

void WindowsTest::scoreWindowMidGame() {
    Table t;
    FrmPunteggi* score = t.window.scoreWindow();
    QVERIFY(score->windowFlags() & Qt::FramelessWindowHint);
    // A frameless tool window with a blue background.
    QCOMPARE(score->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(score->palette().color(QPalette::Window), QColor(0, 0, 255));

    t.action("cmdPunteggio")->trigger();
    QVERIFY(score->isVisible());
    auto* esci = score->findChild<QPushButton*>("CmdEsci");
    QVERIFY(esci->isVisible() && esci->isEnabled());
    QVERIFY(!score->findChild<QPushButton*>("CmdChiudi")->isEnabled());
    QCOMPARE(score->findChild<QLabel*>("LblNome2")->text(), QStringLiteral("Tamborla"));
    // No award is shown before any deal has been scored.
    for (const char* award : {"Image1", "Image5", "Image2", "Image6", "Image10", "Image12", "Image14", "Image16", "Image18", "Image20"})
        QVERIFY(!score->findChild<QWidget*>(award)->isVisible());

    // "Esci" hides the window together with its own button.
    QTest::mouseClick(esci, Qt::LeftButton);
    QVERIFY(!score->isVisible());
    QVERIFY(!esci->isVisible());
}

void WindowsTest::closingTheTableEndsTheProgram() {
    Table t;
    t.action("cmdNuova")->trigger();
    // After 7000 ms the deal is under way and timers are still pending.
    t.run(7000);
    QVERIFY(t.driver.game().nextDue());
    // Closing the table ends the program and leaves no timer due.
    t.window.close();
    QVERIFY(t.ended);
    QVERIFY(t.driver.game().ended());
    QVERIFY(!t.driver.game().nextDue());
}

// QTEST_MAIN supplies main. The .moc include is needed because a Q_OBJECT class is defined in this
// .cpp.
QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
