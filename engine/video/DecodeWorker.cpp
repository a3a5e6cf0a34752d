#include "engine/video/DecodeWorker.h"

#include <optional>

#include "engine/audio/AudioStream.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoFrame.h"

namespace engine::video {

namespace {

// The decoder's sound goes into the stream the mixer reads.
class StreamSound final : public DecodedSound {
public:
    explicit StreamSound(AudioStream& stream) : m_Stream(stream) {}
    void Write(std::span<const float> interleavedStereo) override { m_Stream.Write(interleavedStereo); }

private:
    AudioStream& m_Stream;
};

}  // namespace

DecodeWorker::DecodeWorker(VideoLocation location, std::shared_ptr<AudioStream> sound, bool looping)
    : m_Location(std::move(location)),
      m_Sound(std::move(sound)),
      m_Looping(looping),
      m_Thread([this] { Run(); }) {}

DecodeWorker::~DecodeWorker() {
    m_Stop.store(true);
    // A worker waiting for a free picture is woken; one still opening sees the flag through the decoder's
    // interrupt check, and one that publishes its queue after this look sees it before it first waits.
    {
        std::scoped_lock lock(m_Mutex);
        if (m_Frames != nullptr) m_Frames->Wake();
    }
    m_Thread.join();
}

DecodeWorker::Report DecodeWorker::Poll() const {
    std::scoped_lock lock(m_Mutex);
    return m_Report;
}

DecodeWorker::Phase DecodeWorker::phase() const {
    return m_Phase.load();
}

void DecodeWorker::Fail(std::string failure) {
    std::scoped_lock lock(m_Mutex);
    m_Report.phase = Phase::Failed;
    m_Report.failure = std::move(failure);
    m_Phase.store(Phase::Failed);
}

void DecodeWorker::Run() {
    std::string failure;
    const std::unique_ptr<VideoDecoder> decoder =
        OpenVideoDecoder(m_Location, m_Stop, m_Sound != nullptr, failure);
    if (decoder == nullptr) {
        Fail(failure);
        return;
    }
    const VideoInfo& info = decoder->info();
    auto frames = std::make_unique<FrameQueue>(
        kQueuedFrames, static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height) * 4);
    VideoFrame* first = frames->AcquireFree(m_Stop);
    if (first == nullptr) return;
    std::optional<StreamSound> sound;
    if (m_Sound != nullptr) sound.emplace(*m_Sound);
    DecodedSound* const receiver = sound ? &*sound : nullptr;
    if (decoder->DecodeNext(*first, receiver, failure) != VideoDecoder::Step::Frame) {
        Fail(failure.empty() ? "has no picture that decodes" : failure);
        return;
    }
    first->index = 0;
    first->startsLoop = false;
    frames->PushFilled(first);
    {
        std::scoped_lock lock(m_Mutex);
        m_Frames = std::move(frames);
        m_Report.phase = Phase::Decoding;
        m_Report.info = info;
        // Decoding is published only now: the destructor wakes the queue once it sees this phase.
        m_Phase.store(Phase::Decoding);
    }
    Decode(*decoder, receiver);
}

void DecodeWorker::Decode(VideoDecoder& decoder, DecodedSound* sound) {
    const double frameSeconds = 1.0 / decoder.info().frameRate;
    double passStart = 0.0;         // the time at which the current pass began
    double lastEnd = frameSeconds;  // when the latest picture's display ends
    int index = 1;
    bool startsLoop = false;
    std::string failure;
    while (VideoFrame* frame = m_Frames->AcquireFree(m_Stop)) {
        const VideoDecoder::Step step = decoder.DecodeNext(*frame, sound, failure);
        if (step == VideoDecoder::Step::Frame) {
            frame->time += passStart;
            frame->index = index++;
            frame->startsLoop = startsLoop;
            startsLoop = false;
            lastEnd = frame->time + frameSeconds;
            m_Frames->PushFilled(frame);
            continue;
        }
        m_Frames->GiveBack(frame);
        if (step == VideoDecoder::Step::Error) {
            Fail(failure);
            return;
        }
        // A pass that gave no picture would loop for ever without one.
        const bool passHadPictures = index > 0;
        if (m_Looping.load() && passHadPictures && decoder.Rewind()) {
            passStart = lastEnd;
            index = 0;
            startsLoop = true;
            continue;
        }
        if (m_Sound != nullptr) m_Sound->MarkEnded();
        std::scoped_lock lock(m_Mutex);
        m_Report.phase = Phase::Ended;
        m_Report.endTime = lastEnd;
        m_Phase.store(Phase::Ended);
        return;
    }
}

}  // namespace engine::video
