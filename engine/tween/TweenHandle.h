#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A handle on a tween, to configure it as it is made and to control it later. It never dangles: once the
// tween is killed (or its system is gone) the handle reads as inactive and every call on it does nothing.
// Setters return the handle, so settings chain: `tweens.To(...).SetEase(Ease::OutCirc).SetId(this)`.
template <class Self>
class BasicTweenHandle {
public:
    bool IsActive() const { return Live() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const { return Query(&detail::TweenCore::IsPlaying, false); }
    // Only a tween kept after completing (`SetAutoKill(false)`) reads as complete; others are killed by then.
    bool IsComplete() const { return Query(&detail::TweenCore::IsComplete, false); }
    // Seconds played since the delay, over every pass or within the current one.
    double Elapsed(bool includeLoops = true) const {
        const auto core = Live();
        return core ? core->Elapsed(includeLoops) : 0.0;
    }
    // Infinite for a tween that loops for ever.
    double Duration(bool includeLoops = true) const {
        const auto core = Live();
        return core ? core->Duration(includeLoops) : 0.0;
    }
    int CompletedLoops() const { return Query(&detail::TweenCore::CompletedLoops, 0); }

    Self& SetEase(Ease ease) {
        return Apply([&](detail::TweenCore& core) { core.SetEase(ease); });
    }
    Self& SetDelay(double seconds) {
        return Apply([&](detail::TweenCore& core) { core.SetDelay(seconds); });
    }
    // `loops` passes in all; -1 loops for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([&](detail::TweenCore& core) { core.SetLoops(loops, type); });
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Apply([&](detail::TweenCore& core) { core.SetRelative(relative); });
    }
    // Sends the target to the given value at once and tweens it back to where it was.
    Self& From(bool relative = false) {
        return Apply([&](detail::TweenCore& core) { core.From(relative); });
    }
    // `independent` tweens follow real time, ignoring the time scale.
    Self& SetUpdate(UpdateType type, bool independent = false) {
        return Apply([&](detail::TweenCore& core) { core.SetUpdate(type, independent); });
    }
    Self& SetUpdate(bool independent) { return SetUpdate(UpdateType::Normal, independent); }
    Self& SetId(TweenId id) {
        return Apply([&](detail::TweenCore& core) { core.SetId(id); });
    }
    // The engine object the tween works on: killing by target finds it, and it dies with the object.
    Self& SetTarget(const Object& target) {
        return Apply([&](detail::TweenCore& core) { core.SetTarget(&target, target.LifetimeToken()); });
    }
    // The tween dies, without touching anything, once `lifetime` expires.
    Self& SetLink(std::weak_ptr<const void> lifetime) {
        return Apply([&](detail::TweenCore& core) { core.SetLink(std::move(lifetime)); });
    }
    // By default a tween is killed when it completes; one kept can be replayed with Restart or Goto.
    Self& SetAutoKill(bool autoKill = true) {
        return Apply([&](detail::TweenCore& core) { core.SetAutoKill(autoKill); });
    }
    Self& OnStart(std::function<void()> callback) {
        return Apply([&](detail::TweenCore& core) { core.OnStart(std::move(callback)); });
    }
    Self& OnUpdate(std::function<void()> callback) {
        return Apply([&](detail::TweenCore& core) { core.OnUpdate(std::move(callback)); });
    }
    // After every pass.
    Self& OnStepComplete(std::function<void()> callback) {
        return Apply([&](detail::TweenCore& core) { core.OnStepComplete(std::move(callback)); });
    }
    Self& OnComplete(std::function<void()> callback) {
        return Apply([&](detail::TweenCore& core) { core.OnComplete(std::move(callback)); });
    }
    // When the tween ends for any reason: killed, completed, or its target gone.
    Self& OnKill(std::function<void()> callback) {
        return Apply([&](detail::TweenCore& core) { core.OnKill(std::move(callback)); });
    }

    Self& Pause() {
        return Apply([](detail::TweenCore& core) { core.Pause(); });
    }
    Self& Play() {
        return Apply([](detail::TweenCore& core) { core.Play(); });
    }
    Self& TogglePause() {
        return Apply([](detail::TweenCore& core) { core.TogglePause(); });
    }
    void Restart(bool includeDelay = true) {
        Apply([&](detail::TweenCore& core) { core.Restart(includeDelay); });
    }
    // Jumps to `elapsed` seconds of the whole tween (delay excluded) and stays paused there unless `andPlay`.
    void Goto(double elapsed, bool andPlay = false) {
        Apply([&](detail::TweenCore& core) { core.Goto(elapsed, andPlay); });
    }
    // Jumps to the end (a sequence skips the callbacks placed in it); a tween that loops for ever has no end
    // and is left as it is.
    void Complete() {
        Apply([](detail::TweenCore& core) { core.Complete(); });
    }
    // Kills the tween, completing it first when asked (as `Complete` does).
    void Kill(bool complete = false) {
        Apply([&](detail::TweenCore& core) { core.Kill(complete); });
    }

protected:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::weak_ptr<detail::TweenCore> core) : m_Core(std::move(core)) {}

    std::shared_ptr<detail::TweenCore> Live() const {
        std::shared_ptr<detail::TweenCore> core = m_Core.lock();
        return core != nullptr && !core->IsKilled() ? core : nullptr;
    }

    std::weak_ptr<detail::TweenCore> m_Core;

private:
    template <class Action>
    Self& Apply(Action&& action) {
        // Held for the call, so a callback that ends the tween cannot free it under the caller.
        if (const auto core = Live()) action(*core);
        return static_cast<Self&>(*this);
    }
    template <class Result>
    Result Query(Result (detail::TweenCore::*query)() const, Result inactive) const {
        const auto core = Live();
        return core ? ((*core).*query)() : inactive;
    }
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : BasicTweenHandle(std::move(core)) {}

    // Lets go of the tween (it keeps running).
    void Reset() { m_Core.reset(); }

private:
    friend class SequenceHandle;
};

// A sequence: a timeline of tweens, intervals and callbacks, built before it starts (it starts on the next
// update of its system). A tween placed in it is driven by the sequence and no longer controlled on its own.
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<detail::SequenceCore>& core) : BasicTweenHandle(core) {}

    operator TweenHandle() const { return TweenHandle(m_Core); }

    SequenceHandle& Append(const TweenHandle& tween) {
        return Build([&](detail::SequenceCore& sequence) { sequence.Append(tween.Live()); });
    }
    // At the time of the last tween, interval or callback placed.
    SequenceHandle& Join(const TweenHandle& tween) {
        return Build([&](detail::SequenceCore& sequence) { sequence.Join(tween.Live()); });
    }
    SequenceHandle& Insert(double atSeconds, const TweenHandle& tween) {
        return Build([&](detail::SequenceCore& sequence) { sequence.Insert(atSeconds, tween.Live()); });
    }
    // At the start, pushing everything placed so far later by the tween's length.
    SequenceHandle& Prepend(const TweenHandle& tween) {
        return Build([&](detail::SequenceCore& sequence) { sequence.Prepend(tween.Live()); });
    }
    SequenceHandle& AppendInterval(double seconds) {
        return Build([&](detail::SequenceCore& sequence) { sequence.AppendInterval(seconds); });
    }
    SequenceHandle& PrependInterval(double seconds) {
        return Build([&](detail::SequenceCore& sequence) { sequence.PrependInterval(seconds); });
    }
    SequenceHandle& AppendCallback(std::function<void()> callback) {
        return Build([&](detail::SequenceCore& sequence) { sequence.AppendCallback(std::move(callback)); });
    }
    SequenceHandle& InsertCallback(double atSeconds, std::function<void()> callback) {
        return Build(
            [&](detail::SequenceCore& sequence) { sequence.InsertCallback(atSeconds, std::move(callback)); });
    }
    SequenceHandle& PrependCallback(std::function<void()> callback) {
        return Build([&](detail::SequenceCore& sequence) { sequence.PrependCallback(std::move(callback)); });
    }

private:
    template <class Action>
    SequenceHandle& Build(Action&& action) {
        if (const auto core = Live()) action(static_cast<detail::SequenceCore&>(*core));
        return *this;
    }
};

}  // namespace engine
