#pragma once

#include <functional>
#include <vector>

namespace ember {

/// How long `work` takes by the wall clock.
double Milliseconds(const std::function<void()>& work);
double Median(std::vector<double> samples);
/// By the wall clock, since this process was started, to the system's clock tick.
double MillisecondsSinceLaunch();

/// The memory that this process has in RAM now, and the most that it has had.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace ember
