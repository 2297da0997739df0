// A card slot on a screen of any pixel ratio (the test runs once per QT_SCALE_FACTOR):
// its picture is rendered at the slot's logical size times the ratio, once, and a
// repaint renders nothing new.

#include <QtTest>

#include "ui/FrmRastel.h"

using namespace rastel;
using namespace rastel::ui;

namespace {
struct FirstCards : CardSource {
    int choose(std::span<const int> undealt) override { return undealt.front(); }
};
struct NoBoxes : MessageBoxes {
    Answer show(const Message&, QWidget*) override { return Answer::Cancel; }
};
}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void slotPictureAtDevicePixels() {
        ManualClock clock;
        FirstCards cards;
        NoBoxes boxes;
        GameDriver driver(clock, cards, boxes);
        FrmRastel window(driver);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QAction*>("cmdNuova")->trigger();

        auto* slot = window.findChild<PictureBox*>("ImgCartaMia1");
        const qreal ratio = slot->devicePixelRatioF();
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
        slot->repaint();
        const int rendered = Artwork::renderCount();
        const QPixmap shown = Artwork::pixmap(*slot->picture(), slot->size(), ratio);
        QCOMPARE(shown.size(), QSize(qRound(slot->width() * ratio), qRound(slot->height() * ratio)));
        QCOMPARE(shown.devicePixelRatio(), ratio);
        slot->repaint();
        QCOMPARE(Artwork::renderCount(), rendered);
    }
};

QTEST_MAIN(ScalingTest)
#include "ScalingTest.moc"
