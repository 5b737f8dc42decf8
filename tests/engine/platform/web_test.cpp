/*
 * Sends requests to servers on this machine and steps the world until they are done. Addresses to
 * be opened go to a recording browser, which lists those it was given.
 */
#include "support/loopback_server.h"
#include "support/recorded_browser.h"

namespace keyhole::test {
namespace {

class WebTest : public testing::Test {
protected:
    // Requests advance as the world steps. The answer is copied out, so callers may pass a
    // temporary request.
    engine::WebRequest Await(const std::shared_ptr<const engine::WebRequest>& request) {
        EXPECT_TRUE(StepUntil(test, [&] { return request->isDone; }));
        return *request;
    }

    TestWorld test;
    RecordedBrowser& web = RecordedBrowser::Install();
};

TEST_F(WebTest, ARequestAnswersOnALaterFrame) {
    const LoopbackServer server("hello");
    const auto request = web.Get(server.Address(), 10);
    EXPECT_FALSE(request->isDone);
    EXPECT_EQ(Await(request).text, "hello");
    EXPECT_EQ(request->error, "");
}

TEST_F(WebTest, FailuresComeBackAsErrors) {
    const LoopbackServer broken("oops", 500);
    const LoopbackServer silent("", LoopbackServer::kNeverAnswer);
    web.Get(silent.Address(), 10);  // Abandoned at once.
    // An error status, silence, a scheme other than the web's and an empty address must each give
    // an error text.
    for (const std::string& address : {broken.Address(), silent.Address(), {"file:///etc/hostname"}, {}}) {
        EXPECT_NE(Await(web.Get(address, 0.2f)).error, "") << address;
    }
}

TEST_F(WebTest, AProbeTellsWhetherAHostListens) {
    // This server never answers, so the probe can succeed by the connection alone.
    std::optional<LoopbackServer> server(std::in_place, "", LoopbackServer::kNeverAnswer);
    const std::string host = server->Host();
    EXPECT_EQ(Await(web.Probe(host, 10)).error, "");
    server.reset();
    EXPECT_NE(Await(web.Probe(host, 10)).error, "");
}

TEST_F(WebTest, OnlyWebAddressesReachTheBrowser) {
    for (const char* address : {"", "file:///etc/passwd", "javascript:1", "--help", "http://a b", "https://a\nb"}) {
        EXPECT_FALSE(web.OpenAddress(address)) << address;
    }
    EXPECT_TRUE(web.OpenAddress("https://keyhole.test/terms"));
    // The list proves that none of the refused addresses got through before the good one.
    EXPECT_EQ(web.opened, std::vector<std::string>{"https://keyhole.test/terms"});
}

}  // namespace
}  // namespace keyhole::test
