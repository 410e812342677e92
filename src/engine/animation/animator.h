#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace ember {

struct AnimatorState {
    std::string name;
    ClipPtr clip;      ///< Null for the rest pose.
    bool loop = true;  ///< Otherwise it stays on its last frame.
    float speed = 1;
};

/// A test of one parameter. A parameter that was never set is false, or 0.
struct Condition {
    enum class Test { equals, greater, less, triggered };

    static Condition Is(std::string name, bool value) { return {std::move(name), Test::equals, value}; }
    static Condition Equals(std::string name, int value) { return {std::move(name), Test::equals, value}; }
    static Condition Greater(std::string name, int value) { return {std::move(name), Test::greater, value}; }
    static Condition Less(std::string name, int value) { return {std::move(name), Test::less, value}; }
    /// A trigger stays set until a transition uses it.
    static Condition Triggered(std::string name) { return {std::move(name), Test::triggered}; }

    std::string parameter;
    Test test = Test::equals;
    int value = 0;
};

struct Transition {
    std::string from;  ///< Empty for any state other than `to`.
    std::string to;
    std::vector<Condition> when;  ///< All must hold.
    bool atEnd = false;           ///< Waits until the clip has played through once.
    float fade = 0.2f;            ///< Seconds of cross-fade, during which no other transition begins.
};

/// A state machine that plays clips on the objects below its own. A node that the current clip does not move keeps
/// its rest pose: the one it had when the animator first ran.
///
/// Disabling or hiding the animator puts the nodes back at rest, clears the parameters and rewinds to the first state.
class Animator final : public Component {
public:
    Animator() = default;
    /// With one state, named after the clip: for an animation that is simply switched on and off.
    explicit Animator(const ClipPtr& clip, bool loop = true) { AddState({clip->name, clip, loop}); }

    bool unscaledTime = false;  ///< Plays on while the game is paused.

    /// The first state added is the one it starts in. Add them all before it first runs.
    void AddState(AnimatorState state) { states_.push_back({std::move(state)}); }
    /// Its states must have been added. Of the transitions that may be taken, the one added first is.
    void AddTransition(Transition transition);

    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void SetInteger(std::string_view name, int value) { parameters_[std::string(name)] = value; }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;

    /// Jumps to the start of a state. An unknown name throws std::invalid_argument.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return states_.at(current_.state).name; }

    /// Bones follow their clips only when this is called, which drawing does; other nodes follow every frame.
    void ApplyPose();

    void OnAnimate(float dt) override;
    void OnDisable() override;

private:
    struct State : AnimatorState {
        std::vector<std::size_t> trackNodes;  ///< For each of the clip's tracks, an index into `nodes_`.
    };
    struct Link : Transition {
        std::optional<std::size_t> source;
        std::size_t target = 0;
    };
    struct Node {
        Ref<SceneObject> object;
        NodePose rest;
        std::set<Track::Property> animated;  ///< The game is free to change the others.

        void Take(const NodePose& pose) const;
    };
    struct Playback {
        std::size_t state = 0;
        double time = 0;
    };

    std::size_t IndexOf(std::string_view state) const;
    bool Holds(const Condition& condition) const;
    bool IsOpen(const Link& link) const;
    void Follow(const Link& link);
    bool IsFading() const { return fadeTime_ < fadeLength_; }
    float ClipTime(const Playback& playback) const;

    void Bind();
    std::size_t BindNode(const Track& track);
    std::vector<NodePose> Sample(const Playback& playback) const;

    std::vector<State> states_;
    std::vector<Link> links_;
    std::map<std::string, int, std::less<>> parameters_;
    Playback current_;
    Playback previous_;
    float fadeTime_ = 0;
    float fadeLength_ = 0;

    std::vector<Node> nodes_;
    bool bound_ = false;
    bool movesSkin_ = false;
};

}  // namespace ember
