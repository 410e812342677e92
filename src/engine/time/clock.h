#pragma once

#include <cstdint>

namespace ember {

/// Frame count, game time and the time scale. All times are in seconds.
class Clock {
public:
    /// The longest frame that the world is told about; after a stall it runs late rather than skipping ahead.
    static constexpr float kMaxFrameTime = 0.1f;

    void Advance(float realSeconds) {
        AdvanceRealTime(realSeconds);
        frameTime_ = realFrameTime_ * timeScale_;
        gameTime_ += frameTime_;
    }

    /// A frame in which game time stands still, whatever the time scale.
    void AdvanceRealTime(float realSeconds) {
        ++frame_;
        realFrameTime_ = realSeconds < kMaxFrameTime ? realSeconds : kMaxFrameTime;
        realTime_ += realFrameTime_;
        frameTime_ = 0;
    }

    /// 1 is normal speed and 0 stands still, from the next frame on. It survives scene loads.
    void SetTimeScale(float scale) { timeScale_ = scale; }
    float TimeScale() const { return timeScale_; }

    std::uint64_t Frame() const { return frame_; }
    float FrameTime() const { return frameTime_; }
    double GameTime() const { return gameTime_; }
    float RealFrameTime() const { return realFrameTime_; }
    double RealTime() const { return realTime_; }

private:
    std::uint64_t frame_ = 0;
    float timeScale_ = 1;
    float frameTime_ = 0;
    float realFrameTime_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
};

}  // namespace ember
