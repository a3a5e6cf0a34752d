#pragma once

#include <filesystem>

#include "engine/app/UrlOpener.h"
#include "platform/outbox/Outbox.h"

namespace platform {

// Stands in for the phone's URL opener (browser, store app): records each URL it was asked to open in the
// "url_opener" outbox instead of leaving the game.
class RecordingUrlOpener : public engine::UrlOpener {
public:
    explicit RecordingUrlOpener(const std::filesystem::path& dataDirectory);
    void Open(std::string_view url) override;

private:
    Outbox m_Outbox;
};

}  // namespace platform
