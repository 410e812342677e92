#pragma once

#include <string_view>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace ember {

class SceneObject;

/// The views that show all of the town. Each has a camera marker in the town's model.
constexpr std::string_view kTownViews[] = {"street_west",  "street_east",   "square",  "stall",
                                           "home",         "butcher",       "grocery", "veggie",
                                           "kitchen_left", "kitchen_right", "terrace"};

/// A camera that draws in place of the player's, from the next frame until the end of the frame after this has gone.
class Tripod {
public:
    Tripod(Vec3 position, Quat rotation);
    /// At one of kTownViews.
    explicit Tripod(std::string_view view);
    Tripod(const Tripod&) = delete;
    ~Tripod();

private:
    Ref<SceneObject> object_;
};

}  // namespace ember
