#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace ember {

struct HttpResponse {
    /// Why there is no body: no connection, a time-out, an error status, too large a body. Empty on success.
    std::string error;
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

/// A download that runs in the background. Destroying it cancels it at once.
///
///     auto request = HttpGet(url, 60);
///     std::optional<HttpResponse> response;
///     while (!(response = request->Poll())) co_await NextFrame();
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// The outcome, or nothing while the download goes on. Never waits.
    virtual std::optional<HttpResponse> Poll() = 0;
};

/// The device that fetches `http:`, `https:` and `file:` addresses.
class HttpClient {
public:
    /// A longer body fails the request, so that no server can fill the memory.
    static constexpr std::size_t kMaxBodyBytes = 8 << 20;

    virtual ~HttpClient() = default;

    /// The time-out covers the whole download, in real time.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) = 0;
};

/// Starts a download on the application's device. With no device it fails at once.
std::unique_ptr<HttpRequest> HttpGet(const std::string& url, float timeoutSeconds);

/// The address of a local file, given its full path.
std::string FileUrl(const std::string& path);

}  // namespace ember
