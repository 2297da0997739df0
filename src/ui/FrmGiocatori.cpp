/*
 * Builds the fixed-size player-names dialog: four line edits inside a group box, placed by twip
 * measures, and an OK button whose click calls ok. The boxes start with the default names and
 * names() reads back what is typed. Closing by the close box puts the defaults back before
 * accepting, so typed edits are thrown away.
 */
#include "ui/FrmGiocatori.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "art/Artwork.h"
#include "game/Rastel.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

namespace rastel::ui {

FrmGiocatori::FrmGiocatori(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    // Every size and rectangle below is given in twips and passed through tw.
    const Twips tw;
    setObjectName(QStringLiteral("FrmGiocatori"));
    setWindowTitle(QStringLiteral(" Giocatori"));
    setWindowIcon(Artwork::namesIcon());
    setFixedSize(tw.size(4680, 3195));

    auto* frame = new QGroupBox(QStringLiteral("Inserisci i nomi dei giocatori"), this);
    frame->setObjectName(QStringLiteral("Giocatori"));
    frame->setGeometry(tw.rect(360, 480, 3015, 2415));
    frame->setFont(fontOf("Arial", 9.75, false));

    const QFont boxFont = fontOf("Arial", 11.25, true);
    // Each box sits 480 twips below the one before, the first 360 twips into the frame.
    const int tops[4] = {360, 840, 1320, 1800};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("TxtGiocatore%1").arg(i + 1));
        box->setGeometry(tw.rect(240, tops[i], 1575, 300));
        box->setFont(boxFont);
        boxes_[i] = box;
    }

    command1_ = new QPushButton(QStringLiteral("OK"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(tw.rect(3600, 2520, 855, 375));
    command1_->setFont(fontOf("MS Sans Serif", 9.75, true));
    command1_->setAutoDefault(false);  // neither Enter nor Escape answers the dialog
    connect(command1_, &QPushButton::clicked, this, &FrmGiocatori::ok);

    // Tab runs through the four boxes top to bottom, then to OK.
    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
    setTabOrder(boxes_[2], boxes_[3]);
    setTabOrder(boxes_[3], command1_);
    // Filled at construction, so names() gives the defaults before anything is typed.
    loadDefaults();
}

std::array<std::string, 4> FrmGiocatori::names() const {
    std::array<std::string, 4> n;
    for (int i = 0; i < 4; ++i) n[i] = boxes_[i]->text().toStdString();
    return n;
}

void FrmGiocatori::loadDefaults() {
    for (int i = 0; i < 4; ++i) boxes_[i]->setText(QString::fromUtf8(kDefaultNames[i]));
}

void FrmGiocatori::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Centres on the screen's available area only on the first show; later shows keep wherever the
    // window was moved.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    }
    // Focus goes to the first box on every show, not only the first one.
    boxes_[0]->setFocus();
}

// The close box unloads the dialog: what was typed is lost.
void FrmGiocatori::closeEvent(QCloseEvent* e) {
    // Restores the defaults so that a later names() or show sees them instead of the discarded
    // typing.
    loadDefaults();
    e->accept();
}

}  // namespace rastel::ui
