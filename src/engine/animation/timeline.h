#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// Plays tracks and signals against game time. It stops by itself after the last of them.
class Timeline final : public Component {
public:
    /// Calls `apply` with the progress, from 0 to 1, in every frame of the span; the last call is always with 1.
    /// Where one track ends and the next begins, a pause shows the end of the first.
    void AddTrack(float start, float duration, std::function<void(float progress)> apply);
    /// A signal that pauses the timeline holds it at exactly `time`. Signals at one time come in the order added.
    void AddSignal(float time, std::function<void()> call);

    /// Starts from the beginning.
    void Play();
    void Pause();
    void Resume();
    void Stop() { state_ = State::stopped; }

    bool IsPlaying() const { return state_ == State::playing; }
    bool IsPaused() const { return state_ == State::paused; }
    float Time() const { return time_; }

    void OnAnimate(float dt) override;

private:
    enum class State { stopped, playing, paused };
    struct Span {
        float start;
        float end;
        std::function<void(float)> apply;
    };
    struct Signal {
        float time;
        std::function<void()> call;
    };

    void MoveTo(float time);

    std::vector<Span> tracks_;
    std::vector<Signal> signals_;
    std::size_t nextSignal_ = 0;
    float time_ = 0;
    float length_ = 0;
    State state_ = State::stopped;
};

}  // namespace ember
