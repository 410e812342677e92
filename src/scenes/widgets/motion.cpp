#include "scenes/widgets/motion.h"

#include <cmath>
#include <numbers>

#include "engine/application.h"

namespace ember {
namespace {

constexpr float kPopSeconds = 0.22f;
constexpr float kPopStartScale = 0.82f;
/// 0 eases in plainly; at 3 the widget swells a quarter of the way past its size.
constexpr float kPopOvershoot = 2;
constexpr float kSwingSeconds = 1;

/// From 0 up to 1 and back, smoothly, again and again.
float Swing(float seconds) {
    return 0.5f - 0.5f * std::cos(seconds / kSwingSeconds * 2 * std::numbers::pi_v<float>);
}

}  // namespace

void WidgetMotion::OnEnable() {
    seconds_ = 0;
    Pose(seconds_);
}

void WidgetMotion::OnFrame(float) {
    seconds_ += App().Time().RealFrameTime();
    Pose(seconds_);
}

void PopIn::Pose(float seconds) {
    const float left = 1 - Clamp01(seconds / kPopSeconds);
    const float shortfall = left * left * ((kPopOvershoot + 1) * left - kPopOvershoot);
    Object().SetLocalScale(Vec3(1 - (1 - kPopStartScale) * shortfall));
}

void Pulse::Pose(float seconds) {
    Object().SetLocalScale(Vec3(1 + amount_ * Swing(seconds)));
}

void Bob::Pose(float seconds) {
    const Vec2 shift = reach_ * Swing(seconds);
    GetWidget().place.offset += shift - shift_;
    shift_ = shift;
}

void Spin::Pose(float seconds) {
    Object().SetLocalRotation(FromEuler({0, 0, -speed_ * seconds}));
}

}  // namespace ember
