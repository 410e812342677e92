#pragma once

#include <string_view>

namespace ember {

/// A stored switch: 1 or 0. Any other stored value reads as the nearer of the two.
struct SwitchSetting {
    std::string_view key;
    bool fallback = false;

    bool IsOn() const;
    void Set(bool on) const;
};

/// A stored position in a list; never negative. Its reader knows the upper end.
struct IndexSetting {
    std::string_view key;

    int Get() const;
    void Set(int index) const;
};

struct FloatSetting {
    std::string_view key;
    float fallback;

    float Get() const;
    void Set(float value) const;
};

/// Everything that the game keeps in the settings store.
namespace Setting {
constexpr SwitchSetting tutorialDone{"Tutorial"};
constexpr SwitchSetting introSeen{"FirstTime"};
constexpr IndexSetting tutorialStep{"completeIndex"};
constexpr SwitchSetting ratingTipSeen{"Rating"};
constexpr SwitchSetting recipeBookOpened{"FirstReceipyOpen"};
/// On from the play button until the game scene is up.
constexpr SwitchSetting gameClosed{"gameClosed"};
constexpr SwitchSetting sound{"Sound", true};
constexpr SwitchSetting music{"Music", true};
constexpr FloatSetting sensitivity{"senstivity", 7};
constexpr IndexSetting language{"Language"};
constexpr SwitchSetting languageChosen{"SelectLanguage"};
}  // namespace Setting

}  // namespace ember
