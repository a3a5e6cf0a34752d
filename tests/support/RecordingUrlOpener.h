#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/UrlOpener.h"

namespace testing_support {

// Keeps the URLs the engine asked the platform to open; the list outlives the opener handed to the engine.
class RecordingUrlOpener : public engine::UrlOpener {
public:
    explicit RecordingUrlOpener(std::shared_ptr<std::vector<std::string>> opened)
        : m_Opened(std::move(opened)) {}
    void Open(std::string_view url) override { m_Opened->emplace_back(url); }

private:
    std::shared_ptr<std::vector<std::string>> m_Opened;
};

}  // namespace testing_support
