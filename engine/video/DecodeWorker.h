#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/video/FrameQueue.h"
#include "engine/video/VideoInfo.h"
#include "engine/video/VideoLocation.h"

namespace engine {
class AudioStream;
}

namespace engine::video {

class DecodedSound;
class VideoDecoder;

// A thread that opens a video, decodes its first picture, then keeps a few pictures ahead of playback in a
// queue, looping back to the start while asked to. The main thread reads what it reported with `Report` and
// takes pictures from `frames()`. Destroying the worker stops it: a blocking read is cancelled, the thread
// is joined, and nothing it made outlives it.
class DecodeWorker {
public:
    static constexpr std::size_t kQueuedFrames = 4;
    // The most sound the worker decodes ahead of the mix, in mixer frames (two seconds): more than a file
    // interleaves its sound ahead of its pictures.
    static constexpr std::size_t kSoundAheadFrames = 96000;

    enum class Phase {
        Opening,   // opening the video and decoding its first picture
        Decoding,  // prepared: pictures are coming
        Ended,     // the last picture is in the queue and no loop follows
        Failed,    // it could not be opened, or decoding or reading failed on the way
    };
    struct Report {
        Phase phase = Phase::Opening;
        VideoInfo info;
        double endTime = 0.0;  // when Ended: the time at which the last picture's display ends
        std::string failure;   // when Failed
    };

    // Starts decoding `location`; its sound goes to `sound` when given (it must outlive nothing: it is
    // shared with the mixer).
    DecodeWorker(VideoLocation location, std::shared_ptr<AudioStream> sound, bool looping);
    ~DecodeWorker();
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    // Main thread: what the worker has reported so far.
    Report Poll() const;
    // Only the phase, without copying the rest.
    Phase phase() const;
    FrameQueue& frames() { return *m_Frames; }
    // Whether the next end of the video goes back to the start.
    void SetLooping(bool looping) { m_Looping.store(looping); }

private:
    void Run();
    void Decode(VideoDecoder& decoder, DecodedSound* sound);
    void Fail(std::string failure);

    VideoLocation m_Location;
    std::shared_ptr<AudioStream> m_Sound;
    std::atomic<bool> m_Looping;
    std::atomic<bool> m_Stop{false};
    mutable std::mutex m_Mutex;
    Report m_Report;
    // Made by the worker once the picture size is known and published with Decoding (under the mutex);
    // kept until the worker is destroyed.
    std::unique_ptr<FrameQueue> m_Frames;
    std::atomic<Phase> m_Phase{Phase::Opening};
    std::thread m_Thread;  // last, so that it starts after everything it uses is made
};

}  // namespace engine::video
