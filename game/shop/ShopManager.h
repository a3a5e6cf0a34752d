#pragma once

#include "engine/core/Ref.h"
#include "game/storage/interaction/IInteractable.h"
#include "sdk/core/singleton/Singleton.h"

namespace engine {
class Transform;
}

// The pawn shop: the receiver of the shop's trigger volume. Inside, the shop screen is open and the
// player's look ray is off, so nothing in the world can be targeted.
class ShopManager : public VelmoraSDKSlim::Singleton<ShopManager>, public IInteractable {
public:
    // The shop's location marker, shown after a won auction.
    engine::Ref<engine::Transform> locationPoint;

    void OnEnter(engine::GameObject& volume) override;
    void OnExit(engine::GameObject& volume) override;

protected:
    // A unit's account still open from an earlier game: its marker shows again, as after the win.
    void Start() override;
};
