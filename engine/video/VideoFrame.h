#pragma once

#include <cstdint>
#include <vector>

namespace engine::video {

// One decoded picture: RGBA8 rows, bottom row first, as textures hold them.
struct VideoFrame {
    std::vector<std::uint8_t> pixels;
    double time = 0.0;        // seconds since playback began, counting every loop before this one
    int index = 0;            // its number within its pass through the video, from 0
    bool startsLoop = false;  // the first frame of a pass after the first one
};

}  // namespace engine::video
