#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/LookInputSource.h"
#include "engine/input/Input.h"
#include "engine/player/MoveInputSource.h"

namespace content {

// Walking from several sources at once (the keys and the on-screen stick): their directions add up, held
// inside the unit circle, and any of them may sprint.
class CombinedMoveSource : public engine::MoveInputSource {
public:
    explicit CombinedMoveSource(std::vector<std::shared_ptr<engine::MoveInputSource>> sources)
        : m_Sources(std::move(sources)) {}

    engine::MoveInput ReadMove() override {
        engine::MoveInput sum;
        for (const auto& source : m_Sources) {
            const engine::MoveInput move = source->ReadMove();
            sum.direction += move.direction;
            sum.sprint = sum.sprint || move.sprint;
        }
        const float length = glm::length(sum.direction);
        if (length > 1.0f) sum.direction /= length;
        return sum;
    }

private:
    std::vector<std::shared_ptr<engine::MoveInputSource>> m_Sources;
};

// Looking from several sources at once (the mouse and a finger dragging): their turns add up. Every source is
// read every frame, so each keeps track of its own pointer.
class CombinedLookSource : public engine::LookInputSource {
public:
    explicit CombinedLookSource(std::vector<std::shared_ptr<engine::LookInputSource>> sources)
        : m_Sources(std::move(sources)) {}

    glm::vec2 ReadLook() override {
        glm::vec2 sum(0.0f);
        for (const auto& source : m_Sources)
            sum += source->ReadLook();
        return sum;
    }

private:
    std::vector<std::shared_ptr<engine::LookInputSource>> m_Sources;
};

// Mouse look only while a mouse button is held: a free pointer can then reach the interface without turning
// the view on its way there.
class HeldButtonLookSource : public engine::LookInputSource {
public:
    static constexpr int kRightButton = 1;

    HeldButtonLookSource(const engine::Input& input, std::shared_ptr<engine::LookInputSource> mouse,
                         int button = kRightButton)
        : m_Input(input), m_Mouse(std::move(mouse)), m_Button(button) {}

    glm::vec2 ReadLook() override {
        // Read even while released, so the mouse's position is tracked and the view does not jump.
        const glm::vec2 turn = m_Mouse->ReadLook();
        return m_Input.GetMouseButton(m_Button) ? turn : glm::vec2(0.0f);
    }

private:
    const engine::Input& m_Input;
    std::shared_ptr<engine::LookInputSource> m_Mouse;
    int m_Button;
};

}  // namespace content
