#pragma once
// Tables of controls that several steps of the game treat alike: the card slots with
// their coin and primiera boxes, and the control set of each of the four players.

#include <array>
#include <string>

#include "game/State.h"

namespace rastel {

// A card slot: its picture control, its coin box and its primiera box.
struct SlotControls {
    ImageBox GameState::*image;
    bool GameState::*coin;
    int GameState::*primiera;
};

// The same slot, resolved on one game state.
struct SlotRef {
    ImageBox& image;
    bool& coin;
    int& primiera;
};

inline SlotRef ref(GameState& s, const SlotControls& c) { return {s.*c.image, s.*c.coin, s.*c.primiera}; }

inline constexpr std::array<SlotControls, 3> kHandSlots{{
    {&GameState::ImgCartaMia1, &GameState::TxtDenariMiei1, &GameState::TxtPrimieraMia1},
    {&GameState::ImgCartaMia2, &GameState::TxtDenariMiei2, &GameState::TxtPrimieraMia2},
    {&GameState::ImgCartaMia3, &GameState::TxtDenariMiei3, &GameState::TxtPrimieraMia3},
}};

inline constexpr std::array<SlotControls, 9> kComputerSlots{{
    {&GameState::Image1, &GameState::TxtDenari1, &GameState::TxtPrimiera1},
    {&GameState::Image2, &GameState::TxtDenari2, &GameState::TxtPrimiera2},
    {&GameState::Image3, &GameState::TxtDenari3, &GameState::TxtPrimiera3},
    {&GameState::Image4, &GameState::TxtDenari4, &GameState::TxtPrimiera4},
    {&GameState::Image5, &GameState::TxtDenari5, &GameState::TxtPrimiera5},
    {&GameState::Image6, &GameState::TxtDenari6, &GameState::TxtPrimiera6},
    {&GameState::Image7, &GameState::TxtDenari7, &GameState::TxtPrimiera7},
    {&GameState::Image8, &GameState::TxtDenari8, &GameState::TxtPrimiera8},
    {&GameState::Image9, &GameState::TxtDenari9, &GameState::TxtPrimiera9},
}};

inline constexpr std::array<SlotControls, 7> kTableSlots{{
    {&GameState::ImgCentro1, &GameState::TxtDenariCentro1, &GameState::TxtPrimieraCentro1},
    {&GameState::ImgCentro2, &GameState::TxtDenariCentro2, &GameState::TxtPrimieraCentro2},
    {&GameState::ImgCentro3, &GameState::TxtDenariCentro3, &GameState::TxtPrimieraCentro3},
    {&GameState::ImgCentro4, &GameState::TxtDenariCentro4, &GameState::TxtPrimieraCentro4},
    {&GameState::ImgCentro5, &GameState::TxtDenariCentro5, &GameState::TxtPrimieraCentro5},
    {&GameState::ImgCentro6, &GameState::TxtDenariCentro6, &GameState::TxtPrimieraCentro6},
    {&GameState::ImgCentro7, &GameState::TxtDenariCentro7, &GameState::TxtPrimieraCentro7},
}};

// Table slot n, 1..7.
inline ImageBox& centro(GameState& s, int n) { return s.*kTableSlots.at(n - 1).image; }
inline const ImageBox& centro(const GameState& s, int n) { return s.*kTableSlots.at(n - 1).image; }

// Player numbers: 1 the human (bottom), 2 the right-hand opponent, 3 the partner (top),
// 4 the left-hand opponent. Players 1 and 3 play against 2 and 4.
struct PlayerControls {
    int GameState::*cardsTally;
    int GameState::*coinsTally;
    int GameState::*primieraSum;
    bool GameState::*lastCapture;
    ImageBox GameState::*capturePile;
    ImageBox GameState::*sweepPicture;
    CounterLabel GameState::*sweepCounter;
    std::string GameState::*nameLabel;
    int FrmPunteggiState::*matchPoints;
    ImageBox FrmPunteggiState::*settebelloAward;
};

inline constexpr std::array<PlayerControls, 4> kPlayers{{
    {&GameState::TxtMiaSomma, &GameState::TxtSommaDenariMiei, &GameState::TxtSommaPrimieraMia,
     &GameState::TxtPresaMia, &GameState::ImgPresaMia, &GameState::lblRastelMia, &GameState::LblValRastelMia,
     &GameState::LblNomeMio, &FrmPunteggiState::LblPuntiMiei, &FrmPunteggiState::Image12},
    {&GameState::Txt1Somma, &GameState::TxtSommaDenari1, &GameState::TxtSommaPrimiera1,
     &GameState::TxtPresa1, &GameState::ImgPresa1, &GameState::LblRastel1, &GameState::LblValRastel1,
     &GameState::LblGiocatore2, &FrmPunteggiState::LblPunti1, &FrmPunteggiState::Image10},
    {&GameState::Txt2Somma, &GameState::TxtSommaDenari2, &GameState::TxtSommaPrimiera2,
     &GameState::TxtPresa2, &GameState::ImgPresa2, &GameState::LblRastel2, &GameState::LblValRastel2,
     &GameState::LblGiocatore3, &FrmPunteggiState::LblPuntiMiei, &FrmPunteggiState::Image12},
    {&GameState::Txt3Somma, &GameState::TxtSommaDenari3, &GameState::TxtSommaPrimiera3,
     &GameState::TxtPresa3, &GameState::ImgPresa3, &GameState::LblRastel3, &GameState::LblValRastel3,
     &GameState::LblGiocatore4, &FrmPunteggiState::LblPunti1, &FrmPunteggiState::Image10},
}};

inline const PlayerControls& player(int p) { return kPlayers.at(p - 1); }

// The order in which a capture writes the last-capture flags and the end of the deal
// looks for the holder: players 2, 3, 4, then the human.
inline constexpr std::array<int, 4> kLastCaptureOrder{2, 3, 4, 1};

}  // namespace rastel
