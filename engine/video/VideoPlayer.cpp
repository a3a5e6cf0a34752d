#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/loop/Engine.h"
#include "engine/video/DecodeWorker.h"
#include "engine/video/VideoFrame.h"
#include "engine/video/VideoLocation.h"

namespace engine::video {

namespace {
// A picture due within this of the clock is due now: the clock is a sum of frame durations, and a sum of
// sixtieths lands a hair below the twenty-fifths it passes.
constexpr double kDueTolerance = 1e-6;
}  // namespace

VideoPlayer::VideoPlayer() : m_Texture("VideoPlayer", 1, 1) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
    if (url == m_Url) return;
    Reset();
    m_Url = std::move(url);
}

void VideoPlayer::SetIsLooping(bool looping) {
    m_IsLooping = looping;
    if (m_Worker != nullptr) m_Worker->SetLooping(looping);
}

void VideoPlayer::Prepare() {
    if (m_IsPrepared) m_AnnouncePrepared = true;  // told again, so a caller that asks always hears back
    if (m_Worker != nullptr || !m_PendingFailure.empty()) return;
    m_LastError.clear();
    std::string refusal;
    std::optional<VideoLocation> location = LocateVideo(m_Url, refusal);
    if (!location) {
        // Told on the next frame, like every other outcome of preparing, so a caller that subscribes after
        // asking still hears it.
        m_PendingFailure = refusal;
        return;
    }
    if (m_AudioOutputMode == VideoAudioOutputMode::Direct && AudioSystem::Current() != nullptr)
        m_Sound = std::make_shared<AudioStream>("video " + m_Url, DecodeWorker::kSoundAheadFrames);
    m_Worker = std::make_unique<DecodeWorker>(std::move(*location), m_Sound, m_IsLooping);
}

void VideoPlayer::Play() {
    if (m_ReachedEnd) Reset();  // a finished video plays again from its start
    if (!m_IsPrepared) {
        m_PlayWhenPrepared = true;
        Prepare();
        return;
    }
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    StartSound();
}

void VideoPlayer::Stop() {
    Reset();
}

void VideoPlayer::ReleaseTexture() {
    m_Texture.Resize(1, 1);
}

void VideoPlayer::Reset() {
    if (m_Voice != 0) {
        if (AudioSystem* audio = AudioSystem::Current()) audio->mixer().Stop(m_Voice);
        m_Voice = 0;
    }
    m_Worker.reset();
    m_Sound.reset();
    m_Info = {};
    m_PendingFailure.clear();
    m_Time = 0.0;
    m_Frame = -1;
    m_IsPrepared = false;
    m_IsPlaying = false;
    m_PlayWhenPrepared = false;
    m_ReachedEnd = false;
    m_AnnouncePrepared = false;
}

void VideoPlayer::OnDisable() {
    Reset();
}

void VideoPlayer::OnDestroy() {
    Reset();
}

void VideoPlayer::StartSound() {
    AudioSystem* audio = AudioSystem::Current();
    if (m_Voice != 0 || m_Sound == nullptr || audio == nullptr || !m_Info.hasAudio) return;
    m_Voice = audio->mixer().Start({.stream = m_Sound});
}

void VideoPlayer::Fail(const std::string& failure) {
    Reset();
    m_LastError = failure;
    Engine::Get().log().Warning("A video cannot be played: " + failure);
    errorReceived.Raise(*this, m_LastError);
}

void VideoPlayer::Show(VideoFrame& frame) {
    if (m_Texture.width() != m_Info.width || m_Texture.height() != m_Info.height)
        m_Texture.Resize(m_Info.width, m_Info.height);
    std::vector<std::uint8_t>& pixels = m_Texture.EditPixels();
    // The texture takes the decoded buffer and the frame its old one, the same size: nothing is copied or
    // allocated.
    if (pixels.size() == frame.pixels.size()) {
        pixels.swap(frame.pixels);
    } else {
        pixels = frame.pixels;
    }
    m_Frame = frame.index;
}

void VideoPlayer::BecomePrepared() {
    m_Info = m_Worker->Poll().info;
    m_IsPrepared = true;
    if (VideoFrame* first = m_Worker->frames().Front()) {
        Show(*first);
        m_Worker->frames().PopFront();
    }
    if (m_PlayWhenPrepared) {
        m_PlayWhenPrepared = false;
        m_IsPlaying = true;
        StartSound();
    }
}

void VideoPlayer::Update() {
    if (!m_PendingFailure.empty()) {
        const std::string failure = std::move(m_PendingFailure);
        Fail(failure);
        return;
    }
    if (m_Worker == nullptr) return;
    const DecodeWorker::Phase phase = m_Worker->phase();
    if (phase == DecodeWorker::Phase::Failed) {
        Fail("'" + m_Url + "' " + m_Worker->Poll().failure);
        return;
    }
    if (m_AnnouncePrepared) {
        m_AnnouncePrepared = false;
        prepareCompleted.Raise(*this);
        return;
    }
    if (!m_IsPrepared) {
        if (phase == DecodeWorker::Phase::Opening) return;
        BecomePrepared();
        prepareCompleted.Raise(*this);
        return;  // the first picture is up; the clock starts with the next frame
    }
    if (!m_IsPlaying) return;
    m_Time += Engine::Get().time().unscaledDeltaTime();
    ShowDueFrames();
}

void VideoPlayer::ShowDueFrames() {
    FrameQueue& frames = m_Worker->frames();
    bool passEnded = false;
    for (VideoFrame* front = frames.Front(); front != nullptr && front->time <= m_Time + kDueTolerance;
         front = frames.Front()) {
        passEnded = passEnded || front->startsLoop;
        const VideoFrame* next = frames.SecondFilled();
        const bool nextDue = next != nullptr && next->time <= m_Time + kDueTolerance;
        if (nextDue && m_SkipOnDrop) {
            frames.PopFront();  // late: dropped for the newer one
            continue;
        }
        Show(*front);
        frames.PopFront();
        // Without skipping, the clock waits for the pictures: one is shown a frame, and the next is due next.
        if (nextDue) m_Time = next->time;
        break;
    }
    bool ended = false;
    if (m_Worker->phase() == DecodeWorker::Phase::Ended && frames.Front() == nullptr) {
        ended = m_Time + kDueTolerance >= m_Worker->Poll().endTime;
    }
    if (ended) {
        m_IsPlaying = false;
        m_ReachedEnd = true;
        passEnded = true;
    }
    // Raised last: a handler may stop the player or play another video.
    if (passEnded) loopPointReached.Raise(*this);
}

}  // namespace engine::video
