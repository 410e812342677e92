#pragma once

#include "engine/ui/label.h"

namespace ember {

namespace Palette {
inline constexpr Color white = Rgb(0xFFFFFF);
inline constexpr Color cream = Rgb(0xFFF7E8);     ///< Cards.
inline constexpr Color sand = Rgb(0xF6E7CD);      ///< Wells and tracks on a card.
inline constexpr Color crust = Rgb(0xDFC49A);     ///< The edges of cream things.
inline constexpr Color charcoal = Rgb(0x3A2C27);  ///< Text.
inline constexpr Color ash = Rgb(0x7D6A5C);       ///< Lesser text.
inline constexpr Color ember = Rgb(0xF0641C);     ///< The accent: what to press next.
inline constexpr Color emberDark = Rgb(0xB8420F);
inline constexpr Color gold = Rgb(0xFFC63A);
inline constexpr Color teal = Rgb(0x21968D);
inline constexpr Color tealDark = Rgb(0x166A64);
inline constexpr Color leaf = Rgb(0x58A83A);
inline constexpr Color chilli = Rgb(0xD9402F);
inline constexpr Color chilliDark = Rgb(0x9C291D);
inline constexpr Color smoke = Rgb(0x261B17, 0.72f);  ///< Behind white text over the world.
inline constexpr Color scrim = Rgb(0x1C120E, 0.6f);
inline constexpr Color shadow = Rgb(0x1C0E06, 0.32f);
}  // namespace Palette

namespace TextLook {
// On cream.
inline constexpr TextStyle body{.size = 16, .minSize = 12, .color = Palette::charcoal};
inline constexpr TextStyle small{.size = 14, .minSize = 11, .color = Palette::ash};
inline constexpr TextStyle heading{.size = 20, .minSize = 13, .font = FontStyle::bold, .color = Palette::charcoal};
inline constexpr TextStyle number{.size = 18, .font = FontStyle::bold, .color = Palette::charcoal, .wraps = false};
/// On smoke or a strong colour.
inline constexpr TextStyle light{.size = 16, .minSize = 11, .font = FontStyle::bold, .color = Palette::white};
/// Straight over the world.
inline constexpr TextStyle outlined{.size = 18,
                                    .minSize = 12,
                                    .font = FontStyle::bold,
                                    .color = Palette::white,
                                    .outline = 2,
                                    .shadowDrop = 1,
                                    .edgeColor = Palette::charcoal};
/// The game's name and great news, on any ground.
inline constexpr TextStyle banner{.size = 52,
                                  .minSize = 20,
                                  .font = FontStyle::script,
                                  .color = Palette::cream,
                                  .wraps = false,
                                  .outline = 4,
                                  .shadowDrop = 3,
                                  .edgeColor = Rgb(0x6E2A10)};
}  // namespace TextLook

/// Which canvas lies over which.
namespace CanvasOrder {
enum : int { hud = 0, panels = 10, guidance = 20, profile = 30, popup = 40, loading = 50 };
}

/// The least side of anything that is tapped, in dp.
inline constexpr float kTouchSize = 48;

}  // namespace ember
