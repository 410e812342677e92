/*
 * Starts downloads on the network device, or hands out a request that has already failed, so that
 * callers poll both the same way.
 */
#include "engine/net/http_client.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/application.h"

namespace ember {
namespace {

struct OfflineRequest final : HttpRequest {
    std::optional<HttpResponse> Poll() override { return HttpResponse{.error = "There is no network device"}; }
};

}  // namespace

std::unique_ptr<HttpRequest> HttpGet(const std::string& url, float timeoutSeconds) {
    if (HttpClient* client = App().GetDevices().http) return client->Get(url, timeoutSeconds);
    return std::make_unique<OfflineRequest>();
}

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    for (const unsigned char byte : path) {
        // The ASCII bound keeps the locale from letting other bytes through isalnum. A space
        // becomes %20, and even a dot becomes %2E.
        const bool plain = byte == '/' || (byte < 0x80 && std::isalnum(byte));
        url += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return url;
}

}  // namespace ember
