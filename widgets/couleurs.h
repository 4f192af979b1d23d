#pragma once

#include <QColor>

// The colours the windows share, named once: a window that draws a caption or a hint in one of
// these looks the same as every other that does.
namespace Couleurs {

// The captions beside the boxes, and what could not be done.
inline constexpr QColor kRougeFonce(128, 0, 0);
// What the user types and chooses (the boxes and options of the settings and the tools), and
// the tools bar's titles.
inline constexpr QColor kBleuFonce(0, 0, 192);
// The about box's title and version: a darker blue than kBleuFonce.
inline constexpr QColor kBleuMarine(0, 0, 128);
// The about box's title shadow, the card's banner frame.
inline constexpr QColor kGrisClair(192, 192, 192);
// The chrono's background, the tool editor's icon box.
inline constexpr QColor kGrisPale(224, 224, 224);
// The hints shown over a button or a box.
inline constexpr QColor kJauneBulle(255, 255, 192);

} // namespace Couleurs
