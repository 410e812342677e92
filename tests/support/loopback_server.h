#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace ember {

/// A web server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string redirectTo;
        bool never = false;  ///< Take the request and stay silent.
        /// Speak https with a certificate that it signed itself, which no authority vouches for.
        bool selfSigned = false;
    };

    explicit LoopbackServer(Answer answer);
    ~LoopbackServer();

    /// Once the server is gone, an address that refuses connections.
    const std::string& Url() const { return url_; }

private:
    void Serve();
    void Reply(int client, const std::string& reply) const;

    Answer answer_;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> tls_;
    int listener_;
    std::vector<int> unanswered_;
    std::string url_;
    std::thread thread_;
};

}  // namespace ember
