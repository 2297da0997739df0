#pragma once
// The game's pictures: every card face, the card back, the deck and pile pictures,
// the window icons and the two cursors, all drawn by this project from vector sources.
// A picture is rendered once per (picture, logical size, device pixel ratio) and kept.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <cstdint>

namespace rastel::ui {

struct PictureId {
    enum Kind : std::uint8_t {
        Face,        // card face, upright (card 0..39)
        LyingFace,   // card face turned a quarter to lie on its side (sweep pictures)
        Back,        // card back, upright
        Deck,        // the deck, a lying stack of backs
        Pile,        // a capture pile: the back, lying
        WindowIcon,  // icon of the main window and of the score window
        NamesIcon,   // icon of the names dialog
        HandCursor,  // cursor over the hand slots, capture piles and sweep pictures
        DeckCursor,  // the larger cursor over the deck picture
    };
    Kind kind = Back;
    int card = -1;  // deck index 0..39 for Face and LyingFace, otherwise -1

    static PictureId face(int c) { return {Face, c}; }
    static PictureId lyingFace(int c) { return {LyingFace, c}; }
    static PictureId of(Kind k) { return {k, -1}; }
    friend bool operator==(const PictureId&, const PictureId&) = default;
};

class Artwork {
public:
    // The picture at logicalSize (device-independent pixels) rendered at
    // logicalSize * dpr device pixels; its devicePixelRatio is dpr.
    // Taken from the cache when it was rendered before.
    static QPixmap pixmap(PictureId id, QSize logicalSize, qreal dpr);

    // The icons, offered at every size from 16 to 256 pixels.
    static QIcon windowIcon();
    static QIcon namesIcon();
    // The window icon offered at the sizes of a title bar and a taskbar only (16 and
    // 32 pixels): quick to hand over while the table first comes on the screen.
    static QIcon smallWindowIcon();
    static QCursor handCursor();
    static QCursor deckCursor();

    // How many pictures have been rendered since start-up (not cache hits).
    static int renderCount();
};

}  // namespace rastel::ui
