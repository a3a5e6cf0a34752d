#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoInfo.h"
#include "engine/video/VideoLocation.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;
struct SwsContext;

namespace engine {
class AudioStream;
}

namespace engine::video {

struct VideoFrame;

// A video file or stream opened with FFmpeg and decoded one picture at a time into RGBA, with its sound (when
// it has some and a stream is given) resampled into an audio stream on the way. Used from one thread: the
// player's decoder thread. Opening refuses what is not a playable video: a file that is no video, one cut
// short, one with no video stream or with a codec outside the few promo videos use.
class VideoDecoder {
public:
    enum class Step { Frame, End, Error };

    // Opens `location`; null with the reason in `failure`. Blocking reads give up once `abort` holds, and a
    // stream that sends nothing for 10 s fails. Sound is decoded only when `wantAudio`.
    static std::unique_ptr<VideoDecoder> Open(const VideoLocation& location, const std::atomic<bool>& abort,
                                              bool wantAudio, std::string& failure);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    const VideoInfo& info() const { return m_Info; }

    // Decodes up to the next picture into `frame` (its pixels sized for it, its time in seconds from the
    // start of this pass), writing the sound met on the way into `audio` when given.
    Step DecodeNext(VideoFrame& frame, AudioStream* audio, std::string& failure);
    // Back to the first picture, for the next pass of a loop.
    bool Rewind();

private:
    struct Contexts;

    explicit VideoDecoder(std::unique_ptr<Contexts> contexts);
    bool ConvertPicture(VideoFrame& frame);
    void DecodeSound(AudioStream* audio);
    double TimeOf(const AVFrame& picture);

    std::unique_ptr<Contexts> m_Contexts;
    VideoInfo m_Info;
    std::vector<float> m_Sound;  // resampled sound on its way into the stream, grown only when too small
    double m_LastTime = -1.0;
    bool m_InputEnded = false;
};

}  // namespace engine::video
