#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenOptions.h"

namespace engine {
class Logger;
}

namespace engine::detail {

using TweenCallback = std::function<void()>;

// Why a tween moves along its timeline: the frame advanced it (every callback fires), it was sent to a time
// or completed (only the update and completion callbacks fire), or it was rewound to its start (nothing
// fires).
enum class MoveMode { Update, Jump, Rewind };

// The timeline every tween shares: delay, passes and loops, play state, id and target, callbacks. What the
// tween does at a point of its timeline is up to the kind of tween (a value, a rotation, a sequence).
//
// Its state is a function of the elapsed time alone: moving to an elapsed time renders that point whatever
// came before, so a frame of any length, a jump or a replay end in the same place.
class TweenCore {
public:
    // Time sums that land this close to a boundary (a loop's end, a delay) count as reaching it.
    static constexpr double kTimeTolerance = 1e-9;

    TweenCore(Logger& log, double loopDuration);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Timing settings are refused once the tween has started or sits in a sequence.
    void SetDelay(double seconds);
    void SetLoops(int loops, LoopType type);
    void SetRelative(bool relative);
    void From(bool relative);
    // Refused inside a sequence, which drives its tweens itself.
    void SetUpdate(UpdateType type, bool independent);
    void SetAutoKill(bool autoKill);
    void SetEase(Ease ease) { m_Ease = ease; }
    void SetId(TweenId id) { m_Id = id; }
    // `identity` is what killing by target matches; once `lifetime` expires the tween dies untouched.
    void SetTarget(const void* identity, std::weak_ptr<const void> lifetime);
    void SetLink(std::weak_ptr<const void> lifetime);
    void OnStart(TweenCallback callback) { m_OnStart = std::move(callback); }
    void OnUpdate(TweenCallback callback) { m_OnUpdate = std::move(callback); }
    void OnStepComplete(TweenCallback callback) { m_OnStepComplete = std::move(callback); }
    void OnComplete(TweenCallback callback) { m_OnComplete = std::move(callback); }
    void OnKill(TweenCallback callback) { m_OnKill = std::move(callback); }

    // Controls of a tween of its own; a tween in a sequence is controlled through its sequence.
    void Pause();
    void Play();
    void TogglePause();
    void Restart(bool includeDelay);
    void Goto(double elapsed, bool andPlay);
    // Has no effect on a tween that loops for ever.
    void Complete();
    void Kill(bool complete);

    bool IsKilled() const { return m_Killed; }
    bool IsPlaying() const { return !m_Killed && m_Playing && !m_Complete; }
    bool IsComplete() const { return !m_Killed && m_Complete; }
    bool IsNested() const { return m_Nested; }
    double Elapsed(bool includeLoops) const;
    double Duration(bool includeLoops) const;
    int CompletedLoops() const;
    const TweenId& Id() const { return m_Id; }
    const void* Target() const { return m_TargetIdentity; }
    UpdateType GetUpdateType() const { return m_UpdateType; }
    bool IsIndependentUpdate() const { return m_Independent; }

    // The tween system's calls for a tween of its own: one frame of `seconds`, and the check that kills a
    // tween, without touching its target, once the target is gone (true when it did).
    void Advance(double seconds);
    bool KillIfTargetGone();

    // A sequence's calls for a tween placed in it.
    bool JoinSequence();
    double Span() const;  // its delay and every pass
    void SeekNested(double localTime, MoveMode mode);
    void EndWithSequence();

protected:
    struct LoopPosition {
        std::int64_t loop;
        double position;
    };

    // Captures the start values, the first time the tween reaches its timeline.
    virtual void Startup() = 0;
    // Shows the point `to` of the timeline, coming from `from` (elapsed seconds, delay excluded).
    virtual void Render(double from, double to, MoveMode mode) = 0;
    // Jumps the target to the given value and tweens back to where it is; false when this kind cannot.
    virtual bool ApplyFrom(bool relative);
    virtual bool SupportsIncrementalLoops() const { return true; }
    virtual void OnKilled() {}

    LoopPosition Split(double elapsed) const;
    bool IsMirrored(std::int64_t loop) const { return m_LoopType == LoopType::Yoyo && loop % 2 != 0; }
    double LoopDuration() const { return m_LoopDuration; }
    void SetLoopDuration(double seconds) { m_LoopDuration = seconds; }
    LoopType GetLoopType() const { return m_LoopType; }
    Ease GetEase() const { return m_Ease; }
    bool IsRelative() const { return m_Relative; }
    bool HasStarted() const { return m_Started; }
    Logger& log() const { return m_Log; }
    // Logs why `setting` is ignored and answers true when the tween is started or nested.
    bool RefuseTimingChange(std::string_view setting) const;

private:
    double TotalDuration() const;
    bool TargetGone() const { return m_Linked && m_Lifetime.expired(); }
    bool RefuseWhenNested(std::string_view action) const;
    bool EnsureStarted();
    void MoveTo(double elapsed, MoveMode mode);
    void KillNow();
    void Fire(const TweenCallback& callback) {
        if (callback) callback();
    }

    Logger& m_Log;
    double m_LoopDuration;
    double m_Delay = 0.0;
    double m_ElapsedDelay = 0.0;
    double m_Elapsed = 0.0;
    int m_Loops = 1;  // -1 for ever
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = kDefaultEase;
    UpdateType m_UpdateType = UpdateType::Normal;
    bool m_Independent = false;
    bool m_Relative = false;
    bool m_AutoKill = true;
    bool m_Playing = true;
    bool m_DelayDone = false;
    bool m_Started = false;
    bool m_Complete = false;
    bool m_Killed = false;
    bool m_Nested = false;
    bool m_Linked = false;
    TweenId m_Id;
    const void* m_TargetIdentity = nullptr;
    std::weak_ptr<const void> m_Lifetime;
    TweenCallback m_OnStart;
    TweenCallback m_OnUpdate;
    TweenCallback m_OnStepComplete;
    TweenCallback m_OnComplete;
    TweenCallback m_OnKill;
};

}  // namespace engine::detail
