#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VideoReward;

// Pays the coins of a rewarded video watched through its button, with the cash sound.
class CoinsForVideo : public engine::Component {
public:
    // Scene data.
    engine::Ref<VideoReward> button;
    int reward = 0;
    engine::AudioClipPtr cashCollect;

    int PaidTotal() const { return m_PaidTotal; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pay();

    int m_PaidTotal = 0;
};
