// The game's pictures: every picture renders at the size asked for, the 40
// faces can be told apart, lying faces are the faces turned (not squashed),
// pictures are kept per pixel ratio, and icons and cursors are usable.

#include "art/Artwork.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

#include <cmath>

using rastel::ui::Artwork;
using rastel::ui::PictureId;

// Registers PictureId with Qt's metatype system, so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(rastel::ui::PictureId)

namespace {

// Logical sizes of the upright card slot, the same slot with width and height swapped, and the
// smaller award picture.
constexpr QSize kSlot(41, 65);
constexpr QSize kLying(65, 41);
constexpr QSize kAward(33, 57);

// Cards of the game by deck index: suit * 10 + rank - 1.
constexpr int kJackOfCoins = 7;
// 14 = 1 * 10 + 5 - 1. 19 is rank 10 of suit 1, and 28 is rank 9 of suit 2.
constexpr int kFiveOfSwords = 14;
constexpr int kKingOfSwords = 19;
constexpr int kKnightOfCups = 28;

// Converts to ARGB32, so pixel reads and whole-image comparisons see a single format.
QImage imageOf(PictureId id, QSize size, qreal dpr = 1)
{
    return Artwork::pixmap(id, size, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Mean difference per colour channel of two images of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    // The loops use a's dimensions, so b must be at least that large. The result runs from 0 for
    // identical images to 255.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

// Turns a deck index back into a label: 28 gives "9 of cups". card must be 0 to 39 to keep the
// suit lookup in range.
QString cardName(int card)
{
    static const char* const suits[] = {"coins", "swords", "cups", "clubs"};
    return QStringLiteral("%1 of %2").arg(card % 10 + 1).arg(QLatin1String(suits[card / 10]));
}

}  // namespace

// QtTest runs each slot once for every row its _data partner adds, and the slot reads the row's
// columns with QFETCH.
class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void everyPictureRenders_data();
    void everyPictureRenders();
    void facesDiffer_data();
    void facesDiffer();
    void lyingFaceIsTheFaceTurned_data();
    void lyingFaceIsTheFaceTurned();
    void picturesAreKeptPerPixelRatio_data();
    void picturesAreKeptPerPixelRatio();
    void iconsRenderAtEverySize_data();
    void iconsRenderAtEverySize();
    void cursorsPointWithTheirPicture_data();
    void cursorsPointWithTheirPicture();
};

void TestArtwork::everyPictureRenders_data()
{
    QTest::addColumn<PictureId>("id");
    QTest::addColumn<QSize>("size");
    // Each of the 40 cards is tried upright at the slot size and lying at the transposed size.
    for (int card = 0; card < 40; ++card) {
        QTest::addRow("face %s", qPrintable(cardName(card))) << PictureId::face(card) << kSlot;
        QTest::addRow("lying %s", qPrintable(cardName(card))) << PictureId::lyingFace(card) << kLying;
    }
    QTest::newRow("back") << PictureId::of(PictureId::Back) << kSlot;
    QTest::newRow("deck") << PictureId::of(PictureId::Deck) << kLying;
    QTest::newRow("pile") << PictureId::of(PictureId::Pile) << kLying;
    QTest::newRow("window icon") << PictureId::of(PictureId::WindowIcon) << QSize(32, 32);
    QTest::newRow("names icon") << PictureId::of(PictureId::NamesIcon) << QSize(32, 32);
    QTest::newRow("hand cursor") << PictureId::of(PictureId::HandCursor) << QSize(32, 32);
    QTest::newRow("deck cursor") << PictureId::of(PictureId::DeckCursor) << QSize(48, 48);
}

void TestArtwork::everyPictureRenders()
{
    QFETCH(PictureId, id);
    QFETCH(QSize, size);

    const QPixmap picture = Artwork::pixmap(id, size, 1);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);

    // something is drawn, and it is more than one flat colour
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    bool varied = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            visible += qAlpha(image.pixel(x, y)) > 128;
            // varied becomes true once any pixel differs from the top-left one, so a single flat
            // fill fails.
            varied = varied || image.pixel(x, y) != image.pixel(0, 0);
        }
    // More than a sixth of the pixels must be over half opaque. For a 41 x 65 slot that means more
    // than 444 of 2665.
    QVERIFY2(visible > size.width() * size.height() / 6, "picture is (nearly) empty");
    QVERIFY(varied);
}

void TestArtwork::facesDiffer_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("card slot") << kSlot << qreal(1);
    QTest::newRow("award picture") << kAward << qreal(1);
    QTest::newRow("card slot, double density") << kSlot << qreal(2);
}

void TestArtwork::facesDiffer()
{
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);

    QList<QImage> faces;
    for (int card = 0; card < 40; ++card)
        faces.append(imageOf(PictureId::face(card), size, dpr));
    // All 780 pairs of the 40 faces must differ at each size and density. A single differing pixel
    // is enough to pass.
    for (int a = 0; a < 40; ++a)
        for (int b = a + 1; b < 40; ++b)
            QVERIFY2(faces[a] != faces[b],
                     qPrintable(QStringLiteral("%1 looks like %2").arg(cardName(a), cardName(b))));
}

void TestArtwork::lyingFaceIsTheFaceTurned_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<qreal>("dpr");
    // Four cards at two densities give eight rows.
    for (qreal dpr : {1.0, 2.0})
        for (int card : {kJackOfCoins, kKingOfSwords, kKnightOfCups, kFiveOfSwords})
            QTest::addRow("%s at %g", qPrintable(cardName(card)), dpr) << card << dpr;
}

void TestArtwork::lyingFaceIsTheFaceTurned()
{
    QFETCH(int, card);
    QFETCH(qreal, dpr);

    const QImage lying = imageOf(PictureId::lyingFace(card), kLying, dpr);
    const QImage upright = imageOf(PictureId::face(card), kSlot, dpr);
    // The lying image must be the upright one with width and height swapped, e.g. 130 x 82 against
    // 82 x 130 at density 2.
    QCOMPARE(lying.size(), upright.size().transposed());

    // either way round will do, as long as the face is turned and not squashed
    const double clockwise = meanDifference(lying, upright.transformed(QTransform().rotate(90)));
    const double anticlockwise = meanDifference(lying, upright.transformed(QTransform().rotate(-90)));
    // The closer of the two rotations must differ by less than 1.0 of 255 per channel on average.
    QVERIFY2(std::min(clockwise, anticlockwise) < 1.0,
             qPrintable(QStringLiteral("differs by %1 / %2").arg(clockwise).arg(anticlockwise)));
}

void TestArtwork::picturesAreKeptPerPixelRatio_data()
{
    QTest::addColumn<PictureId>("id");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    const struct {
        const char* name;
        PictureId id;
        QSize size;
    } pictures[] = {
        {"face", PictureId::face(kFiveOfSwords), kSlot},
        {"award face", PictureId::face(kJackOfCoins), kAward},
        {"lying face", PictureId::lyingFace(kKnightOfCups), kLying},
        {"back", PictureId::of(PictureId::Back), kSlot},
        {"deck", PictureId::of(PictureId::Deck), kLying},
        {"pile", PictureId::of(PictureId::Pile), kLying},
        {"window icon", PictureId::of(PictureId::WindowIcon), QSize(32, 32)},
        {"hand cursor", PictureId::of(PictureId::HandCursor), QSize(32, 32)},
    };
    // Eight pictures at four densities, including fractional ones, give 32 rows.
    for (qreal dpr : {1.0, 1.25, 1.5, 2.0})
        for (const auto& picture : pictures)
            QTest::addRow("%s at %g", picture.name, dpr) << picture.id << picture.size << dpr;
}

void TestArtwork::picturesAreKeptPerPixelRatio()
{
    QFETCH(PictureId, id);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);

    const QPixmap first = Artwork::pixmap(id, size, dpr);
    // Device size is the logical size times the ratio, rounded. 41 x 65 becomes 51 x 81 at 1.25
    // and 62 x 98 at 1.5.
    QCOMPARE(first.size(), QSize(qRound(size.width() * dpr), qRound(size.height() * dpr)));
    QCOMPARE(first.devicePixelRatio(), dpr);

    // A second request with the same id, size and ratio must not raise the render count. It must
    // return a pixmap with the first one's cache key.
    const int rendered = Artwork::renderCount();
    const QPixmap again = Artwork::pixmap(id, size, dpr);
    QCOMPARE(Artwork::renderCount(), rendered);
    QCOMPARE(again.cacheKey(), first.cacheKey());
}

void TestArtwork::iconsRenderAtEverySize_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QIcon>("other");
    QTest::newRow("window icon") << Artwork::windowIcon() << Artwork::namesIcon();
    QTest::newRow("names icon") << Artwork::namesIcon() << Artwork::windowIcon();
}

void TestArtwork::iconsRenderAtEverySize()
{
    QFETCH(QIcon, icon);
    QFETCH(QIcon, other);

    QVERIFY(!icon.isNull());
    // At each of five sides and two densities, the icon's pixmap must measure side times density.
    // It must also differ from the other icon's pixmap at the same size.
    for (int side : {16, 24, 32, 48, 256}) {
        for (qreal dpr : {1.0, 2.0}) {
            const QPixmap picture = icon.pixmap(QSize(side, side), dpr);
            QCOMPARE(picture.size(), QSize(side, side) * dpr);
            const QImage image = picture.toImage();
            QVERIFY(image != other.pixmap(QSize(side, side), dpr).toImage());
        }
    }
    // The disabled mode must also yield a pixmap.
    QVERIFY(!icon.pixmap(QSize(32, 32), QIcon::Disabled).isNull());
}

void TestArtwork::cursorsPointWithTheirPicture_data()
{
    QTest::addColumn<QCursor>("cursor");
    QTest::addColumn<int>("minimumSide");
    QTest::newRow("hand") << Artwork::handCursor() << 24;
    // The hand cursor must be at least 24 logical pixels a side, and the deck cursor at least 40.
    QTest::newRow("deck, larger than the hand") << Artwork::deckCursor() << 40;
}

void TestArtwork::cursorsPointWithTheirPicture()
{
    QFETCH(QCursor, cursor);
    QFETCH(int, minimumSide);

    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    const QPixmap picture = cursor.pixmap();
    QVERIFY(!picture.isNull());
    const QSizeF logical = picture.deviceIndependentSize();
    QVERIFY(logical.width() >= minimumSide && logical.height() >= minimumSide);

    // the hot spot lies on the drawn pointer, not in the empty space around it
    const QPoint hot = cursor.hotSpot();
    // hotSpot is in logical units. It is checked against the device-independent size, then scaled
    // by the ratio before pixels are read.
    QVERIFY(QRectF(QPointF(), logical).contains(hot));
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal dpr = picture.devicePixelRatio();
    bool onPointer = false;
    // Searches the 5 x 5 neighbourhood of the hot spot. One in-image pixel with alpha above 200 is
    // enough.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at((hot.x() + dx) * dpr, (hot.y() + dy) * dpr);
            onPointer = onPointer || (image.rect().contains(at) && qAlpha(image.pixel(at)) > 200);
        }
    QVERIFY(onPointer);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
