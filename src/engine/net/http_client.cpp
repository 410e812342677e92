#include "engine/net/http_client.h"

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

}  // namespace ember
