/*
 * Builds the score window from fixed tables of headings, name rows, award pictures, two points
 * labels and two buttons, all placed in twips, and then copies the game's FrmPunteggiState onto
 * them. For each name label and award picture the constructor keeps a pointer to the state member
 * it shows, so sync can refresh them by walking two vectors. Clicks, window activation and close
 * requests are not handled here: each goes to the game through the driver's act, which may refuse
 * it. The next sync then shows whatever the game decided, including whether the window is visible
 * at all.
 */
#include "ui/FrmPunteggi.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/Fonts.h"
#include "ui/Twips.h"

namespace rastel::ui {

namespace {

// One award picture: its object name, its top-left corner in twips, the card face it shows, and
// the FrmPunteggiState member whose Visible flag sync copies onto it.
struct AwardControl {
    const char* name;
    int left, top;
    int card;
    ImageBox FrmPunteggiState::*state;
};

// Top row: players 1 and 3; bottom row: players 2 and 4. The second Carte card of each
// row lies over the first, fanned.
const AwardControl kAwards[] = {
    {"Image1", 1800, 720, 24, &FrmPunteggiState::Image1},    // Carte: five of cups
    {"Image5", 1920, 600, 27, &FrmPunteggiState::Image5},    // Carte: jack of cups
    {"Image12", 2760, 720, 6, &FrmPunteggiState::Image12},   // Settebello: seven of coins
    {"Image14", 3720, 720, 0, &FrmPunteggiState::Image14},   // Denari: ace of coins
    {"Image18", 4680, 720, 16, &FrmPunteggiState::Image18},  // Primiera: seven of swords
    {"Image2", 1800, 2520, 14, &FrmPunteggiState::Image2},   // Carte: five of swords
    {"Image6", 1920, 2400, 15, &FrmPunteggiState::Image6},   // Carte: six of swords
    {"Image10", 2760, 2520, 6, &FrmPunteggiState::Image10},
    {"Image16", 3720, 2520, 0, &FrmPunteggiState::Image16},
    {"Image20", 4680, 2520, 16, &FrmPunteggiState::Image20},
};

}  // namespace

// The driver is held by reference, so it must outlive this window; every child below is parented
// to the window and goes with it.
FrmPunteggi::FrmPunteggi(GameDriver& driver, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), driver_(driver) {
    // Every position and size below is in twips; tw turns them into pixels.
    const Twips tw;
    setObjectName(QStringLiteral("FrmPunteggi"));
    setWindowTitle(QStringLiteral("   Punteggio"));
    setWindowIcon(Artwork::windowIcon());
    setFixedSize(tw.size(6525, 4740));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(pal);

    // One white heading for each of the four award columns, all on the same top edge.
    const struct {
        const char* name;
        const char* caption;
        int left, width;
    } captions[] = {{"Label1", "Carte", 1800, 735},
                    {"Label2", "Settebello", 2640, 855},
                    {"Label3", "Denari", 3720, 615},
                    {"Label4", "Primiera", 4560, 735}};
    for (const auto& c : captions) {
        auto* label = new QLabel(QString::fromLatin1(c.caption), this);
        label->setObjectName(QString::fromLatin1(c.name));
        label->setGeometry(tw.rect(c.left, 120, c.width, 255));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(fontOf("Arial", 9, true));
        label->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    }

    // Shared by the name rows and the points labels, so they take their text and base colours from
    // the palette.
    const QString boxed = QStringLiteral(
        "QLabel { color: palette(text); background-color: palette(base); border: 1px solid black; padding-left: 2px; }");
    // Two names per team: the first pair at tops 600 and 1200, beside the upper award row; the
    // second pair at 2400 and 3000, beside the lower one.
    const struct {
        const char* name;
        int top;
        std::string FrmPunteggiState::*state;
    } rows[] = {{"LblNomeMio", 600, &FrmPunteggiState::LblNomeMio},
                {"LblNome2", 1200, &FrmPunteggiState::LblNome2},
                {"LblNome1", 2400, &FrmPunteggiState::LblNome1},
                {"LblNome3", 3000, &FrmPunteggiState::LblNome3}};
    for (const auto& r : rows) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(r.name));
        label->setGeometry(tw.rect(240, r.top, 1215, 375));
        // Plain text, so a typed name is shown as it is and never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(fontOf("Arial", 9.75, true));
        label->setStyleSheet(boxed);
        // Each label is kept with the state member it shows; sync sets its text from that member.
        names_.push_back({label, r.state});
    }

    // The pictures are created in table order, and a later sibling lies above an earlier one,
    // which is how the second Carte card of each row comes to lie over the first.
    for (const AwardControl& a : kAwards) {
        auto* box = new PictureBox(QString::fromLatin1(a.name), tw.rect(a.left, a.top, 495, 855), this);
        // The face is set only here; sync changes nothing but visibility, so each picture always
        // shows the same card.
        box->setPicture(PictureId::face(a.card));
        awards_.push_back({box, a.state});
    }

    // Both points labels share one column and show "0" until the first sync.
    auto points = [&](const char* name, int top) {
        auto* label = new QLabel(QStringLiteral("0"), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(tw.rect(5520, top, 615, 375));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(fontOf("Arial", 9.75, true));
        label->setStyleSheet(boxed);
        return label;
    };
    // Upper team's points, level with its rows; the lower team's label follows at 2760.
    lblPuntiMiei_ = points("LblPuntiMiei", 960);
    lblPunti1_ = points("LblPunti1", 2760);

    // Both buttons get the very same rectangle, so only one can be seen and used at a time; sync
    // decides which one lies on top.
    auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(tw.rect(5400, 4200, 975, 375));
        b->setFont(fontOf("MS Sans Serif", 8.25, true));
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(255, 0, 0); color: black; "
                                        "border: 1px solid black; } QPushButton:disabled { color: #7f0000; }"));
        b->setAutoDefault(false);
        return b;
    };
    cmdChiudi_ = button("CmdChiudi", "Chiudi");
    cmdEsci_ = button("CmdEsci", "Esci");
    // Both clicks reach the game only through act, so they are dropped while a message is open or
    // after the game has ended.
    connect(cmdChiudi_, &QPushButton::clicked, this, [this] { driver_.act([](Rastel& g) { g.CmdChiudi_Click(); }); });
    connect(cmdEsci_, &QPushButton::clicked, this, [this] { driver_.act([](Rastel& g) { g.CmdEsci_Click(); }); });
}

void FrmPunteggi::sync() {
    const FrmPunteggiState& s = driver_.state().FrmPunteggi;
    // Only whether each award shows comes from the state; the pictures themselves stay fixed.
    for (const AwardView& v : awards_) v.box->setVisible((s.*v.state).Visible);
    for (const TextView& v : names_) v.label->setText(QString::fromStdString(s.*v.state));
    lblPuntiMiei_->setText(QString::number(s.LblPuntiMiei));
    lblPunti1_->setText(QString::number(s.LblPunti1));
    cmdChiudi_->setVisible(s.CmdChiudi.Visible);
    cmdChiudi_->setEnabled(s.CmdChiudi.Enabled);
    cmdEsci_->setVisible(s.CmdEsci.Visible);
    cmdEsci_->setEnabled(s.CmdEsci.Enabled);
    // Where both buttons show, the one that acts lies on top.
    (s.CmdEsci.Visible && s.CmdEsci.Enabled ? cmdEsci_ : cmdChiudi_)->raise();

    // Shows or hides only when visibility changes, so a repeated sync does not raise the window
    // again or take the focus each time the state changes.
    if (s.Visible && !isVisible()) {
        // Centres the window only the first time it is shown; after that it opens wherever it was
        // last left.
        if (!placed_) {
            placed_ = true;
            // Uses the parent's screen, or the window's own when it has no parent; with no screen
            // at all the window keeps its position.
            if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
                move(screen->availableGeometry().center() - rect().center());
        }
        show();
        raise();
        activateWindow();
    } else if (!s.Visible && isVisible()) {
        hide();
    }
}

// Each time the window becomes active it shows the names as they stand on the table.
bool FrmPunteggi::event(QEvent* e) {
    // Forwarded before the base handling; if act refuses the step, activating the window leaves
    // the names as they are.
    if (e->type() == QEvent::WindowActivate) driver_.act([](Rastel& g) { g.FrmPunteggi_Form_Activate(); });
    return QWidget::event(e);
}

// The game decides whether a closing key hides the window.
void FrmPunteggi::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the window open; if the game clears Visible, the sync that follows
    // the driver's changed signal hides it.
    e->ignore();
    driver_.act([](Rastel& g) { g.FrmPunteggi_Close(); });
}

}  // namespace rastel::ui
