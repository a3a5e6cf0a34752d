/*
 * Loads font files on demand and owns them in a map by path, so asking again returns the same
 * `Font`.
 */
#include "engine/ui/text/FontLibrary.h"

#include <string>

#include "engine/log/Logger.h"

namespace engine::ui {

FontLibrary::FontLibrary(Logger& log, std::filesystem::path defaultFont,
                         std::filesystem::path defaultBoldFont)
    : m_Log(log), m_DefaultPath(std::move(defaultFont)), m_DefaultBoldPath(std::move(defaultBoldFont)) {}

const Font* FontLibrary::Default() {
    return Load(m_DefaultPath, m_DefaultBoldPath);
}

const Font* FontLibrary::Load(const std::filesystem::path& path, const std::filesystem::path& boldPath) {
    Font* font = LoadFace(path);
    // `bold()` returns the font itself when it has no partner, so a partner already set is kept
    // and later bold paths are ignored.
    if (font != nullptr && !boldPath.empty() && &font->bold() == font) {
        if (const Font* bold = LoadFace(boldPath)) font->SetBold(bold);
    }
    return font;
}

Font* FontLibrary::LoadFace(const std::filesystem::path& path) {
    if (auto known = m_Fonts.find(path); known != m_Fonts.end()) return known->second.get();
    std::string error;
    std::unique_ptr<TrueTypeFont> face = TrueTypeFont::Load(path, error);
    // Creating the entry before the check leaves a null behind for a failed file, so later calls
    // return null without reading or logging again.
    std::unique_ptr<Font>& slot = m_Fonts[path];
    if (face == nullptr) {
        m_Log.Error("Interface text: " + error);
        return nullptr;
    }
    slot = std::make_unique<Font>(path.stem().string(), std::move(face));
    return slot.get();
}

}  // namespace engine::ui
