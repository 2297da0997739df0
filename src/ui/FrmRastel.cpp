/*
 * Builds the main table from constant tables of pictures, name labels and sweep counters, each
 * tied by a member pointer to the GameState field it mirrors, and redraws all of it in sync, which
 * runs on every changed signal of the driver. Start-up has two stages: the constructor builds the
 * menu and the table, runs the game's Form_Load, fixes the size and centres the window; the first
 * paint of the table then schedules finishStartUp for the large icons, the cursors and the two
 * side windows. The side windows can also be built earlier, by the accessors or the menu handlers;
 * buildSideWindows builds them once. Player actions reach the game only through act.
 */
#include "ui/FrmRastel.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "ui/FrmGiocatori.h"
#include "ui/FrmPunteggi.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

namespace rastel::ui {

namespace {

constexpr QColor kTableGreen(0, 192, 0);

// The client area of the table, in twips.
constexpr int kClientWidth = 7830;
constexpr int kClientHeight = 6390;

// Sizes of the kinds of control, in twips.
constexpr int kCardW = 615, kCardH = 975;      // card slots, upright
constexpr int kLyingW = 975, kLyingH = 615;    // deck picture, capture piles, sweep pictures
constexpr int kNameW = 975, kNameH = 255;

// Decides the size of a picture (only card slots stand upright) and which fixed picture it keeps.
enum class Kind { CardSlot, Deck, Pile, Sweep };

// One picture on the table: name, top-left corner in twips, kind, and the ImageBox member it
// mirrors; sweepCard is read only for Kind::Sweep and stays -1 otherwise.
struct PictureControl {
    const char* name;
    int left, top;
    Kind kind;
    ImageBox GameState::*state;
    int sweepCard = -1;  // the card face a sweep picture shows
};

// In the order they are stacked: a later control lies over an earlier one where they
// overlap (table slot 7 over slots 1 and 3, slot 6 over 2, 4 and 5, each sweep picture
// over its capture pile).
const PictureControl kPictureControls[] = {
    {"ImgCartaMia1", 2880, 5040, Kind::CardSlot, &GameState::ImgCartaMia1},
    {"ImgCartaMia2", 3600, 5040, Kind::CardSlot, &GameState::ImgCartaMia2},
    {"ImgCartaMia3", 4320, 5040, Kind::CardSlot, &GameState::ImgCartaMia3},
    {"Image1", 5640, 2160, Kind::CardSlot, &GameState::Image1},
    {"Image2", 6360, 2160, Kind::CardSlot, &GameState::Image2},
    {"Image3", 7080, 2160, Kind::CardSlot, &GameState::Image3},
    {"Image4", 4320, 120, Kind::CardSlot, &GameState::Image4},
    {"Image5", 3600, 120, Kind::CardSlot, &GameState::Image5},
    {"Image6", 2880, 120, Kind::CardSlot, &GameState::Image6},
    {"Image7", 1560, 2160, Kind::CardSlot, &GameState::Image7},
    {"Image8", 840, 2160, Kind::CardSlot, &GameState::Image8},
    {"Image9", 120, 2160, Kind::CardSlot, &GameState::Image9},
    {"ImgCentro1", 3240, 2040, Kind::CardSlot, &GameState::ImgCentro1},
    {"ImgCentro2", 3960, 2040, Kind::CardSlot, &GameState::ImgCentro2},
    {"ImgCentro3", 3240, 3120, Kind::CardSlot, &GameState::ImgCentro3},
    {"ImgCentro4", 3960, 3120, Kind::CardSlot, &GameState::ImgCentro4},
    {"ImgCentro5", 4680, 2040, Kind::CardSlot, &GameState::ImgCentro5},
    {"ImgCentro6", 4440, 2880, Kind::CardSlot, &GameState::ImgCentro6},
    {"ImgCentro7", 2760, 2640, Kind::CardSlot, &GameState::ImgCentro7},
    {"ImgMazzoMio", 6360, 5280, Kind::Deck, &GameState::ImgMazzoMio},
    {"ImgPresaMia", 1680, 5400, Kind::Pile, &GameState::ImgPresaMia},
    {"ImgPresa1", 6720, 3720, Kind::Pile, &GameState::ImgPresa1},
    {"ImgPresa2", 5280, 240, Kind::Pile, &GameState::ImgPresa2},
    {"ImgPresa3", 120, 960, Kind::Pile, &GameState::ImgPresa3},
    {"lblRastelMia", 1560, 5520, Kind::Sweep, &GameState::lblRastelMia, 7},   // jack of coins
    {"LblRastel1", 6600, 3840, Kind::Sweep, &GameState::LblRastel1, 19},      // king of swords
    {"LblRastel2", 5400, 120, Kind::Sweep, &GameState::LblRastel2, 28},       // knight of cups
    {"LblRastel3", 240, 840, Kind::Sweep, &GameState::LblRastel3, 14},        // five of swords
};

struct LabelControl {
    const char* name;
    int left, top;
};

// Each name box on the table, with the string member whose text it shows.
const std::pair<LabelControl, std::string GameState::*> kNameLabels[] = {
    {{"LblNomeMio", 1680, 5040}, &GameState::LblNomeMio},
    {{"LblGiocatore2", 6720, 3360}, &GameState::LblGiocatore2},
    {{"LblGiocatore3", 5280, 960}, &GameState::LblGiocatore3},
    {{"LblGiocatore4", 120, 1680}, &GameState::LblGiocatore4},
};

// Each sweep counter box, with the CounterLabel whose Caption and Visible flag sync copies onto
// it.
const std::pair<LabelControl, CounterLabel GameState::*> kSweepCounters[] = {
    {{"LblValRastelMia", 1320, 5880}, &GameState::LblValRastelMia},
    {{"LblValRastel1", 6360, 4200}, &GameState::LblValRastel1},
    {{"LblValRastel2", 6360, 120}, &GameState::LblValRastel2},
    {{"LblValRastel3", 1200, 840}, &GameState::LblValRastel3},
};

// Turns a slot's Picture value into what the slot draws: kBack, tested first, gives the card back,
// 0 to kDeckSize - 1 give that face, and any other value gives nullopt, which is passed to
// setPicture as it is.
std::optional<PictureId> slotPicture(int picture) {
    if (picture == kBack) return PictureId::of(PictureId::Back);
    if (picture >= 0 && picture < kDeckSize) return PictureId::face(picture);
    return std::nullopt;
}

}  // namespace

FrmRastel::FrmRastel(GameDriver& driver, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      driver_(driver) {
    setObjectName(QStringLiteral("FrmRastel"));
    setWindowTitle(QStringLiteral("  RASTEL"));
    // The other icon sizes follow once the table is on the screen (see finishStartUp).
    setWindowIcon(Artwork::smallWindowIcon());
    // Set before Form_Load runs, so that any message it raises is owned by the table.
    driver_.setMessageParent(this);

    // Menu and table come first, because sync walks the widgets they create.
    buildMenu();
    buildTable();
    connect(&driver_, &GameDriver::changed, this, &FrmRastel::sync);

    // Form_Load goes through act, which first brings the game up to the clock and then emits
    // changed, so the table is synced once already here.
    driver_.act([](Rastel& g) { g.Form_Load(); });

    // The table has a fixed size, so the window is that size plus the menu bar's height: for a
    // table of W by H pixels and a 20-pixel bar, W by H + 20.
    fixedSize_ = QSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    setFixedSize(fixedSize_);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window on the screen's available area.
        move(area.center() - QPoint(fixedSize_.width() / 2, fixedSize_.height() / 2));
    }
    // Synced again because act returns without emitting changed when it refuses the step, for
    // example once the game has ended.
    sync();
    // Installed last, so the first paint of the finished table is the one caught.
    centralWidget()->installEventFilter(this);
}

// The first paint of the table: once it is on the screen, the rest of the start-up
// follows (see finishStartUp).
bool FrmRastel::eventFilter(QObject* watched, QEvent* e) {
    // The filter is removed at once, so finishStartUp is scheduled only once; the zero timer runs
    // it after this paint has been handled.
    if (watched == centralWidget() && e->type() == QEvent::Paint) {
        centralWidget()->removeEventFilter(this);
        QTimer::singleShot(0, this, &FrmRastel::finishStartUp);
    }
    return QMainWindow::eventFilter(watched, e);
}

// What the first sight of the table does without: the icon at the other sizes a
// desktop may ask for (drawing the large ones takes longer than the whole table), the
// cursors of the pictures (all hidden until the first deal) and the two windows that
// stay hidden until they are asked for.
void FrmRastel::finishStartUp() {
    // Replaces the small icon set in the constructor with the full set.
    setWindowIcon(Artwork::windowIcon());
    for (const PictureView& v : pictures_) {
        // Only the pictures given a cursor in buildTable get one.
        if (v.cursor == Cursor::Hand) v.box->setCursor(Artwork::handCursor());
        if (v.cursor == Cursor::Deck) v.box->setCursor(Artwork::deckCursor());
    }
    buildSideWindows();
}

void FrmRastel::buildSideWindows() {
    // Both windows are built together, so testing giocatori_ alone is enough to build them once.
    if (giocatori_) return;
    giocatori_ = new FrmGiocatori(this);
    punteggi_ = new FrmPunteggi(driver_, this);
    // The names are copied before act; the dialog is hidden even if act refuses the step.
    connect(giocatori_, &FrmGiocatori::ok, this, [this] {
        const auto names = giocatori_->names();
        driver_.act([&](Rastel& g) { g.Command1_Click(names); });
        giocatori_->hide();
    });
    // These windows are built after earlier syncs, so the score window is brought up to date here.
    punteggi_->sync();
}

FrmPunteggi* FrmRastel::scoreWindow() {
    buildSideWindows();
    return punteggi_;
}

FrmGiocatori* FrmRastel::namesDialog() {
    buildSideWindows();
    return giocatori_;
}

// " Partita" is an action placed straight on the bar, so one click starts it; "Opzioni" is a menu
// holding the other two.
void FrmRastel::buildMenu() {
    QMenuBar* bar = menuBar();
    cmdNuova_ = bar->addAction(QStringLiteral(" Partita"));
    cmdNuova_->setObjectName(QStringLiteral("cmdNuova"));
    cmdOpzioni_ = bar->addMenu(QStringLiteral("Opzioni"));
    cmdOpzioni_->setObjectName(QStringLiteral("cmdOpzioni"));
    cmdGiocatori_ = cmdOpzioni_->addAction(QStringLiteral("Giocatori"));
    cmdGiocatori_->setObjectName(QStringLiteral("cmdGiocatori"));
    cmdPunteggio_ = cmdOpzioni_->addAction(QStringLiteral("Punteggio"));
    cmdPunteggio_->setObjectName(QStringLiteral("cmdPunteggio"));

    connect(cmdNuova_, &QAction::triggered, this, [this] { driver_.act([](Rastel& g) { g.cmdNuova_Click(); }); });
    // The names dialog and the scores each go through their own handler, which builds the side
    // windows first.
    connect(cmdGiocatori_, &QAction::triggered, this, &FrmRastel::showNamesDialog);
    connect(cmdPunteggio_, &QAction::triggered, this, &FrmRastel::showScores);
}

void FrmRastel::buildTable() {
    const Twips tw;
    auto* table = new QWidget(this);
    table->setObjectName(QStringLiteral("tavolo"));
    table->setFixedSize(tw.size(kClientWidth, kClientHeight));
    table->setAutoFillBackground(true);
    QPalette pal = table->palette();
    pal.setColor(QPalette::Window, kTableGreen);
    table->setPalette(pal);
    setCentralWidget(table);

    // Created in table order, which sets the stacking where pictures overlap.
    for (const PictureControl& c : kPictureControls) {
        const bool upright = c.kind == Kind::CardSlot;
        auto* box = new PictureBox(QString::fromLatin1(c.name),
                                   tw.rect(c.left, c.top, upright ? kCardW : kLyingW, upright ? kCardH : kLyingH),
                                   table);
        // Card slots start with no picture and get theirs from sync; every other kind gets its
        // fixed picture once, here.
        switch (c.kind) {
            case Kind::CardSlot: break;
            case Kind::Deck: box->setPicture(PictureId::of(PictureId::Deck)); break;
            case Kind::Pile: box->setPicture(PictureId::of(PictureId::Pile)); break;
            case Kind::Sweep: box->setPicture(PictureId::lyingFace(c.sweepCard)); break;
        }
        // My three hand slots are told apart from the other card slots by their member pointer.
        const bool handSlot = c.state == &GameState::ImgCartaMia1 || c.state == &GameState::ImgCartaMia2 ||
                              c.state == &GameState::ImgCartaMia3;
        // Deck picture: the deck cursor; my hand slots, piles and sweeps: the hand cursor; every
        // other slot: none. The cursors are applied only in finishStartUp.
        Cursor cursor = Cursor::None;
        if (c.kind == Kind::Deck)
            cursor = Cursor::Deck;
        else if (handSlot || c.kind == Kind::Pile || c.kind == Kind::Sweep)
            cursor = Cursor::Hand;
        // cardSlot is true exactly for the upright slots, the ones whose picture sync takes from
        // the state.
        pictures_.push_back({box, c.state, upright, cursor});
    }

    // Connects the named picture's click to a member of Rastel, run through act; only the three
    // hand slots and the deck are connected.
    auto click = [this](const char* name, void (Rastel::*handler)()) {
        auto* box = centralWidget()->findChild<PictureBox*>(QString::fromLatin1(name));
        connect(box, &PictureBox::clicked, this, [this, handler] { driver_.act([handler](Rastel& g) { (g.*handler)(); }); });
    };
    click("ImgCartaMia1", &Rastel::ImgCartaMia1_Click);
    click("ImgCartaMia2", &Rastel::ImgCartaMia2_Click);
    click("ImgCartaMia3", &Rastel::ImgCartaMia3_Click);
    click("ImgMazzoMio", &Rastel::ImgMazzoMio_Click);

    for (const auto& [c, state] : kNameLabels) {
        auto* label = new QLabel(table);
        label->setObjectName(QString::fromLatin1(c.name));
        label->setGeometry(tw.rect(c.left, c.top, kNameW, kNameH));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(fontOf("Arial", 9, true));
        label->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; border: 1px solid black; }"));
        names_.push_back({label, state});
    }

    // The one dealer label: red text on the palette's base colour.
    lblMazziere_ = new QLabel(table);
    lblMazziere_->setObjectName(QStringLiteral("LblMazziere"));
    lblMazziere_->setGeometry(tw.rect(6120, 6000, 1575, 255));
    lblMazziere_->setTextFormat(Qt::PlainText);
    lblMazziere_->setAlignment(Qt::AlignCenter);
    lblMazziere_->setFont(fontOf("Arial", 8.25, true));
    lblMazziere_->setStyleSheet(
        QStringLiteral("QLabel { color: red; background-color: palette(base); border: 1px solid black; }"));

    for (const auto& [c, state] : kSweepCounters) {
        auto* label = new QLabel(table);
        label->setObjectName(QString::fromLatin1(c.name));
        label->setGeometry(tw.rect(c.left, c.top, 255, 255));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(fontOf("Arial", 11.25, true));
        label->setEnabled(false);  // never clickable: drawn as disabled text
        counters_.push_back({label, state});
    }
}

// Copies the whole state onto the table; it runs on every changed signal.
void FrmRastel::sync() {
    const GameState& s = driver_.state();
    for (const PictureView& v : pictures_) {
        const ImageBox& img = s.*v.state;
        // Fixed pictures keep their own image; their Enabled and Visible flags still follow the
        // state.
        if (v.cardSlot) v.box->setPicture(slotPicture(img.Picture));
        v.box->setEnabled(img.Enabled);
        v.box->setVisible(img.Visible);
    }
    for (const NameView& v : names_) v.label->setText(QString::fromStdString(s.*v.state));
    for (const CounterView& v : counters_) {
        v.label->setText(QString::number((s.*v.state).Caption));
        v.label->setVisible((s.*v.state).Visible);
    }
    lblMazziere_->setText(QString::fromStdString(s.LblMazziere));
    cmdNuova_->setEnabled(s.cmdNuova.Enabled);
    // cmdOpzioni_ is the menu itself, so disabling it shuts the whole Opzioni menu.
    cmdOpzioni_->setEnabled(s.cmdOpzioni.Enabled);
    cmdGiocatori_->setEnabled(s.cmdGiocatori.Enabled);
    cmdPunteggio_->setEnabled(s.cmdPunteggio.Enabled);
    // The score window is synced too once it exists.
    if (punteggi_) punteggi_->sync();
}

void FrmRastel::showNamesDialog() {
    // Reads the game's flag, not the action's, before opening the dialog.
    if (!driver_.state().cmdGiocatori.Enabled) return;
    buildSideWindows();
    giocatori_->show();
    giocatori_->raise();
    giocatori_->activateWindow();
}

void FrmRastel::showScores() {
    buildSideWindows();
    // The game decides whether the scores show; the sync that follows act makes the window
    // visible, and it is raised only if it now is.
    driver_.act([](Rastel& g) { g.cmdPunteggio_Click(); });
    if (punteggi_->isVisible()) {
        punteggi_->raise();
        punteggi_->activateWindow();
    }
}

// Closing the table ends the program at once, whatever the state of the deal.
void FrmRastel::closeEvent(QCloseEvent* e) {
    // Called directly, not through act, so it runs even while a message is open, a step is running
    // or the game has ended.
    driver_.game().Form_Unload();
    e->accept();
}

// The table keeps its size: a drag on the border is undone.
void FrmRastel::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // An empty fixedSize_ means the constructor has not sized the window yet; a minimized window
    // is left alone, and the resize back is deferred out of this handler.
    if (!fixedSize_.isEmpty() && size() != fixedSize_ && !isMinimized())
        QTimer::singleShot(0, this, [this] { resize(fixedSize_); });
}

}  // namespace rastel::ui
