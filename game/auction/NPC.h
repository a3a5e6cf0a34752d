#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A seated figure at an auction site: a computer bidder or the figure that bids for the player. Its
// animator has the float "IdleValue" (which idle pose) and the triggers "Point", "Win" and "Lose".
class NPC : public engine::Component {
public:
    static constexpr const char* kIdleValue = "IdleValue";
    static constexpr const char* kPoint = "Point";
    static constexpr const char* kWin = "Win";
    static constexpr const char* kLose = "Lose";
    // The number of idle poses.
    static constexpr int kIdlePoses = 3;

    engine::Ref<engine::Animator> anim;
    // Scene data; not read.
    std::string nameAnim;

    void BidAnim();
    void WinAuction();
    void LoseAuction();

protected:
    void Start() override;

private:
    void Trigger(const char* name);
};
