// Rendering and caching of the game's pictures.

#include "art/Artwork.h"

#include "Drawing.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace rastel::ui {

namespace {

// Identifies one rendered pixmap by logical size, not device size. The ratio is stored as an
// integer so that equality stays exact; for example, 1.25 becomes 12500.
struct CacheKey {
    int kind;
    int card;
    int width;
    int height;
    qint64 ratio;  // device pixel ratio in ten-thousandths
    friend bool operator==(const CacheKey&, const CacheKey&) = default;
};

size_t qHash(const CacheKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.kind, k.card, k.width, k.height, k.ratio);
}

QHash<CacheKey, QPixmap>& cache()
{
    static QHash<CacheKey, QPixmap> pictures;
    return pictures;
}

// Counts cache misses only, as read by renderCount.
int renders = 0;

// Face kinds need a card from 0 to 39. Any other kind passes if it does not exceed DeckCursor, the
// last enumerator.
bool valid(PictureId id)
{
    if (id.kind == PictureId::Face || id.kind == PictureId::LyingFace)
        return id.card >= 0 && id.card < 40;
    return id.kind <= PictureId::DeckCursor;
}

// The premultiplied canvas starts transparent, so the rounded card corners stay see-through.
QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// LyingFace draws nothing here, because render paints it as an upright Face and turns the result.
void paint(PictureId id, QImage& image)
{
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF r(QPointF(), image.size());
    switch (id.kind) {
    case PictureId::Face: art::paintFace(p, r, id.card); break;
    case PictureId::Back: art::paintBack(p, r); break;
    case PictureId::Deck: art::paintDeck(p, r); break;
    case PictureId::Pile: art::paintPile(p, r); break;
    case PictureId::WindowIcon: art::paintWindowIcon(p, r); break;
    case PictureId::NamesIcon: art::paintNamesIcon(p, r); break;
    case PictureId::HandCursor: art::paintHandCursor(p, r); break;
    case PictureId::DeckCursor: art::paintDeckCursor(p, r); break;
    case PictureId::LyingFace: break;
    }
}

QImage render(PictureId id, QSize deviceSize)
{
    // For a lying picture of 65 by 41 device pixels, the upright face is painted at 41 by 65, and
    // the 90 degree turn gives back 65 by 41.
    if (id.kind == PictureId::LyingFace) {
        // the upright face turned a quarter clockwise: an exact turn of the
        // pixel grid, so the lying card is as sharp as the standing one
        QImage upright = blank(deviceSize.transposed());
        paint(PictureId::face(id.card), upright);
        return upright.transformed(QTransform().rotate(90));
    }
    QImage image = blank(deviceSize);
    paint(id, image);
    return image;
}

// The sizes an icon is offered at. On X11 a window's icon is handed over at every size
// offered, each one drawn there and then.
const QList<int> kEveryIconSize{16, 24, 32, 48, 64, 128, 256};
// A title bar's and a taskbar's: the two a window needs the moment it shows.
const QList<int> kFirstIconSizes{16, 32};

// An icon drawn at whatever size the window system asks for.
class PictureIconEngine : public QIconEngine {
public:
    // sides only lists the sizes offered through availableSizes; each request is still drawn at
    // exactly the size asked for.
    PictureIconEngine(PictureId::Kind kind, const QList<int>& sides) : kind_(kind), sides_(sides) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Without a paint device, the ratio falls back to 1.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    // The icon is square, so the smaller side wins: 48 by 32 gives 32 by 32.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels, as QIcon asks for it
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // A zero or negative side yields a null pixmap rather than a render.
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        if (scale <= 0)
            scale = 1;
        // For example, 64 device pixels at scale 2 asks Artwork for 32 logical pixels, which
        // renders 64 by 64. max keeps tiny requests from becoming empty.
        const int logical = std::max(1, qRound(side / scale));
        QPixmap picture = Artwork::pixmap(PictureId::of(kind_), QSize(logical, logical), scale);
        // Greys each pixel and halves its alpha. The copy made from the image loses the ratio, so
        // it is set again afterwards.
        if (mode == QIcon::Disabled) {
            QImage grey = picture.toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < grey.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
                for (int x = 0; x < grey.width(); ++x) {
                    const int g = qGray(line[x]);
                    line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
                }
            }
            picture = QPixmap::fromImage(grey);
            picture.setDevicePixelRatio(scale);
        }
        return picture;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : sides_)
            sizes.append({side, side});
        return sizes;
    }

    QIconEngine* clone() const override { return new PictureIconEngine(kind_, sides_); }
    QString key() const override { return QStringLiteral("RastelPicture"); }
    bool isNull() override { return false; }

private:
    PictureId::Kind kind_;
    QList<int> sides_;
};

// The hot spot is a fraction of the side. For the 32 pixel hand, 10.6/32 and 1.5/32 become (11, 2)
// in logical pixels.
QCursor makeCursor(PictureId::Kind kind, int side, QPointF hotSpot)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QPixmap picture = Artwork::pixmap(PictureId::of(kind), QSize(side, side), ratio);
    return QCursor(picture, qRound(hotSpot.x() * side), qRound(hotSpot.y() * side));
}

}  // namespace

QPixmap Artwork::pixmap(PictureId id, QSize logicalSize, qreal dpr)
{
    // Writing !(dpr > 0) also rejects a NaN ratio.
    if (!valid(id) || logicalSize.isEmpty() || !(dpr > 0))
        return {};
    // Setting card to -1 lets every non-face kind share one cache entry per size, whatever card
    // the caller passed.
    if (id.kind != PictureId::Face && id.kind != PictureId::LyingFace)
        id.card = -1;
    // For example, 41 by 65 at ratio 1.5 rounds to 62 by 98 device pixels.
    const QSize deviceSize(qRound(logicalSize.width() * dpr), qRound(logicalSize.height() * dpr));
    const CacheKey key{id.kind, id.card, logicalSize.width(), logicalSize.height(), qRound64(dpr * 10000)};
    auto found = cache().constFind(key);
    if (found != cache().constEnd())
        return *found;

    QPixmap picture = QPixmap::fromImage(render(id, deviceSize));
    picture.setDevicePixelRatio(dpr);
    ++renders;
    // Nothing shown removes entries, so each rendered size and ratio is kept for the rest of the
    // run.
    cache().insert(key, picture);
    return picture;
}

QIcon Artwork::windowIcon()
{
    // Built once, on the first call; the QIcon owns the engine.
    static const QIcon icon(new PictureIconEngine(PictureId::WindowIcon, kEveryIconSize));
    return icon;
}

QIcon Artwork::smallWindowIcon()
{
    static const QIcon icon(new PictureIconEngine(PictureId::WindowIcon, kFirstIconSizes));
    return icon;
}

QIcon Artwork::namesIcon()
{
    static const QIcon icon(new PictureIconEngine(PictureId::NamesIcon, kEveryIconSize));
    return icon;
}

QCursor Artwork::handCursor()
{
    static const QCursor cursor = makeCursor(PictureId::HandCursor, 32, art::handCursorHotSpot());
    return cursor;
}

QCursor Artwork::deckCursor()
{
    static const QCursor cursor = makeCursor(PictureId::DeckCursor, 48, art::deckCursorHotSpot());
    return cursor;
}

int Artwork::renderCount()
{
    return renders;
}

}  // namespace rastel::ui
