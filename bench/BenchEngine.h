#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/loop/Engine.h"

namespace bench {

// An engine on a scratch data folder (removed afterwards), quiet, with a 1280x720 screen.
class BenchEngine {
public:
    BenchEngine() : m_Folder((std::filesystem::temp_directory_path() / "lockup-bench-XXXXXX").string()) {
        if (mkdtemp(m_Folder.data()) == nullptr) return;
        engine::EngineConfig config;
        config.dataDirectory = m_Folder;
        config.assetsDirectory = LOCKUP_SOURCE_ASSETS_DIR;
        m_Engine = std::make_unique<engine::Engine>(std::move(config));
        m_Engine->log().SetEnabled(false);
        m_Engine->screen().SetSize(1280, 720);
    }
    ~BenchEngine() {
        m_Engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    engine::Engine* get() const { return m_Engine.get(); }

private:
    std::string m_Folder;
    std::unique_ptr<engine::Engine> m_Engine;
};

}  // namespace bench
