#pragma once

#include "LeagueDataTemplate.h"

#include <array>
#include <QColor>
#include <QPixmap>
#include <vector>

// The pictures the data library's dialogs show in their rows and images.
namespace dialogpictures {

// Bitmap `number` of the resource library, transparent on the colour of its
// top-left pixel; null without the library.
QPixmap ResourceBitmap(int number);
// The same drawn opaque.
QPixmap OpaqueResourceBitmap(int number);

// One picture per team of the league, in team order: its blazon fitted into a
// size x size square on the background, or, with `fallback`, resource picture
// 84 for a team without one (a null picture otherwise). Empty when no team of
// the league has a blazon, or without the blazon library.
std::vector<QPixmap> TeamPictures(data::TLeagueDataTemplate& league, int size,
                                  const QColor& background, bool fallback);

// The picture of team `team` (from 1) in such a list; null when it has none.
QPixmap TeamPicture(const std::vector<QPixmap>& pictures, int team);

// The pictures of the player positions 1 goalkeeper to 4 forward (resource
// pictures 50 to 53); null pictures without the resource library.
std::array<QPixmap, 4> JobPictures();
// The picture of a position 1..4; null for any other.
QPixmap JobPicture(const std::array<QPixmap, 4>& pictures, int position);

} // namespace dialogpictures
