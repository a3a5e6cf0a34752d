#pragma once

namespace engine::video {

// What opening a video found out about it.
struct VideoInfo {
    int width = 0;
    int height = 0;
    double frameRate = 0.0;  // frames a second
    int frameCount = 0;   // in one pass, from the container (estimated from its length when it does not say)
    double length = 0.0;  // seconds, 0 when unknown
    bool hasAudio = false;  // a sound track is decoded along with the pictures
};

}  // namespace engine::video
