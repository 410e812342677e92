#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace art {

/// Calls `work(i)` for every i below `count`, on all cores and in no fixed order.
template <class Work>
void ParallelFor(int count, const Work& work) {
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (int i = next++; i < count; i = next++) work(i);
        });
    }
}

}  // namespace art
