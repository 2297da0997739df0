#pragma once
// The game state: every value of the match in progress, each named after the control
// of the table or of the score window that shows or keeps it. Numbers are ints,
// flags are bools.

#include <array>
#include <string>

#include "game/Cards.h"

namespace rastel {

// A picture control: a card slot, the deck picture, a capture pile, a sweep picture
// or an award picture. Picture is a card face (0..39), kBack or kNoPicture; Tag is the
// rank of the card in a card slot (0 for an emptied table slot).
struct ImageBox {
    bool Visible = false;
    bool Enabled = true;
    int Picture = kNoPicture;
    int Tag = 0;
};

// A label that shows a number (the sweep counters).
struct CounterLabel {
    int Caption = 0;
    bool Visible = false;
};

struct MenuItem {
    bool Enabled = true;
};

struct Button {
    bool Visible = true;
    bool Enabled = true;
};

// Card k of the deck; Enabled is its undealt flag.
struct DeckCard {
    bool Enabled = true;
};

// The score window: match points, award pictures, name rows and its two buttons.
struct FrmPunteggiState {
    bool Visible = false;

    int LblPuntiMiei = 0;  // players 1 and 3
    int LblPunti1 = 0;     // players 2 and 4

    // Award pictures. Carte: Image1 + Image5 (players 1 and 3), Image2 + Image6 (2 and 4);
    // Settebello: Image12 / Image10; Denari: Image14 / Image16; Primiera: Image18 / Image20.
    ImageBox Image1, Image5, Image2, Image6;
    ImageBox Image12, Image10;
    ImageBox Image14, Image16;
    ImageBox Image18, Image20;

    std::string LblNomeMio, LblNome1, LblNome2, LblNome3;

    Button CmdChiudi{true, true};
    Button CmdEsci{false, true};
};

struct GameState {
    // The human's hand slots with their coin and primiera boxes.
    ImageBox ImgCartaMia1, ImgCartaMia2, ImgCartaMia3;
    bool TxtDenariMiei1 = false, TxtDenariMiei2 = false, TxtDenariMiei3 = false;
    int TxtPrimieraMia1 = 0, TxtPrimieraMia2 = 0, TxtPrimieraMia3 = 0;

    // Computer slots: the first, second and third card of player 2 (Image1-3),
    // player 3 (Image4-6) and player 4 (Image7-9).
    ImageBox Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9;
    bool TxtDenari1 = false, TxtDenari2 = false, TxtDenari3 = false, TxtDenari4 = false, TxtDenari5 = false,
         TxtDenari6 = false, TxtDenari7 = false, TxtDenari8 = false, TxtDenari9 = false;
    int TxtPrimiera1 = 0, TxtPrimiera2 = 0, TxtPrimiera3 = 0, TxtPrimiera4 = 0, TxtPrimiera5 = 0,
        TxtPrimiera6 = 0, TxtPrimiera7 = 0, TxtPrimiera8 = 0, TxtPrimiera9 = 0;

    // The seven table slots; a slot holds a card while it is visible.
    ImageBox ImgCentro1, ImgCentro2, ImgCentro3, ImgCentro4, ImgCentro5, ImgCentro6, ImgCentro7;
    bool TxtDenariCentro1 = false, TxtDenariCentro2 = false, TxtDenariCentro3 = false, TxtDenariCentro4 = false,
         TxtDenariCentro5 = false, TxtDenariCentro6 = false, TxtDenariCentro7 = false;
    int TxtPrimieraCentro1 = 0, TxtPrimieraCentro2 = 0, TxtPrimieraCentro3 = 0, TxtPrimieraCentro4 = 0,
        TxtPrimieraCentro5 = 0, TxtPrimieraCentro6 = 0, TxtPrimieraCentro7 = 0;

    // The deck: Img[k].Enabled is card k's undealt flag.
    std::array<DeckCard, kDeckSize> Img{};

    // The deck picture, clickable when the human is to deal the next hand.
    ImageBox ImgMazzoMio{true, false, kNoPicture, 0};

    // Tallies of the deal: cards captured, coins captured, primiera sum.
    int TxtMiaSomma = 0, Txt1Somma = 0, Txt2Somma = 0, Txt3Somma = 0;
    int TxtSommaDenariMiei = 0, TxtSommaDenari1 = 0, TxtSommaDenari2 = 0, TxtSommaDenari3 = 0;
    int TxtSommaPrimieraMia = 0, TxtSommaPrimiera1 = 0, TxtSommaPrimiera2 = 0, TxtSommaPrimiera3 = 0;

    // Last-capture flags.
    bool TxtPresaMia = false, TxtPresa1 = false, TxtPresa2 = false, TxtPresa3 = false;

    // Capture piles, sweep pictures and sweep counters.
    ImageBox ImgPresaMia, ImgPresa1, ImgPresa2, ImgPresa3;
    ImageBox lblRastelMia, LblRastel1, LblRastel2, LblRastel3;
    CounterLabel LblValRastelMia, LblValRastel1, LblValRastel2, LblValRastel3;

    // Deal counter and dealer caption.
    int LblCambioMazzo = 0;
    std::string LblMazziere;

    // Player names.
    std::string LblNomeMio, LblGiocatore2, LblGiocatore3, LblGiocatore4;

    // Menu.
    MenuItem cmdNuova, cmdOpzioni, cmdGiocatori, cmdPunteggio;

    FrmPunteggiState FrmPunteggi;
};

}  // namespace rastel
