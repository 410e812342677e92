/*
 * Turns analytics and attribution events into JSON objects and appends each to its log as one
 * line.
 */
#include "services/local/local_reporting.h"

#include <nlohmann/json.hpp>

namespace ember {
namespace {

// The indent of -1 keeps the object on one line, and invalid UTF-8 is replaced where dump would
// otherwise throw.
std::string OneLine(const nlohmann::ordered_json& object) {
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void LocalAnalytics::LogEvent(std::string_view eventName, std::string_view paramName, int value) {
    log_.Append(OneLine({{"event", eventName}, {"param", paramName}, {"value", value}}));
}

void LocalAttribution::Record(std::string_view eventName, std::string_view subject) {
    log_.Append(OneLine({{"event", eventName}, {"param", subject}}));
}

}  // namespace ember
