#pragma once

#include <cstddef>

#include "engine/net/http_client.h"

namespace ember {

/// Downloads with libcurl, each request on a thread of its own.
class CurlHttpClient final : public HttpClient {
public:
    /// A longer body fails the request, so that no server can fill the memory.
    static constexpr std::size_t kMaxBodyBytes = 8 << 20;

    CurlHttpClient();

    std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) override;
};

}  // namespace ember
