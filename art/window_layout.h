// Where things lie on the 800 x 600 central panel and on the 355 x 288 new-game panel: the
// window places its active areas and small pictures at these rectangles, so the pictures paint
// their entries under them. Rectangles are left, top, width, height in the panel's pixels.
//
// Contract:
// - Every entry's ink lies inside its area; on the central panel the left column's entries are
//   right-aligned on kLeftColumnRight.
// - kShowBoardlines and kSoundOff are the pictures that cover HIDE BOARDLINES and SOUND ON; the
//   covered entries' ink lies inside them, so the cover hides the whole word.
// - kLevelMarkers are the level marker's top-left corners, NOVICE first; each LEVEL entry's ink
//   runs from the first column right of its marker to kLeftColumnRight (the marker's tick keeps
//   clear of its own right edge).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

#include "engine/levels.h"

struct PanelEntry {
  const char* text;
  QRect area;
};

inline constexpr QSize kPanelSize(800, 600);
inline constexpr int kLeftColumnRight = 138;  // the last column of their ink

// The central panel's entries with an active area.
inline constexpr PanelEntry kNewGame{"NEW GAME", QRect(70, 155, 73, 15)};
inline constexpr PanelEntry kExit{"EXIT", QRect(106, 171, 37, 14)};
inline constexpr PanelEntry kRotateBoard{"ROTATE BOARD", QRect(54, 345, 91, 15)};
inline constexpr PanelEntry kHideBoardlines{"HIDE BOARDLINES", QRect(25, 360, 134, 15)};
inline constexpr PanelEntry kSoundOn{"SOUND ON", QRect(71, 376, 74, 14)};
inline constexpr PanelEntry kRules{"RULES", QRect(92, 433, 52, 14)};
inline constexpr PanelEntry kWebSite{"BRENVIK.ORG", QRect(34, 448, 110, 14)};
inline constexpr PanelEntry kSupport{"SUPPORT", QRect(42, 463, 102, 14)};
inline constexpr PanelEntry kBack{"BACK", QRect(663, 515, 43, 15)};
inline constexpr PanelEntry kPlay{"PLAY", QRect(714, 515, 30, 15)};
inline constexpr PanelEntry kNext{"NEXT", QRect(751, 515, 45, 15)};
// The FILE group below HELP: opening a saved game and saving the game in progress.
inline constexpr PanelEntry kOpenGame{"OPEN GAME", QRect(66, 528, 78, 15)};
inline constexpr PanelEntry kSaveGame{"SAVE GAME", QRect(68, 543, 76, 15)};

// Under EXIT in the GAME group: giving the game up; under SUPPORT in the HELP group: a move
// suggested.
inline constexpr PanelEntry kResign{"RESIGN", QRect(83, 186, 61, 15)};
inline constexpr PanelEntry kHint{"HINT", QRect(100, 478, 44, 14)};

inline constexpr std::array<PanelEntry, 12> kLeftColumnEntries{
    kNewGame, kExit,    kResign,  kRotateBoard, kHideBoardlines, kSoundOn,
    kRules,   kWebSite, kSupport, kHint,        kOpenGame,       kSaveGame};
inline constexpr std::array<PanelEntry, 3> kHistoryEntries{kBack, kPlay, kNext};

// The pictures that cover an entry with its other wording.
inline constexpr PanelEntry kShowBoardlines{"SHOW BOARDLINES", QRect(30, 361, 109, 13)};
inline constexpr PanelEntry kSoundOff{"SOUND OFF", QRect(75, 375, 64, 14)};

// The level entries and the marker's place beside each.
inline constexpr std::array<const char*, engine::kLevels.size()> kLevelNames = [] {
  std::array<const char*, engine::kLevels.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = engine::kLevels[i].Name.data();
  return names;
}();
inline constexpr std::array<QPoint, 5> kLevelMarkers{
    QPoint(82, 231), QPoint(82, 246), QPoint(74, 261), QPoint(71, 276), QPoint(78, 291)};
inline constexpr QSize kLevelMarkerSize(14, 9);

// The game-mode picture and the two-player picture that covers it (its top rows only).
inline constexpr QRect kGameModePicture(0, 59, 144, 49);
inline constexpr QSize kTwoPlayersSize(144, 65);

// The board frame, the board inside it, and the move list.
inline constexpr QPoint kFrameAt(144, 14);
inline constexpr int kFrameSize = 512;
inline constexpr QPoint kBoardInFrame(41, 39);
inline constexpr int kSquare = 54;
inline constexpr QRect kBoard(185, 53, 432, 432);
inline constexpr QRect kMoveList(667, 162, 124, 349);

// The two clocks of a game on time, in the left column's free rows above GAME MODE and below
// SAVE GAME, their right edges on the column's: the side at the top of the board above, the other
// below.
inline constexpr QRect kTopClock(8, 6, 131, 30);
inline constexpr QRect kBottomClock(8, 564, 131, 30);

// The new-game panel, its entries and its level tick. Its picture is the top part; the strip
// under it holds the opponent of the next game, drawn by the window.
inline constexpr QRect kNewGamePanel(223, 167, 355, 288);
inline constexpr QSize kNewGamePicture(355, 204);
inline constexpr PanelEntry kPlayWhite{"WHITE", QRect(16, 47, 165, 33)};
inline constexpr PanelEntry kPlayBlack{"BLACK", QRect(17, 90, 165, 33)};
inline constexpr PanelEntry kTwoPlayers{"2 PLAYERS", QRect(18, 135, 164, 30)};
inline constexpr PanelEntry kCancel{"CANCEL", QRect(147, 179, 73, 18)};
inline constexpr std::array<QRect, 5> kLevelAreas{QRect(206, 54, 115, 19), QRect(206, 76, 115, 20),
                                                  QRect(207, 98, 114, 20), QRect(206, 120, 115, 20),
                                                  QRect(207, 142, 113, 21)};
inline constexpr int kTickLeft = 208;
inline constexpr std::array<int, 5> kTickTops{56, 78, 100, 122, 144};
inline constexpr QSize kTickSize(22, 19);
inline constexpr QSize kTickShown(20, 18);  // the element cuts the picture to this
