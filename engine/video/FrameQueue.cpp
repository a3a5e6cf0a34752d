/*
 * Passes frame indices between a free ring and a filled ring under one mutex, while the frames
 * themselves stay where they were allocated. A frame from AcquireFree is in neither ring until
 * PushFilled or GiveBack returns it, and PopFront makes a filled one free again. Each ring has a
 * slot for every frame, so neither overflows while each frame is handed back once.
 */
#include "engine/video/FrameQueue.h"

#include <algorithm>

namespace engine::video {

void FrameQueue::Ring::Push(std::size_t frame) {
    // With 4 slots, head 3 and count 2, the new index goes to slot (3 + 2) % 4 = 1.
    slots[(head + count) % slots.size()] = frame;
    ++count;
}

std::size_t FrameQueue::Ring::Pop() {
    const std::size_t frame = slots[head];
    head = (head + 1) % slots.size();
    --count;
    return frame;
}

FrameQueue::FrameQueue(std::size_t capacity, std::size_t frameBytes)
    : m_Frames(std::max<std::size_t>(capacity, 1)) {
    m_Free.slots.resize(m_Frames.size());
    m_Filled.slots.resize(m_Frames.size());
    for (std::size_t i = 0; i < m_Frames.size(); ++i) {
        m_Frames[i].pixels.resize(frameBytes);
        m_Free.Push(i);
    }
}

std::size_t FrameQueue::IndexOf(const VideoFrame* frame) const {
    return static_cast<std::size_t>(frame - m_Frames.data());
}

VideoFrame* FrameQueue::AcquireFree(const std::atomic<bool>& stop) {
    std::unique_lock lock(m_Mutex);
    m_FreeAvailable.wait(lock, [&] { return m_Free.count > 0 || stop.load(); });
    // Stop wins even when a frame is free.
    if (stop.load()) return nullptr;
    return &m_Frames[m_Free.Pop()];
}

void FrameQueue::PushFilled(VideoFrame* frame) {
    std::scoped_lock lock(m_Mutex);
    m_Filled.Push(IndexOf(frame));
}

void FrameQueue::GiveBack(VideoFrame* frame) {
    std::scoped_lock lock(m_Mutex);
    // No notify here: the decoder giving the frame back is the thread that waits for free ones.
    m_Free.Push(IndexOf(frame));
}

void FrameQueue::Wake() {
    // Taking the lock orders the waker's stop flag before the waiter's next look at it.
    { std::scoped_lock lock(m_Mutex); }
    m_FreeAvailable.notify_all();
}

VideoFrame* FrameQueue::Front() {
    std::scoped_lock lock(m_Mutex);
    return m_Filled.count > 0 ? &m_Frames[m_Filled.At(0)] : nullptr;
}

VideoFrame* FrameQueue::SecondFilled() {
    std::scoped_lock lock(m_Mutex);
    return m_Filled.count > 1 ? &m_Frames[m_Filled.At(1)] : nullptr;
}

void FrameQueue::PopFront() {
    {
        std::scoped_lock lock(m_Mutex);
        if (m_Filled.count == 0) return;
        m_Free.Push(m_Filled.Pop());
    }
    m_FreeAvailable.notify_one();
}

}  // namespace engine::video
