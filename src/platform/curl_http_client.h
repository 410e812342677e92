#pragma once

#include "engine/net/http_client.h"

namespace ember {

/// Downloads with libcurl, each request on a thread of its own.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();

    std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) override;
};

}  // namespace ember
