#pragma once

#include <string>

namespace ember {

class Image;
class Label;

/// A rating fills its stars at this value; the best orders rate higher still.
constexpr float kFullRating = 5;

/// A level or a rating as the player reads it: no decimals when whole, and never more than one.
std::string FormatNumber(float value);

/// Shows the player's points toward the next level, as "12/15" and as a bar.
void ShowLevelProgress(Label& points, Image& bar);
void ShowLevel(Label& level);
void ShowAverageRating(Label& rating, Image& stars);
void ShowCash(Label& cash);

}  // namespace ember
