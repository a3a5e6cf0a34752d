/*
 * Asks for at most one screenshot each time the name of what covers the game changes to a new one.
 * A change of name restarts the wait, while the numbering per name lasts as long as the object.
 */
#include "app/autoplay/AdPictures.h"

#include <system_error>

#include "engine/loop/Engine.h"
#include "engine/render/Renderer.h"

namespace app::autoplay {

AdPictures::AdPictures(engine::Engine& engine, std::filesystem::path folder)
    : m_Engine(engine), m_Folder(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(m_Folder, error);
}

std::optional<std::filesystem::path> AdPictures::Update(const std::string& covering) {
    // Unscaled: the notices before ads count down while the game is paused.
    const double now = m_Engine.time().unscaledTime();
    if (covering != m_Current) {
        m_Current = covering;
        m_CurrentSince = now;
        m_CurrentTaken = false;
    }
    // A cover first seen at 10.0 s and still there at 10.4 s is pictured; one gone by 10.2 s
    // leaves none.
    if (m_Current.empty() || m_CurrentTaken || now - m_CurrentSince < kSettleSeconds) return std::nullopt;
    m_CurrentTaken = true;
    // A new kind starts at 0 in the map, so its first picture is number 1.
    const int number = ++m_Taken[m_Current];
    std::filesystem::path file = m_Folder / (m_Current + "-" + std::to_string(number) + ".png");
    m_Engine.renderer().RequestScreenshot(file);
    return file;
}

}  // namespace app::autoplay
