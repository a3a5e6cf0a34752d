#pragma once

#include <filesystem>
#include <functional>
#include <span>

#include "tools/promo-creatives/Picture.h"

namespace promo {

struct VideoSpec {
    int width = 320;
    int height = 180;
    int framesPerSecond = 25;
    double seconds = 3.0;
    bool withSound = false;    // a short tune in an AAC track
    bool withPictures = true;  // false: a sound-only file
};

// Encodes the pictures `paint` makes for each moment into an H.264 MP4 (MPEG-4 video where libx264 is
// missing), its index first so that it streams; `paint` is not called for a sound-only file. Throws
// std::runtime_error on any failure.
void WriteMp4(const std::filesystem::path& path, const VideoSpec& spec,
              const std::function<void(Picture&, double seconds)>& paint);

}  // namespace promo
