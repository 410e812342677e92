/*
 * Runs each transfer on a thread of its own and lets the caller poll for the outcome. A request
 * sets up its easy handle, then starts a worker that drives it through a multi handle, fills in
 * the response and raises an atomic flag. Until the flag is up, Poll returns nothing and does not
 * touch the response. Destroying a request early asks the worker to stop, wakes it from its wait
 * and joins it.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace ember {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kFirstUnsuccessfulStatus = 300;
constexpr int kLongestPollMilliseconds = 1000;

class CurlRequest final : public HttpRequest {
public:
    CurlRequest(const std::string& url, float timeoutSeconds) {
        Configure(url, timeoutSeconds);
        // Started only after Configure, since the worker uses the handle at once.
        worker_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    std::optional<HttpResponse> Poll() override {
        if (!done_) return std::nullopt;
        return response_;
    }

private:
    void Configure(const std::string& url, float timeoutSeconds) {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");  // A server must not reach local files.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // To curl a timeout of 0 means no limit, so 0.0005 seconds, which truncates to 0, is
        // raised to 1 millisecond.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Or cancelling would wait for a name lookup to end.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response_.body);
    }

    static std::size_t Append(char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        // Makes curl end the transfer with CURLE_WRITE_ERROR, which Describe reports as a response
        // that is too large.
        if (body.size() + count > CurlHttpClient::kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    void Run(const std::stop_token& stop) {
        response_.error = Describe(Transfer(stop));
        // A failed transfer may have left part of a body behind.
        if (!response_.Succeeded()) response_.body.clear();
        // Must stay last: once it is set, the caller's thread may read the response.
        done_ = true;
    }

    /// The multi interface, because only its wait can be interrupted.
    CURLcode Transfer(const std::stop_token& stop) {
        CURLM* multi = multi_.get();
        // Its destructor unregisters the wakeup, so none can reach the multi handle after this
        // method returns.
        const std::stop_callback interrupt(stop, [multi] { curl_multi_wakeup(multi); });
        curl_multi_add_handle(multi, easy_.get());
        int running = 0;
        while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi, nullptr, 0, kLongestPollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* finished = curl_multi_info_read(multi, &queued);
        // No message means that the transfer did not finish, as after a stop request, so it counts
        // as aborted.
        const CURLcode result = finished ? finished->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi, easy_.get());
        return result;
    }

    std::string Describe(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return "The response is too large";
        if (result != CURLE_OK) return curl_easy_strerror(result);
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // A file URL has no status and leaves 0, which passes as success; 404 becomes "HTTP status
        // 404".
        return status < kFirstUnsuccessfulStatus ? "" : "HTTP status " + std::to_string(status);
    }

    // Declared before the easy handle, and therefore cleaned up after it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
    HttpResponse response_;  ///< The worker's own until `done_`.
    std::atomic<bool> done_ = false;
    std::jthread worker_;  ///< Last, so that it ends before anything it uses.
};

}  // namespace

// Never undone: a request may outlive its client, and an abandoned name lookup may outlive both.
CurlHttpClient::CurlHttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::unique_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, float timeoutSeconds) {
    return std::make_unique<CurlRequest>(url, timeoutSeconds);
}

}  // namespace ember
