#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>

#include "engine/video/VideoInfo.h"
#include "engine/video/VideoLocation.h"

namespace engine::video {

struct VideoFrame;

// Where a decoder puts the sound it meets on the way to the next picture: interleaved stereo frames at the
// mixing rate. What the receiver has no room for is dropped; the picture keeps the clock.
class DecodedSound {
public:
    virtual void Write(std::span<const float> interleavedStereo) = 0;

protected:
    ~DecodedSound() = default;
};

// A video file or stream, opened and decoded one picture at a time into RGBA, with its sound (when it has
// some and a receiver is given) resampled on the way. Used from one thread: the player's decoder thread.
// Opening refuses what is not a playable video: a file that is no video, one cut short, one with no video
// stream or with a codec outside the few promo videos use.
class VideoDecoder {
public:
    enum class Step { Frame, End, Error };

    virtual ~VideoDecoder() = default;

    virtual const VideoInfo& info() const = 0;
    // Decodes up to the next picture into `frame` (its pixels sized for it, its time in seconds from the
    // start of this pass), writing the sound met on the way into `sound` when given.
    virtual Step DecodeNext(VideoFrame& frame, DecodedSound* sound, std::string& failure) = 0;
    // Back to the first picture, for the next pass of a loop.
    virtual bool Rewind() = 0;
};

// Opens `location`; null with the reason in `failure`. Blocking reads give up once `abort` holds, and a
// stream that sends nothing for 10 s fails. Sound is decoded only when `wantAudio`. The decoder lives in the
// video module, loaded by the first call (see VideoModule.h).
std::unique_ptr<VideoDecoder> OpenVideoDecoder(const VideoLocation& location, const std::atomic<bool>& abort,
                                               bool wantAudio, std::string& failure);

}  // namespace engine::video
