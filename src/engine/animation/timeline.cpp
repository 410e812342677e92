/*
 * Moves the playhead in steps that are cut at every signal they reach. The tracks are brought to
 * the signal's exact time before its callback runs, and a callback that pauses or stops leaves the
 * rest of the step undone.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

namespace ember {

void Timeline::AddTrack(float start, float duration, std::function<void(float)> apply) {
    tracks_.push_back({start, start + duration, std::move(apply)});
    length_ = std::max(length_, start + duration);
}

void Timeline::AddSignal(float time, std::function<void()> call) {
    signals_.insert(std::ranges::upper_bound(signals_, time, {}, &Signal::time), {time, std::move(call)});
    length_ = std::max(length_, time);
}

void Timeline::Play() {
    state_ = State::playing;
    time_ = 0;
    nextSignal_ = 0;
    for (const Span& track : tracks_) {
        if (track.start <= 0) track.apply(0);
    }
}

void Timeline::Pause() {
    if (IsPlaying()) state_ = State::paused;
}

void Timeline::Resume() {
    if (IsPaused()) state_ = State::playing;
}

void Timeline::OnAnimate(float dt) {
    const float goal = std::min(time_ + dt, length_);
    while (IsPlaying() && nextSignal_ < signals_.size() && signals_[nextSignal_].time <= goal) {
        // The index moves on before the call, so a signal that pauses the timeline does not fire
        // again after Resume.
        const Signal& signal = signals_[nextSignal_++];
        MoveTo(signal.time);
        signal.call();
    }
    if (!IsPlaying()) return;
    MoveTo(goal);
    if (time_ >= length_) Stop();
}

void Timeline::MoveTo(float time) {
    for (const Span& track : tracks_) {
        if (track.start >= time || track.end < time_) continue;
        // Time is past the start here, so a span of no length takes the 1 and never divides by
        // zero.
        track.apply(time >= track.end ? 1 : (time - track.start) / (track.end - track.start));
    }
    time_ = time;
}

}  // namespace ember
