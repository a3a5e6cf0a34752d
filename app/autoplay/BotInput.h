#pragma once

#include <memory>
#include <set>

#include <glm/glm.hpp>

#include "engine/input/Key.h"
#include "engine/input/ScriptedInputPlayer.h"

namespace engine {
class Engine;
class Input;
}  // namespace engine

namespace app::autoplay {

class TouchControls;
class UiLocator;

// How the bot's hands reach the game: keys for walking, looking and driving with taps for the rest (a
// desktop player), or touches alone (a phone player).
enum class Hands { KeysAndTouch, TouchOnly };

// The bot's hands: taps with a finger on the screen and keys held down, reported to the input the way a
// window reports a player's (through scripted input). With touches only, what the held keys would do is
// done on the on-screen controls instead. Advance once a frame before the input takes the frame's events.
class BotInput {
public:
    explicit BotInput(engine::Input& input);
    BotInput(engine::Engine& engine, const UiLocator& ui, Hands hands);
    ~BotInput();
    BotInput(const BotInput&) = delete;
    BotInput& operator=(const BotInput&) = delete;

    // A finger goes down at the point in the next frame and lifts in the frame after.
    void Tap(const glm::vec2& point);
    // Taps still to be played.
    bool tapping() const { return !m_Pointer.finished(); }

    // From the next frame on exactly these keys are held; the others are let go.
    void HoldKeys(const std::set<engine::Key>& keys);
    // Lets go of every key and drops the taps not yet played.
    void ReleaseAll();

    void Advance();

private:
    static constexpr int kFinger = 0;

    engine::ScriptedInputPlayer m_Pointer;
    engine::ScriptedInputPlayer m_Keys;
    std::set<engine::Key> m_Held;
    std::unique_ptr<TouchControls> m_Touch;  // with touches only
};

}  // namespace app::autoplay
