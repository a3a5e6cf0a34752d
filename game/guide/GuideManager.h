#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "sdk/core/singleton/Singleton.h"

// The simpler level switcher: one object per level, shown while the level runs and destroyed when it is
// completed. It reads and writes the same stored level as the step sequencer.
class GuideManager : public VelmoraSDKSlim::Singleton<GuideManager> {
public:
    std::vector<engine::Ref<engine::GameObject>> guideLevels;
    int guideLevel = 0;

    // Shows the current level's object; nothing once every level is done.
    void CreateGuide();
    void CreateNextGuideLevel();
    void GuideLevelCompleted() { CreateNextGuideLevel(); }
    void OnLoadGuide(engine::GameObject& /*level*/) {}

protected:
    void Start() override;
};
