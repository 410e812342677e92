#pragma once

#include "engine/ui/widget.h"

namespace ember {

/// A small movement of a widget that starts over whenever it is shown. It runs on real time, so also in a pause.
class WidgetMotion : public WidgetPart {
public:
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    virtual void Pose(float seconds) = 0;

    float seconds_ = 0;
};

/// Springs up from a smaller size.
class PopIn final : public WidgetMotion {
    void Pose(float seconds) override;
};

/// Swells and shrinks by a fraction of its size.
class Pulse final : public WidgetMotion {
public:
    explicit Pulse(float amount = 0.05f) : amount_(amount) {}

private:
    void Pose(float seconds) override;

    float amount_;
};

/// Swings out by `reach` dp and back, as a pointer does.
class Bob final : public WidgetMotion {
public:
    explicit Bob(Vec2 reach) : reach_(reach) {}

private:
    void Pose(float seconds) override;

    Vec2 reach_;
    Vec2 shift_{0};
};

/// Turns clockwise.
class Spin final : public WidgetMotion {
public:
    explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

private:
    void Pose(float seconds) override;

    float speed_;
};

}  // namespace ember
