#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace ember {

class GameController;
class Indicator;
class KitchenItem;
class SceneObject;
class Session;

/// Checks what must hold after every frame, whatever the player does. A breach throws a std::logic_error, which is
/// never the player's own fault, as a PlaytestFailure may be.
class Watchdog {
public:
    explicit Watchdog(Session& session) : session_(session) {}

    void Check();

private:
    struct Watched {
        Ref<KitchenItem> item;
        Vec3 lastCenter{0};
        bool wasMoving = false;
        float busySeconds = 0;     ///< For how long it has refused to be picked up.
        float outsideSeconds = 0;  ///< For how long its centre has been out of the world.
    };

    [[noreturn]] void Breach(const std::string& rule, const SceneObject* culprit = nullptr) const;
    void FindItems();
    void CheckPickGate();
    void CheckHand() const;
    void CheckSpots() const;
    void CheckBooks() const;
    void CheckWhereabouts(Watched& watched) const;
    void CheckStaysInTheWorld(Watched& watched) const;
    void CheckAvailability(Watched& watched) const;

    Session& session_;
    Ref<GameController> game_;
    std::vector<Watched> items_;
    std::vector<Ref<Indicator>> spots_;  ///< All but the tray's, which also show while the hand is empty.
    std::size_t objectCount_ = 0;        ///< When the items were last looked for.
    float gateShutSeconds_ = 0;
};

}  // namespace ember
