#pragma once

/// The triggers of the animator that every jar and bottle has.
namespace ember::PourTrigger {

constexpr const char* start = "MasalaMixing";
constexpr const char* stop = "EndMixing";

}  // namespace ember::PourTrigger
