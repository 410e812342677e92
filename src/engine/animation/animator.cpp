/*
 * Advances a state machine over clips and writes the resulting poses to scene objects. Each frame
 * moves the playback time on, then either continues a fade or looks for an open transition, and
 * then applies the pose unless a clip moves a skin. Tracks are bound to objects on the first such
 * frame, when the rest poses are recorded too. Sampling starts from those rest poses, so whatever
 * a clip leaves alone falls back to rest, also in the midst of a fade.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/application.h"

namespace ember {
namespace {

SceneObject* FollowPath(SceneObject& root, std::span<const std::string> path) {
    SceneObject* object = &root;
    for (const std::string& name : path) {
        const auto child = std::ranges::find(object->Children(), name, &SceneObject::name);
        if (child == object->Children().end()) return nullptr;
        object = *child;
    }
    return object;
}

// Tries ever shorter tails of the path: for Model, Arm, Hand it looks for Model/Arm/Hand, then
// Arm/Hand, then Hand. Only then may the root itself match, by the last name. The path must not be
// empty.
SceneObject* FindTarget(SceneObject& root, std::span<const std::string> path) {
    for (std::size_t skipped = 0; skipped < path.size(); ++skipped) {
        if (SceneObject* object = FollowPath(root, path.subspan(skipped))) return object;
    }
    return root.name == path.back() ? &root : nullptr;
}

}  // namespace

void Animator::Node::Take(const NodePose& pose) const {
    if (!object) return;
    if (animated.contains(Track::Property::position)) object->SetLocalPosition(pose.position);
    if (animated.contains(Track::Property::rotation)) object->SetLocalRotation(pose.rotation);
    if (animated.contains(Track::Property::scale)) object->SetLocalScale(pose.scale);
}

void Animator::AddTransition(Transition transition) {
    // Both indices are looked up before the transition is moved from. No source means that it can
    // start from any state but its target.
    const auto source = transition.from.empty() ? std::nullopt : std::optional(IndexOf(transition.from));
    const std::size_t target = IndexOf(transition.to);
    links_.push_back({std::move(transition), source, target});
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state) {
    current_ = {IndexOf(state)};
    fadeLength_ = 0;
}

void Animator::OnAnimate(float dt) {
    if (states_.empty()) return;
    if (!bound_) Bind();
    if (unscaledTime) dt = App().Time().RealFrameTime();
    // The time is left to grow past the clip's end; ClipTime wraps or limits it, and IsOpen needs
    // the full value for atEnd.
    current_.time += dt * states_[current_.state].speed;
    // Links are not tested during a fade, so a trigger set meanwhile stays set and can be used
    // afterwards.
    if (IsFading()) {
        previous_.time += dt * states_[previous_.state].speed;
        fadeTime_ += dt;
    } else if (const auto open = std::ranges::find_if(links_, [this](const Link& link) { return IsOpen(link); });
               open != links_.end()) {
        Follow(*open);
    }
    if (!movesSkin_) ApplyPose();
    const ClipPtr& clip = states_[current_.state].clip;
    if (clip && clip->apply) clip->apply(ClipTime(current_));
}

void Animator::OnDisable() {
    // The bindings and rest poses are kept, so a later start does not record them anew.
    for (const Node& node : nodes_) node.Take(node.rest);
    parameters_.clear();
    current_ = {};
    fadeLength_ = 0;
}

std::size_t Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states_, state, &State::name);
    if (found == states_.end()) throw std::invalid_argument("the animator has no state " + std::string(state));
    return found - states_.begin();
}

bool Animator::Holds(const Condition& condition) const {
    const int value = GetInteger(condition.parameter);
    switch (condition.test) {
        case Condition::Test::equals: return value == condition.value;
        case Condition::Test::greater: return value > condition.value;
        case Condition::Test::less: return value < condition.value;
        case Condition::Test::triggered: return value != 0;
    }
    return false;
}

bool Animator::IsOpen(const Link& link) const {
    // Without the second test, a link from any state could reopen in its own target and restart
    // it.
    if (link.source ? *link.source != current_.state : link.target == current_.state) return false;
    const ClipPtr& clip = states_[current_.state].clip;
    if (link.atEnd && clip && current_.time < clip->duration) return false;
    return std::ranges::all_of(link.when, [this](const Condition& condition) { return Holds(condition); });
}

void Animator::Follow(const Link& link) {
    for (const Condition& condition : link.when) {
        if (condition.test == Condition::Test::triggered) parameters_.erase(condition.parameter);
    }
    // With a fade of 0, IsFading is false at once and the change is a hard cut.
    previous_ = current_;
    current_ = {link.target};
    fadeTime_ = 0;
    fadeLength_ = link.fade;
}

float Animator::ClipTime(const Playback& playback) const {
    const State& state = states_[playback.state];
    // For a clip of 2 seconds at time 5, a looping state gives 1 and any other gives 2. A duration
    // of 0 must not reach fmod, which would return NaN.
    const double duration = state.clip->duration;
    return static_cast<float>(state.loop && duration > 0 ? std::fmod(playback.time, duration)
                                                         : std::min(playback.time, duration));
}

void Animator::Bind() {
    bound_ = true;
    for (State& state : states_) {
        if (!state.clip) continue;
        movesSkin_ = movesSkin_ || state.clip->movesSkin;
        for (const Track& track : state.clip->tracks) {
            state.trackNodes.push_back(BindNode(track));
            nodes_[state.trackNodes.back()].animated.insert(track.property);
        }
    }
}

std::size_t Animator::BindNode(const Track& track) {
    SceneObject* object = FindTarget(Object(), track.path);
    // Tracks for one object share a node, so its rest pose is recorded once. Tracks without a
    // target share a node with a null object, which Take ignores; they still need an index to keep
    // trackNodes in step with the clip's tracks.
    const auto known = std::ranges::find_if(nodes_, [object](const Node& node) { return node.object == object; });
    if (known != nodes_.end()) return known - nodes_.begin();
    Node& node = nodes_.emplace_back(Node{object});
    if (object) node.rest = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
    return nodes_.size() - 1;
}

std::vector<NodePose> Animator::Sample(const Playback& playback) const {
    std::vector<NodePose> poses(nodes_.size());
    std::ranges::transform(nodes_, poses.begin(), &Node::rest);
    const State& state = states_[playback.state];
    if (!state.clip) return poses;
    const float time = ClipTime(playback);
    for (std::size_t i = 0; i < state.trackNodes.size(); ++i) {
        state.clip->tracks[i].Sample(time, poses[state.trackNodes[i]]);
    }
    return poses;
}

void Animator::ApplyPose() {
    if (nodes_.empty() || !IsLive()) return;
    std::vector<NodePose> poses = Sample(current_);
    if (IsFading()) {
        const std::vector<NodePose> fading = Sample(previous_);
        // The weight eases in and out: 0.05 seconds into a fade of 0.2 it is about 0.16, and
        // halfway it is 0.5. IsFading ensures that the length is above 0 here.
        const float weight = glm::smoothstep(0.0f, fadeLength_, fadeTime_);
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = Blend(fading[i], poses[i], weight);
    }
    for (std::size_t i = 0; i < poses.size(); ++i) nodes_[i].Take(poses[i]);
}

}  // namespace ember
