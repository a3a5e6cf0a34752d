#pragma once

#include <memory>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoInfo.h"

namespace engine {
class AudioStream;
}

namespace engine::video {

// Where a video's sound goes: straight into the mixer, or nowhere (not decoded at all).
enum class VideoAudioOutputMode { None, Direct };

class DecodeWorker;
struct VideoFrame;

// Plays a video file or stream into its texture, which a raw image shows. `Prepare` opens the source and
// decodes the first picture on a thread of its own; `prepareCompleted` follows on the main thread, or
// `errorReceived` with the reason when the source is no playable video. `Play` then shows the picture due on
// the clock each frame (real time, as its sound plays) and plays the sound through the mixer; each end of
// the video raises `loopPointReached`, after which a looping player starts again and another stops.
// Disabling the player stops it; destroying it while it decodes is safe.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // A local path, or a file, http or https URL; a different one stops what plays.
    const std::string& url() const { return m_Url; }
    void SetUrl(std::string url);
    bool isLooping() const { return m_IsLooping; }
    void SetIsLooping(bool looping);
    // Drops the pictures that are late, to keep to the clock (the default); without it every picture is shown
    // and playback slows down instead.
    bool skipOnDrop() const { return m_SkipOnDrop; }
    void SetSkipOnDrop(bool skip) { m_SkipOnDrop = skip; }
    // Read when preparing.
    VideoAudioOutputMode audioOutputMode() const { return m_AudioOutputMode; }
    void SetAudioOutputMode(VideoAudioOutputMode mode) { m_AudioOutputMode = mode; }

    // Opens the source and decodes its first picture off the main thread. A player already preparing goes on;
    // one already prepared tells `prepareCompleted` again on the next frame.
    void Prepare();
    // Plays from where it is, preparing first when needed.
    void Play();
    // Ends playback and lets the decoder go; the next Play prepares again from the start.
    void Stop();

    bool isPrepared() const { return m_IsPrepared; }
    bool isPlaying() const { return m_IsPlaying; }
    // The picture shown, counted from 0 in each pass; -1 before the first.
    long frame() const { return m_Frame; }
    // Pictures in one pass; 0 until prepared.
    unsigned long frameCount() const { return static_cast<unsigned long>(m_Info.frameCount); }
    double frameRate() const { return m_Info.frameRate; }
    double length() const { return m_Info.length; }
    // Seconds played, counting every pass.
    double time() const { return m_Time; }
    unsigned width() const { return static_cast<unsigned>(m_Info.width); }
    unsigned height() const { return static_cast<unsigned>(m_Info.height); }
    // Why the last preparation or playback failed; "" when it did not.
    const std::string& lastError() const { return m_LastError; }

    // What the player draws into, sized to the video once prepared.
    Texture& texture() { return m_Texture; }
    const Texture& texture() const { return m_Texture; }
    // Lets go of the texture's pictures until the next prepared video fills it again.
    void ReleaseTexture();

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&, const std::string&> errorReceived;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BecomePrepared();
    void Fail(const std::string& failure);
    void StartSound();
    void ShowDueFrames();
    void Show(VideoFrame& frame);
    void Reset();

    std::string m_Url;
    bool m_IsLooping = false;
    bool m_SkipOnDrop = true;
    VideoAudioOutputMode m_AudioOutputMode = VideoAudioOutputMode::Direct;
    Texture m_Texture;
    std::unique_ptr<DecodeWorker> m_Worker;
    std::shared_ptr<AudioStream> m_Sound;
    VoiceId m_Voice = 0;
    VideoInfo m_Info;
    std::string m_LastError;
    std::string m_PendingFailure;  // a source refused by Prepare, told on the next frame
    double m_Time = 0.0;
    long m_Frame = -1;
    bool m_IsPrepared = false;
    bool m_IsPlaying = false;
    bool m_PlayWhenPrepared = false;
    bool m_ReachedEnd = false;
    bool m_AnnouncePrepared = false;  // Prepare was asked of a prepared player
};

}  // namespace engine::video
