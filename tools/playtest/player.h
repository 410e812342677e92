#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "playtest/fingers.h"
#include "playtest/standpoint.h"

namespace ember {

class InteractableObjects;
class SceneObject;
class Session;

/// The scripted player could not go on. The message says what it was trying to do.
class PlaytestFailure : public std::runtime_error {
public:
    /// What let the player down: the state that play has left the kitchen, the tables or the purse in, which careless
    /// play may well have brought about itself; or the town and the interface, which no play can spoil.
    enum class Cause { state, world };

    PlaytestFailure(const std::string& message, Cause why) : std::runtime_error(message), cause(why) {}

    Cause cause;
};

/// Plays the game as a person does. It may read the world to decide, but it acts only through its fingers. Each
/// action steps the session until it is done, closing any advert that comes up meanwhile, or throws a PlaytestFailure.
class Player {
public:
    /// For as long as it lives, failures say that this was being attempted.
    class [[nodiscard]] Goal {
    public:
        Goal(Player& player, std::string what) : player_(player) { player.goals_.push_back(std::move(what)); }
        Goal(const Goal&) = delete;
        ~Goal() { player_.goals_.pop_back(); }

    private:
        Player& player_;
    };

    explicit Player(Session& played) : session(played) {}

    Session& session;
    Fingers fingers;
    bool acceptsAdverts = false;  ///< Its answer to the consent form.
    bool closesAdverts = true;

    [[noreturn]] void Fail(const std::string& problem,
                           PlaytestFailure::Cause cause = PlaytestFailure::Cause::state) const;
    void Require(bool holds, const std::string& expectation) const;

    // Waiting

    void Step();
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& done, float mostSeconds, const std::string& what,
                   PlaytestFailure::Cause cause = PlaytestFailure::Cause::state);
    /// A screenshot, once panels have popped up; nothing happens unless the session takes screenshots.
    void Shot(const std::string& name);

    // Buttons

    bool CanPress(std::string_view name) const { return Fingers::FindButton(name); }
    /// Waits a few seconds, if need be, for the button of this name; `nth` counts from the first that was built.
    void Press(std::string_view name, int nth = 0);
    /// Scrolls to it if need be.
    void Press(Button& button);
    /// Presses a button that offers a rewarded video, and watches that to its end.
    void WatchVideo(std::string_view buttonName);
    /// Answers the panels that come up by themselves: a recipe begun or completed, the rating tip.
    void ClearTheView();
    /// Presses the button that closes the panel on top, or carries on past it; false if none shows.
    bool PressWayOut();
    /// Gets out from under whatever panel lies over the joystick or the look pad, by its way out, as a player does who
    /// wants to walk or look about. A way out that leaves the game scene ends what was being done.
    void UncoverTheControls();

    // The world

    /// Of the feet.
    Vec3 Position() const;
    Vec3 EyePosition() const;
    /// What is in the hand, or null.
    InteractableObjects* Held() const;
    /// Stops early if `until` is given and comes true.
    void WalkTo(Vec3 destination, const std::function<bool()>& until = {});
    /// To a node of the town.
    void WalkTo(std::string_view marker);
    void LookAt(Vec3 point);
    /// How a walk up to something ended.
    struct Approach {
        /// At a place that was to serve, or where a walk there stopped and serves; false if it reached none.
        bool isThere = false;
        std::optional<Vec3> aim;        ///< To look at from there; none if it does not serve after all.
        std::optional<Vec3> firstStop;  ///< Where a walk first stopped short, if one did.
    };
    /// Walks to where `target` can be aimed at from. A walk that stops short ends there if it can be aimed at from
    /// there, and otherwise goes on to the next place, so that only what cannot be reached is given up.
    Approach WalkUpTo(const SceneObject& target, std::span<const RefusedAim> refused = {});
    /// Walks up to something and puts the crosshair on it.
    void AimAt(const SceneObject& target);
    /// Aims, presses the interact button, and waits until nothing is on its way into or out of the hand.
    void Tap(const SceneObject& target);
    void Tap(std::string_view name) { Tap(Find(name)); }
    /// Aims at nothing, turning round or stepping aside if need be, and presses the interact button.
    void Throw();
    /// The first object of this name.
    SceneObject& Find(std::string_view name) const;
    /// Whether only the world keeps every player from aiming at it, so that failing to is the game's fault: it lies
    /// still, as does whatever carries it, and the game has left it and them out of reach.
    static bool IsHiddenByTheWorld(const SceneObject& target);

private:
    void CloseAdvert();
    /// `isHidden`: by the world, and not by other things in the way.
    [[noreturn]] void FailToAimAt(const SceneObject& target, bool isHidden, std::optional<Vec3> firstStop) const;
    using PlaceFinder = std::function<std::optional<Standpoint>(std::span<const Vec3> setAside)>;
    /// Walks to the first place that `findPlace` proposes, and on to the next, setting the first aside, if it reached
    /// neither that place nor anywhere on the way from which `view` finds a point to look at.
    Approach GoWhereItSees(const PlaceFinder& findPlace, const std::function<std::optional<Vec3>()>& view);
    /// Walks toward `destination` until it arrives or `until` comes true. Wherever it stops making progress it stays if
    /// `willDo` says that the place will do, and else side-steps and walks on, a few times. False if it got nowhere
    /// that will do; `firstStop` becomes where it first stopped, unless it holds an earlier stop.
    bool Walk(Vec3 destination, const std::function<bool()>& until, const std::function<bool()>& willDo,
              std::optional<Vec3>& firstStop);
    void Sidestep(int strides);
    /// Whether a locked door, a rule of the game, is what stops it.
    bool IsAtLockedDoor() const;
    /// False if it got stuck.
    bool FollowPath(const std::vector<Vec3>& corners, const std::function<bool()>& until);
    void PressInteract();

    std::vector<std::string> goals_;
};

}  // namespace ember
