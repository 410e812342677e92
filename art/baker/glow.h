#pragma once

#include <array>

#include "kit/maths.h"

namespace art {

constexpr int kDay = 0;
constexpr int kNight = 1;

/// The light that reaches a place, by day and by night. One ray serves both.
struct Glow {
    std::array<Color, 2> color{};
    std::array<vec3, 2> flow{};  ///< The directions that it comes from, summed by their brightness.

    void Add(int time, Color light, vec3 from) {
        color[time] += light;
        flow[time] += from * Luminance(light);
    }

    void Add(const Glow& other, float weight = 1) {
        for (const int time : {kDay, kNight}) {
            color[time] += other.color[time] * weight;
            flow[time] += other.flow[time] * weight;
        }
    }

    Glow operator/(float divisor) const {
        Glow share;
        share.Add(*this, 1 / divisor);
        return share;
    }
};

}  // namespace art
