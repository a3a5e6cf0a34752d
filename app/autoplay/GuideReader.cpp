/*
 * Each Update finds the guide panel, waits until its button can be tapped, logs the panel's text
 * if it is new, and hands the button to the repeated tap. The last logged text is kept between
 * calls, so a panel that stays up over several frames is logged once.
 */
#include "app/autoplay/GuideReader.h"

#include "app/autoplay/BotContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"

namespace app::autoplay {

namespace {
constexpr const char* kPanelName = "GuidePanel";
constexpr const char* kStep = "guide";

const engine::ui::RectTransform* Part(const engine::ui::RectTransform& panel, std::string_view name) {
    return dynamic_cast<const engine::ui::RectTransform*>(engine::ui::FindDeepChild(panel, name));
}
}  // namespace

bool GuideReader::Update(BotContext& context) {
    const engine::ui::RectTransform* panel = context.ui().Find(kPanelName);
    if (panel == nullptr) {
        // Forgetting the text lets an identical panel be logged again when it comes up later.
        m_LastPanel.clear();
        return false;
    }
    const engine::ui::RectTransform* button = Part(*panel, "Continue");
    // The button answers only once the statement is typed out; until then there is nothing to read in full.
    if (button == nullptr || !context.ui().TapPointOfControl(*button)) return false;
    const auto read = [&](std::string_view name) {
        // A panel lacking this part reads as empty text, so it can still be tapped away.
        const engine::ui::RectTransform* part = Part(*panel, name);
        return part != nullptr ? context.ui().ReadText(part->gameObject()).value_or("") : std::string{};
    };
    const std::string title = read("Title");
    const std::string text = read("Statement");
    if (title + text != m_LastPanel) {
        m_LastPanel = title + text;
        context.Log(kStep, "\"" + title + "\": " + text);
    }
    return m_Continue.Tap(context, button);
}

}  // namespace app::autoplay
