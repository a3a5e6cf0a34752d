// The video module's one exported symbol, found by the engine when the first video is prepared.
#include "engine/video/VideoModule.h"
#include "engine/video/ffmpeg/FfmpegVideoDecoder.h"

extern "C" __attribute__((visibility("default"))) void lockup_video_open(
    const engine::video::VideoLocation& location, const std::atomic<bool>& abort, bool wantAudio,
    std::unique_ptr<engine::video::VideoDecoder>& decoder, std::string& failure) {
    decoder = engine::video::FfmpegVideoDecoder::Open(location, abort, wantAudio, failure);
}

// The entry keeps the shape the engine calls it through.
static_assert(std::is_same_v<decltype(&lockup_video_open), engine::video::OpenVideoEntry>);
