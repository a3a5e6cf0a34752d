#include "game/storage/interaction/GameInteractions.h"

#include <cstddef>

#include "engine/ui/Text.h"

namespace {
constexpr const char* kMessageSequence = "DisableMessage";
constexpr const char* kGuideSequence = "TypeText";

// The box a text sits in (its parent), or null when the text is missing or has no parent.
engine::GameObject* BoxOf(const engine::Ref<engine::ui::Text>& text) {
    if (!text) return nullptr;
    engine::Transform* parent = text->transform().parent();
    return parent != nullptr ? &parent->gameObject() : nullptr;
}

void ShowBox(const engine::Ref<engine::ui::Text>& text, bool shown) {
    if (engine::GameObject* box = BoxOf(text)) box->SetActive(shown);
}
}  // namespace

void GameInteractions::ShowMassage(const std::string& statement) {
    if (!txtMassage01) return;
    if (engine::GameObject* box = BoxOf(txtMassage01); box != nullptr && !box->activeSelf()) {
        // Only one countdown: the box hides 2 s after it first appeared.
        StopCoroutine(kMessageSequence);
        box->SetActive(true);
        StartCoroutine(DisableMessage(box), kMessageSequence);
    }
    txtMassage01->SetText(statement);
}

void GameInteractions::ShowObjectType(const std::string& statement, bool status) {
    ShowBox(txtInteraction, status);
    if (txtInteraction) txtInteraction->SetText(statement);
}

void GameInteractions::ShowGameGuide(const std::string& statement, bool status) {
    ShowBox(txtGameguide, status);
    // A new line replaces the one being typed rather than interleaving with it.
    StopCoroutine(kGuideSequence);
    if (!status || !txtGameguide) return;
    txtGameguide->SetText({});
    StartCoroutine(TypeText(txtGameguide, statement, kGuideTypingSeconds), kGuideSequence);
}

void GameInteractions::ShowTaskList(const std::string& statement, bool status) {
    ShowBox(txtTaskList, status);
    if (txtTaskList) txtTaskList->SetText(statement);
}

engine::Coroutine GameInteractions::TypeText(engine::Ref<engine::ui::Text> text, std::string fullText,
                                             double typingSpeed) {
    for (std::size_t at = 0; at < fullText.size();) {
        // A character is its UTF-8 lead byte and the continuation bytes after it.
        std::size_t end = at + 1;
        while (end < fullText.size() && (static_cast<unsigned char>(fullText[end]) & 0xC0u) == 0x80u)
            ++end;
        if (!text) co_return;
        text->SetText(text->text() + fullText.substr(at, end - at));
        at = end;
        co_await engine::WaitForSeconds(typingSpeed);
    }
}

engine::Coroutine GameInteractions::DisableMessage(engine::Ref<engine::GameObject> box) {
    co_await engine::WaitForSeconds(kMessageSeconds);
    if (box) box->SetActive(false);
}
