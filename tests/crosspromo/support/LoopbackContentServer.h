#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/net/LoopbackServer.h"

namespace testing_support {

// A cross-promotion content server on 127.0.0.1. Below /KIV/ it serves the sample tree's text files from the
// assets, a small PNG for every icon (16 pixels square for IconS, 32 for IconM) and a few marked bytes for
// every video; per path it can answer with a fault instead, or with a body of the test's own. It notes every
// path asked for.
class LoopbackContentServer {
public:
    enum class Fault {
        NotFound,     // 404
        ServerError,  // 500
        Slow,         // answers after kSlowSeconds
        CutShort,     // promises more bytes than it sends
        Oversized,    // a body of kOversizedBytes
    };
    static constexpr double kSlowSeconds = 2.5;
    static constexpr std::size_t kOversizedBytes = 64 * 1024;

    LoopbackContentServer() : m_SmallIcon(Picture(16)), m_MediumIcon(Picture(32)) {
        m_Server.routes().Get(R"(/KIV/(.*))",
                              [this](const httplib::Request& request, httplib::Response& response) {
                                  Answer(request.matches[1].str(), response);
                              });
        m_Server.Start();
    }

    std::string BaseUrl() const { return m_Server.Url("/KIV/"); }

    void Inject(const std::string& path, Fault fault) {
        std::lock_guard lock(m_Mutex);
        m_Faults[path] = fault;
    }
    void Serve(const std::string& path, std::string body) {
        std::lock_guard lock(m_Mutex);
        m_Bodies[path] = std::move(body);
    }
    std::vector<std::string> Requested() const {
        std::lock_guard lock(m_Mutex);
        return m_Requested;
    }

    // The bytes every video path serves, so that a test can tell which one a file holds.
    static std::string VideoBytes(const std::string& path) { return "not decoded here: " + path; }

private:
    void Answer(const std::string& path, httplib::Response& response) {
        std::optional<Fault> fault;
        std::optional<std::string> body;
        {
            std::lock_guard lock(m_Mutex);
            m_Requested.push_back(path);
            if (const auto found = m_Faults.find(path); found != m_Faults.end()) fault = found->second;
            if (const auto found = m_Bodies.find(path); found != m_Bodies.end()) body = found->second;
        }
        if (fault) {
            AnswerWithFault(*fault, response);
        } else if (body) {
            response.set_content(*body, "application/octet-stream");
        } else if (std::optional<std::string> sample = SampleFile(path)) {
            response.set_content(*sample, "application/octet-stream");
        } else {
            response.status = 404;
        }
    }

    static void AnswerWithFault(Fault fault, httplib::Response& response) {
        switch (fault) {
            case Fault::NotFound:
                response.status = 404;
                response.set_content("not here", "text/plain");
                break;
            case Fault::ServerError:
                response.status = 500;
                response.set_content("broken", "text/plain");
                break;
            case Fault::Slow:
                std::this_thread::sleep_for(std::chrono::duration<double>(kSlowSeconds));
                response.set_content("{}", "text/plain");
                break;
            case Fault::CutShort:
                response.set_content_provider(1000, "text/plain",
                                              [](size_t, size_t, httplib::DataSink& sink) {
                                                  sink.write("{\"gameLi", 8);
                                                  return false;
                                              });
                break;
            case Fault::Oversized:
                response.set_content("{" + std::string(kOversizedBytes, ' ') + "}", "text/plain");
                break;
        }
    }

    std::optional<std::string> SampleFile(const std::string& path) const {
        if (path.ends_with(".txt")) {
            std::ifstream in(std::filesystem::path(LOCKUP_SOURCE_ASSETS_DIR) / "crosspromo" / "KIV" / path,
                             std::ios::binary);
            if (!in) return std::nullopt;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        if (path.starts_with("IconS/") && path.ends_with(".jpg")) return m_SmallIcon;
        if (path.starts_with("IconM/") && path.ends_with(".jpg")) return m_MediumIcon;
        if (path.ends_with(".mp4")) return VideoBytes(path);
        return std::nullopt;
    }

    static std::string Picture(int size) {
        engine::Image image{size, size, std::vector<std::uint8_t>(std::size_t(size * size * 4), 200)};
        const TempDirectory scratch;
        const std::filesystem::path file = scratch.path() / "icon.png";
        std::string failure;
        if (!engine::WritePng(image, file, failure)) return {};
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    mutable std::mutex m_Mutex;
    std::map<std::string, Fault> m_Faults;
    std::map<std::string, std::string> m_Bodies;
    std::vector<std::string> m_Requested;
    const std::string m_SmallIcon;
    const std::string m_MediumIcon;
    LoopbackServer m_Server;  // last, so that it stops before the rest goes
};

}  // namespace testing_support
