#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/player_data_manager.h"
#include "game/interface/ui_controller.h"
#include "game/localization/localize_text.h"
#include "support/game_probes.h"
#include "support/game_test.h"

namespace ember {

/// The real game, with short ways to read its interface.
class HudTest : public GameTest {
protected:
    static std::string TextOf(const Component& label) { return label.Object().Get<Label>().Text(); }
    static bool IsShown(const Component& widget) { return widget.Object().IsShown(); }

    /// Presses a button with the adverts' cool-down over, and tells whether that brought one.
    bool PressBringsAdvert(std::string_view button) {
        return BringsAdvert([&] { player.Press(button); });
    }
};

}  // namespace ember
