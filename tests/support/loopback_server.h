#pragma once

#include <string>
#include <thread>
#include <vector>

namespace ember {

/// A web server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string redirectTo;
        bool never = false;  ///< Take the request and stay silent.
    };

    explicit LoopbackServer(Answer answer);
    ~LoopbackServer();

    /// Once the server is gone, an address that refuses connections.
    const std::string& Url() const { return url_; }

private:
    void Serve();

    Answer answer_;
    int listener_;
    std::vector<int> unanswered_;
    std::string url_;
    std::thread thread_;
};

}  // namespace ember
