#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

// An HTTP server on 127.0.0.1 at a free port, serving from its own thread for as long as it lives.
class LoopbackServer {
public:
    // One request per connection, so stopping never waits for an idle keep-alive connection to time out.
    LoopbackServer() { m_Server.set_keep_alive_max_count(1); }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& routes() { return m_Server; }

    // Call after the routes are set.
    void Start() {
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        // The socket listens from here on, so a request made before the thread accepts simply waits.
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Stopping before the thread runs would be missed, so wait until it serves.
        while (!m_Server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        m_Server.stop();
        if (m_Thread.joinable()) m_Thread.join();
    }

    int port() const { return m_Port; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
};

}  // namespace testing_support
