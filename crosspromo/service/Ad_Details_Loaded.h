#pragma once

#include <functional>
#include <memory>
#include <string>

#include "crosspromo/records/AdStatus.h"
#include "crosspromo/records/CreativeType.h"
#include "engine/render/Texture.h"

namespace kiv {

// One ad handed to a placement: what to show, where its video is and which store page it opens.
struct Ad_Details_Loaded {
    std::string label;     // the title to show: the app's title, or its name when it has none
    std::string name;      // the app's key
    std::string appURL;    // the store page
    std::string videoURL;  // the video's web address; for the video interstitial, the local file
    std::shared_ptr<const engine::Texture> texture;  // the downloaded icon
    int creativeIndex = 0;
    CreativeType creativeType = CreativeType::IconS;
    AdStatus adStatus = AdStatus::None;
};

// Receives a prepared ad, which is the receiver's from then on. It may be called after the asking
// placement is gone, so a placement's handler checks that it is still there (a captured engine::Ref).
using OnAdCached = std::function<void(Ad_Details_Loaded)>;

}  // namespace kiv
