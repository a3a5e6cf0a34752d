#pragma once

#include <string>
#include <vector>

#include "tools/promo-creatives/Picture.h"

namespace promo {

enum class Motion { BouncingBall, GrowingCrops, RoadStripes };

// How one promoted game's creatives look: its title, its colours and what moves in its videos.
struct AppStyle {
    std::string name;   // the app's key: the creatives' file names
    std::string title;  // shown in the pictures
    Rgb top;
    Rgb bottom;
    Rgb accent;
    Motion motion;
    int creatives = 1;  // numbered creatives: name, name1, ...
};

// The sample studio games that have creatives.
const std::vector<AppStyle>& SampleApps();

// The picture of a video of creative `creative` at `seconds` into a video `length` seconds long.
void PaintVideoFrame(Picture& picture, const AppStyle& app, int creative, double seconds, double length);
// The app's icon for creative `creative`.
void PaintIcon(Picture& picture, const AppStyle& app, int creative);

}  // namespace promo
