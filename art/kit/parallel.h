#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace art {

/// Calls `work(i)` for every i below `count`, on all cores and in no fixed order.
template <class Work>
void ParallelFor(int count, const Work& work) {
    const int batch = 1 + count / 4096;  // Neighbouring items stay on one core, which suits its cache.
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (int first = next.fetch_add(batch); first < count; first = next.fetch_add(batch)) {
                for (int i = first; i < std::min(first + batch, count); ++i) work(i);
            }
        });
    }
}

}  // namespace art
