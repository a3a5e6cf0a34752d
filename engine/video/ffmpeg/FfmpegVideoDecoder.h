#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoDecoder.h"

struct AVFrame;

namespace engine::video {

// The video module's decoder: FFmpeg demuxes and decodes, swscale turns the pictures into RGBA and
// swresample the sound into the mixer's stereo.
class FfmpegVideoDecoder final : public VideoDecoder {
public:
    static std::unique_ptr<FfmpegVideoDecoder> Open(const VideoLocation& location,
                                                    const std::atomic<bool>& abort, bool wantAudio,
                                                    std::string& failure);
    ~FfmpegVideoDecoder() override;
    FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
    FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

    const VideoInfo& info() const override { return m_Info; }
    Step DecodeNext(VideoFrame& frame, DecodedSound* sound, std::string& failure) override;
    bool Rewind() override;

private:
    struct Contexts;

    explicit FfmpegVideoDecoder(std::unique_ptr<Contexts> contexts);
    bool ConvertPicture(VideoFrame& frame);
    void DecodeSound(DecodedSound* receiver);
    double TimeOf(const AVFrame& picture);

    std::unique_ptr<Contexts> m_Contexts;
    VideoInfo m_Info;
    std::vector<float> m_Sound;  // resampled sound on its way to the receiver, grown only when too small
    double m_LastTime = -1.0;
    bool m_InputEnded = false;
};

}  // namespace engine::video
