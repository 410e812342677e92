#pragma once

#include <cstdint>
#include <iterator>

namespace ember {

/// A seedable source whose draws are the same on every platform, unlike the standard distributions'.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [low, high); an empty range yields `low`.
    int Int(int low, int high) {
        if (high <= low) return low;
        return static_cast<int>(low + static_cast<std::int64_t>(Next() % (std::int64_t{high} - low)));
    }

    /// Uniform in [low, high].
    float Float(float low, float high) {
        constexpr std::uint64_t kSteps = (1 << 24) - 1;
        return low + (high - low) * (static_cast<float>(Next() & kSteps) / kSteps);
    }

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

private:
    /// SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

}  // namespace ember
