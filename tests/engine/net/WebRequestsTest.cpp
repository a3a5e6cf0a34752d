/*
 * Drives WebRequests against a local HTTP server and checks how requests end: by status, transport
 * failure, abort, callback, finished download or resumed coroutine. A request makes progress while
 * its WebRequests is polled, so PollUntilDone alternates Poll() with short sleeps, and the
 * coroutine test steps a whole world instead. The fixture registers its routes, starts the server
 * and offers Fetch, which issues a GET and returns the finished request. File URLs are tested
 * without the fixture because they need no server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/Component.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/log/Logger.h"
#include "engine/loop/Engine.h"
#include "engine/net/WebRequests.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestWorld.h"
#include "tests/support/net/LoopbackServer.h"

namespace {

using engine::net::RequestLimits;
using engine::net::WebRequest;
using engine::net::WebRequests;
using testing_support::LoopbackServer;

// Polls as a frame loop would until the request is done; the deadline only keeps a broken build from hanging.
void PollUntilDone(WebRequests& web, const WebRequest& request) {
    // A steady clock cannot jump when the system time is changed, so the limit stays at 20 seconds
    // of real waiting.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A fatal assertion returns from this helper alone, which is also why the helper returns void.
    // The calling test carries on with an unfinished request, and its later checks may fail as
    // well.
    ASSERT_TRUE(request.isDone()) << "request to " << request.url() << " never completed";
}

class WebRequestsTest : public ::testing::Test {
protected:
    WebRequestsTest() {
        auto& routes = server.routes();
        routes.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        routes.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Five times the 0.3 s timeout used for this route, so the client gives up well before
            // the answer exists. The abort test relies on the same delay to catch the request
            // while it runs.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        routes.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Promises 1000 bytes and sends 10.
            res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("0123456789", 10);
                // Returning false ends the transfer, leaving the client with a body shorter than
                // the announced length.
                return false;
            });
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        routes.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // A chunked response carries no total length up front, so a size limit can be noticed
            // only while the data arrives. The provider sends 1024 bytes per call and finishes at
            // offset 8192, after eight chunks.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 8192) {
                    sink.done();
                    return true;
                }
                const std::string chunk(1024, 'y');
                sink.write(chunk.data(), chunk.size());
                return true;
            });
        });
        // Redirects to itself without end, so only the client's redirect limit can stop it.
        routes.Get("/loop",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        routes.Get("/hop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        // Leads from HTTP to a file URL. The client accepts file URLs passed to it directly, but
        // must not follow a server's redirect to one.
        routes.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Joins the received content type and body into one string, so a single comparison
            // covers both.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // Started last, so the server never answers before its routes exist.
        server.Start();
    }

    WebRequest Fetch(const std::string& path, const RequestLimits& limits = {}) {
        // The limits apply to this one request, which lets tests with different limits share the
        // same WebRequests.
        WebRequest request = web.Get(server.Url(path), limits);
        PollUntilDone(web, request);
        return request;
    }

    engine::Logger log;
    // Built from log, so log has to be declared above it. Destruction runs in reverse: server,
    // then web, then log.
    WebRequests web{log};
    LoopbackServer server;
};

TEST_F(WebRequestsTest, StatusDecidesTheErrorFlagAndTheBodyIsKept) {
    struct Case {
        const char* path;
        long status;
        const char* body;
        bool isError;
    };
    // The /hop case shows that a followed redirect reports the status and body of the final page,
    // not those of the redirect itself.
    for (const Case& c : {Case{"/ok", 200, "hello", false}, Case{"/missing", 404, "not here", true},
                          Case{"/broken", 500, "oops", true}, Case{"/hop", 200, "hello", false}}) {
        const WebRequest request = Fetch(c.path);
        EXPECT_EQ(request.responseCode(), c.status) << c.path;
        EXPECT_EQ(request.text(), c.body) << c.path;
        // An HTTP error still counts as a completed exchange: 404 and 500 raise the flag, yet the
        // server's body stays readable. Contrast the transport failures in the next test, which
        // leave no body.
        EXPECT_EQ(request.isNetworkOrHttpError(), c.isError) << c.path;
        EXPECT_EQ(request.error(), "") << c.path;
    }
}

TEST_F(WebRequestsTest, TransportFailuresEndWithAnErrorTextAndNoBody) {
    RequestLimits quick;
    quick.timeoutSeconds = 0.3;
    RequestLimits small;
    // Below both the 4096 bytes of /big and the 8192 of /big-chunked, so one limit covers a body
    // of known length and one of unknown length.
    small.maxBodyBytes = 1000;
    RequestLimits fewHops;
    fewHops.maxRedirects = 3;
    struct Case {
        const char* path;
        RequestLimits limits;
        const char* errorMentions;
    };
    for (const Case& c : {Case{"/slow", quick, "timed out"}, Case{"/cut", {}, ""},
                          Case{"/big", small, "limit of 1000"}, Case{"/big-chunked", small, "limit of 1000"},
                          Case{"/loop", fewHops, "edirect"}, Case{"/to-file", {}, ""}}) {
        const WebRequest request = Fetch(c.path, c.limits);
        EXPECT_TRUE(request.isNetworkOrHttpError()) << c.path;
        EXPECT_NE(request.error(), "") << c.path;
        // The expected text "edirect" leaves out its first letter so that it matches with either a
        // capital or a small r.
        EXPECT_NE(request.error().find(c.errorMentions), std::string::npos)
            << c.path << ": " << request.error();
        // Bytes that did arrive are dropped: /cut delivers ten before it breaks off, and none of
        // them may show up as text.
        EXPECT_EQ(request.text(), "") << c.path;
    }
}

TEST_F(WebRequestsTest, ARefusedConnectionIsANetworkError) {
    // Taken while the server still runs, so it names the address that was in use. After Stop()
    // nothing listens there and the connection is refused.
    const std::string url = server.Url("/ok");
    server.Stop();
    WebRequest request = web.Get(url);
    PollUntilDone(web, request);
    EXPECT_TRUE(request.isNetworkOrHttpError());
    // No response arrived, so there is no HTTP status to report and the code stays 0.
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_NE(request.error(), "");
}

TEST_F(WebRequestsTest, OnlyHttpHttpsAndFileUrlsAreRequested) {
    for (const char* url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/", "127.0.0.1/ok", ""}) {
        const WebRequest request = web.Get(url);
        // There is no polling here: an unsupported URL is turned down inside Get(), and the
        // returned request is already done.
        EXPECT_TRUE(request.isDone()) << url;
        EXPECT_TRUE(request.isNetworkOrHttpError()) << url;
        EXPECT_NE(request.error(), "") << url;
    }
}

TEST_F(WebRequestsTest, PostSendsTheBodyWithItsContentType) {
    WebRequest request = web.Post(server.Url("/echo"), R"({"a":1})", "application/json");
    PollUntilDone(web, request);
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.text(), R"(application/json|{"a":1})");
}

TEST_F(WebRequestsTest, CompletionCallbacksRunOnceDuringPoll) {
    int calls = 0;
    long seenStatus = -1;
    WebRequest request = web.Get(server.Url("/ok"));
    // The lambda writes to locals of this test by reference, so the request has to finish before
    // they go out of scope.
    request.OnCompleted([&](const WebRequest& done) {
        ++calls;
        seenStatus = done.responseCode();
    });
    // Neither Get() nor OnCompleted() may run the callback; it has to wait for a later Poll().
    EXPECT_EQ(calls, 0);
    PollUntilDone(web, request);
    // One poll more than needed, to show that a finished request does not call back a second time.
    web.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenStatus, 200);
    // A callback added after completion runs at once.
    request.OnCompleted([&](const WebRequest&) { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(WebRequestsTest, AbortEndsARunningRequest) {
    WebRequest request = web.Get(server.Url("/slow"));
    // Polls once before aborting, so the request has been driven and is waiting on the slow route
    // when Abort() comes.
    web.Poll();
    request.Abort();
    // Polling goes on after the abort so the request can reach its done state. The 1.5 s answer
    // must not replace the "aborted" text.
    PollUntilDone(web, request);
    EXPECT_EQ(request.error(), "aborted");
    // The aborted request must also leave the list of running ones, or it would go on being
    // counted.
    EXPECT_EQ(web.RunningCount(), 0u);
}

TEST_F(WebRequestsTest, DownloadsAppearUnderTheirNameOnlyWhenComplete) {
    testing_support::TempDirectory folder;
    // The test does not create the folder "sub", so the download has to make it.
    const auto good = folder.path() / "sub" / "good.txt";
    const auto bad = folder.path() / "bad.txt";
    const auto missing = folder.path() / "missing.txt";
    // All three start before the first poll and so are in progress together. Polling for one also
    // advances the others, and the later waits may find their request already done.
    WebRequest ok = web.Download(server.Url("/ok"), good);
    WebRequest cut = web.Download(server.Url("/cut"), bad);
    WebRequest notFound = web.Download(server.Url("/missing"), missing);
    PollUntilDone(web, ok);
    PollUntilDone(web, cut);
    PollUntilDone(web, notFound);

    std::ifstream in(good);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "hello");
    EXPECT_TRUE(cut.isNetworkOrHttpError());
    EXPECT_TRUE(notFound.isNetworkOrHttpError());
    EXPECT_FALSE(std::filesystem::exists(bad));
    // The 404 response has a body of its own, but it must not be saved as if it were the requested
    // file.
    EXPECT_FALSE(std::filesystem::exists(missing));
    // The search is recursive so that it covers "sub" too; neither the finished download nor the
    // failed ones may leave a temporary file behind.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

// A component's sequence waits for its request across frames, as the game's code does.
struct Fetcher : engine::Component {
    std::string url;
    std::string received;
    bool resumed = false;
    engine::Coroutine FetchIt() {
        // The handle is a local of the coroutine, so it stays alive in the coroutine's frame while
        // the sequence is suspended.
        const WebRequest request = engine::Engine::Get().web().Get(url);
        // Suspends here until the request is done; the two assignments below run in whichever
        // later frame resumes the sequence.
        co_await request;
        resumed = true;
        received = request.text();
    }
};

TEST_F(WebRequestsTest, ASequenceAwaitsItsRequestAcrossFrames) {
    // Supplies the engine that FetchIt reaches through Engine::Get(). The request belongs to that
    // engine's WebRequests, so polling the fixture's web would not move it forward.
    testing_support::TestWorld world;
    auto& fetcher = world.Create().AddComponent<Fetcher>();
    fetcher.url = server.Url("/ok");
    fetcher.StartCoroutine(fetcher.FetchIt());
    // Starting the coroutine runs it as far as the co_await, and the request cannot have completed
    // by then.
    EXPECT_FALSE(fetcher.resumed);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fetcher.resumed && std::chrono::steady_clock::now() < deadline) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(fetcher.resumed);
    EXPECT_EQ(fetcher.received, "hello");
}

TEST(WebRequestsFileTest, FileUrlsReadLocalFilesAndMissingOnesFail) {
    testing_support::TempDirectory folder;
    const auto path = folder.path() / "config.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // request reads it.
    std::ofstream(path) << R"({"x":1})";
    engine::Logger log;
    WebRequests web(log);
    WebRequest present = web.Get("file://" + path.string());
    WebRequest absent = web.Get("file://" + (folder.path() / "none.json").string());
    PollUntilDone(web, present);
    PollUntilDone(web, absent);
    EXPECT_FALSE(present.isNetworkOrHttpError());
    EXPECT_EQ(present.text(), R"({"x":1})");
    EXPECT_TRUE(absent.isNetworkOrHttpError());
    EXPECT_NE(absent.error(), "");
}

}  // namespace
