/*
 * Fetches from small servers on this machine, and once from a local file, and checks that the
 * client hands back either a whole body or an error. Fetch turns the polled request into a
 * blocking call; the last test polls and cancels a request itself.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

#include "engine/storage/temporary_folder.h"
#include "platform/curl_http_client.h"
#include "support/loopback_server.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

HttpResponse Fetch(const std::string& url, float timeoutSeconds = 30) {
    // The client is a temporary, gone by the next line, so the request has to live on without it.
    const auto request = CurlHttpClient().Get(url, timeoutSeconds);
    while (!request->Poll()) std::this_thread::sleep_for(1ms);
    return *request->Poll();
}

TEST(HttpTest, FetchesABodyAlsoThroughARedirect) {
    // The length is given because the zero byte would otherwise end the string after the first
    // letter.
    const LoopbackServer server({.body = std::string("a\0b", 3)});
    const LoopbackServer moved({.status = 302, .body = "moved", .redirectTo = server.Url()});
    for (const std::string& url : {server.Url(), moved.Url()}) {
        const HttpResponse response = Fetch(url);
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.body, std::string("a\0b", 3));
    }
}

TEST(HttpTest, AFailureHasAReasonAndNoBody) {
    const LoopbackServer missing({.status = 404, .body = "not here"});
    const LoopbackServer huge({.body = std::string(CurlHttpClient::kMaxBodyBytes + 1, 'x')});
    const LoopbackServer silent({.never = true});
    const LoopbackServer unvouched({.body = "forged", .selfSigned = true});
    // The server is gone at the end of this line, which leaves an address where nobody listens.
    const std::string closed = LoopbackServer({}).Url();
    const std::pair<HttpResponse, const char*> cases[]{
        {Fetch(missing.Url()), "404"}, {Fetch(huge.Url()), "too large"},        {Fetch(silent.Url(), 0.05f), "Timeout"},
        {Fetch(closed), "connect"},    {Fetch("ftp://127.0.0.1/"), "protocol"}, {Fetch(unvouched.Url()), "certificate"},
    };
    for (const auto& [response, reason] : cases) {
        EXPECT_THAT(response.error, HasSubstr(reason));
        EXPECT_EQ(response.body, "");
    }
}

TEST(HttpTest, ReadsALocalFileButNeverAtAServersBidding) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() + "table") << "local";
    const std::string url = "file://" + folder.Path() + "table";
    EXPECT_EQ(Fetch(url).body, "local");
    // This temporary server lives until the whole expression is done, so it can still answer
    // Fetch.
    EXPECT_FALSE(Fetch(LoopbackServer({.status = 302, .redirectTo = url}).Url()).Succeeded());
}

TEST(HttpTest, NeitherPollingNorCancellingWaitsForTheServer) {
    const LoopbackServer silent({.never = true});
    auto request = CurlHttpClient().Get(silent.Url(), 60);
    // Lets the request get under way before the clock starts; the 500 ms allowed below are far
    // short of its 60 s timeout.
    std::this_thread::sleep_for(20ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(request->Poll());
    request.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

}  // namespace
}  // namespace ember
