#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

// A video surface for a fixed clip: enabled, it prepares the clip and shows the player's picture.
class SetNativeVideo : public engine::Component {
public:
    static constexpr double k_PrepareWaitSeconds = 1.0;

    // Scene data.
    engine::Ref<engine::ui::RawImage> rawImage;
    engine::Ref<engine::video::VideoPlayer> videoplayer;

protected:
    void OnEnable() override;

private:
    engine::Coroutine ShowWhenPrepared();
};
