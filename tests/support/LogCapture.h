#pragma once

#include <string>
#include <vector>

#include "engine/log/Logger.h"

namespace testing_support {

// Collects what a logger writes, so a test can check which diagnostics a case produced.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    explicit LogCapture(engine::Logger& logger);

    const std::vector<Line>& Lines() const { return m_Lines; }
    bool Contains(std::string_view fragment) const;

private:
    std::vector<Line> m_Lines;
};

}  // namespace testing_support
