#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/video/VideoFrame.h"

namespace engine::video {

// The decoded frames between the decoder's thread and the main thread: a fixed set of frames, allocated
// once, passed round a ring. The decoder fills free frames and waits when none is free, so it runs only a
// few frames ahead; the main thread reads the oldest filled frame and hands it back.
class FrameQueue {
public:
    FrameQueue(std::size_t capacity, std::size_t frameBytes);

    // Decoder. A free frame to fill, waiting for one; null once `stop` holds (after `Wake`).
    VideoFrame* AcquireFree(const std::atomic<bool>& stop);
    // Decoder. Appends a filled frame, or gives back one it did not fill.
    void PushFilled(VideoFrame* frame);
    void GiveBack(VideoFrame* frame);
    // Wakes a decoder waiting for a free frame, so that it sees its stop flag.
    void Wake();

    // Main thread. The oldest filled frame and the one after it, or null.
    VideoFrame* Front();
    VideoFrame* SecondFilled();
    // Main thread. The oldest filled frame is free again.
    void PopFront();

private:
    // Indices into m_Frames in order, in a ring of the same size.
    struct Ring {
        std::vector<std::size_t> slots;
        std::size_t head = 0;
        std::size_t count = 0;

        void Push(std::size_t frame);
        std::size_t Pop();
        std::size_t At(std::size_t offset) const { return slots[(head + offset) % slots.size()]; }
    };

    std::size_t IndexOf(const VideoFrame* frame) const;

    std::vector<VideoFrame> m_Frames;
    std::mutex m_Mutex;
    std::condition_variable m_FreeAvailable;
    Ring m_Free;
    Ring m_Filled;
};

}  // namespace engine::video
