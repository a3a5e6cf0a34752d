/*
 * Runs the clock and the life cycle that the kinds of tween share. Advance, Goto, Complete and
 * SeekNested all lead to MoveTo, which starts the tween on first use, records the new time, has
 * the derived class render it and then fires the callbacks. A callback may kill the tween at any
 * of these steps, so m_Killed is checked again after them. Once nested, a tween refuses outside
 * control and is moved only by its sequence. KillNow is the single place where a tween dies.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Logger.h"

namespace engine::detail {

namespace {
bool IsUsableSeconds(double seconds) {
    // NaN and infinity both fail the first test.
    return std::isfinite(seconds) && seconds >= 0.0;
}
}  // namespace

TweenCore::TweenCore(Logger& log, double loopDuration) : m_Log(log), m_LoopDuration(loopDuration) {
    if (!IsUsableSeconds(loopDuration)) {
        m_Log.Warning("Tweens: a duration of " + std::to_string(loopDuration) +
                      " s is not a length of time; the tween finishes at once");
        m_LoopDuration = 0.0;
    }
}

TweenCore::~TweenCore() = default;

bool TweenCore::RefuseTimingChange(std::string_view setting) const {
    // The sequence stored this tween's span when it was placed, so a new delay or loop count would
    // no longer match it.
    if (!m_Nested && !m_Started) return false;
    m_Log.Warning("Tweens: " + std::string(setting) + " is ignored " +
                  (m_Nested ? "for a tween inside a sequence" : "once a tween has started"));
    return true;
}

bool TweenCore::RefuseWhenNested(std::string_view action) const {
    if (!m_Nested) return false;
    m_Log.Warning("Tweens: " + std::string(action) +
                  " is ignored for a tween inside a sequence; control the sequence instead");
    return true;
}

void TweenCore::SetDelay(double seconds) {
    if (RefuseTimingChange("SetDelay")) return;
    if (!IsUsableSeconds(seconds)) {
        m_Log.Warning("Tweens: a delay of " + std::to_string(seconds) + " s is ignored");
        return;
    }
    m_Delay = seconds;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (RefuseTimingChange("SetLoops")) return;
    if (loops < -1) {
        m_Log.Warning("Tweens: " + std::to_string(loops) + " loops is read as looping for ever (-1)");
        loops = -1;
    }
    if (type == LoopType::Incremental && !SupportsIncrementalLoops()) {
        m_Log.Warning("Tweens: a sequence cannot loop incrementally; it restarts each pass instead");
        type = LoopType::Restart;
    }
    m_Loops = loops == 0 ? 1 : loops;  // no loops is one pass
    m_LoopType = type;
}

void TweenCore::SetRelative(bool relative) {
    if (RefuseTimingChange("SetRelative")) return;
    m_Relative = relative;
}

void TweenCore::From(bool relative) {
    if (RefuseTimingChange("From")) return;
    if (!ApplyFrom(relative))
        m_Log.Warning("Tweens: this kind of tween cannot run from a value; From is ignored");
}

bool TweenCore::ApplyFrom(bool /*relative*/) {
    // Kinds that do not override this, such as the rotation tween and the sequence, make From log
    // a warning and change nothing.
    return false;
}

void TweenCore::SetUpdate(UpdateType type, bool independent) {
    if (RefuseWhenNested("SetUpdate")) return;
    m_UpdateType = type;
    m_Independent = independent;
}

void TweenCore::SetAutoKill(bool autoKill) {
    if (RefuseWhenNested("SetAutoKill")) return;
    m_AutoKill = autoKill;
}

void TweenCore::SetTarget(const void* identity, std::weak_ptr<const void> lifetime) {
    m_TargetIdentity = identity;
    // A later SetLink replaces the lifetime but leaves the identity, so the tween can still be
    // found by its target.
    SetLink(std::move(lifetime));
}

void TweenCore::SetLink(std::weak_ptr<const void> lifetime) {
    m_Lifetime = std::move(lifetime);
    // An empty weak_ptr counts as expired, so without this flag a tween that was never linked
    // would be killed at once.
    m_Linked = true;
}

void TweenCore::Pause() {
    if (!RefuseWhenNested("Pause")) m_Playing = false;
}

void TweenCore::Play() {
    if (!RefuseWhenNested("Play")) m_Playing = true;
}

void TweenCore::TogglePause() {
    if (!RefuseWhenNested("TogglePause")) m_Playing = !m_Playing;
}

void TweenCore::Restart(bool includeDelay) {
    if (m_Killed || RefuseWhenNested("Restart") || KillIfTargetGone()) return;
    // Rendered directly, not through MoveTo, so no callbacks fire. m_Started stays set, and the
    // start values captured the first time are used again.
    if (m_Started) Render(m_Elapsed, 0.0, MoveMode::Rewind);
    m_Elapsed = 0.0;
    m_Complete = false;
    m_Playing = true;
    m_DelayDone = !includeDelay;
    if (includeDelay) m_ElapsedDelay = 0.0;
}

void TweenCore::Goto(double elapsed, bool andPlay) {
    if (m_Killed || RefuseWhenNested("Goto") || KillIfTargetGone()) return;
    m_DelayDone = true;
    MoveTo(elapsed, MoveMode::Jump);
    // Set last, so it overrides a pause made by a callback. If MoveTo killed the tween, IsPlaying
    // still answers false.
    m_Playing = andPlay;
}

void TweenCore::Complete() {
    if (m_Killed || RefuseWhenNested("Complete") || m_Loops == -1 || KillIfTargetGone()) return;
    m_DelayDone = true;
    MoveTo(TotalDuration(), MoveMode::Jump);
}

void TweenCore::Kill(bool complete) {
    if (m_Killed || RefuseWhenNested("Kill")) return;
    if (complete) Complete();
    // Completing may already have killed the tween through auto-kill; the check keeps OnKill from
    // firing twice.
    if (!m_Killed) KillNow();
}

double TweenCore::Elapsed(bool includeLoops) const {
    return includeLoops ? m_Elapsed : Split(m_Elapsed).position;
}

double TweenCore::Duration(bool includeLoops) const {
    return includeLoops ? TotalDuration() : m_LoopDuration;
}

int TweenCore::CompletedLoops() const {
    // Answered first because a finished tween of no duration has no length to divide by.
    if (m_Complete) return m_Loops;
    if (m_LoopDuration <= 0.0) return 0;
    const double loops = std::floor((m_Elapsed + kTimeTolerance) / m_LoopDuration);
    // An endless tween can outgrow an int, so the count is capped before the cast.
    return static_cast<int>(std::min(loops, static_cast<double>(std::numeric_limits<int>::max())));
}

double TweenCore::TotalDuration() const {
    // Infinity keeps an endless tween from completing at a finite elapsed time.
    return m_Loops == -1 ? std::numeric_limits<double>::infinity() : m_LoopDuration * m_Loops;
}

double TweenCore::Span() const {
    return m_Delay + TotalDuration();
}

TweenCore::LoopPosition TweenCore::Split(double elapsed) const {
    // The very end belongs to the last pass: two passes of 1 s at 2.0 give pass 1 at position 1,
    // not pass 2 at 0.
    if (m_Loops != -1 && elapsed >= TotalDuration()) return {m_Loops - 1, m_LoopDuration};
    if (m_LoopDuration <= 0.0) return {0, 0.0};
    const double loop = std::floor((elapsed + kTimeTolerance) / m_LoopDuration);
    // The tolerance can round up to a pass that begins a hair later than `elapsed`; the clamp
    // turns the tiny negative position into 0.
    const double position = std::clamp(elapsed - loop * m_LoopDuration, 0.0, m_LoopDuration);
    return {static_cast<std::int64_t>(loop), position};
}

void TweenCore::Advance(double seconds) {
    // The play state is not looked at here, so the caller has to decide whether the tween should
    // advance.
    if (!m_DelayDone) {
        m_ElapsedDelay += seconds;
        if (m_ElapsedDelay + kTimeTolerance < m_Delay) return;
        // Time beyond the delay goes to the tween: with a delay of 1 s and 0.9 s waited, a frame
        // of 0.3 s moves it 0.2 s.
        seconds = std::max(0.0, m_ElapsedDelay - m_Delay);
        m_ElapsedDelay = m_Delay;
        m_DelayDone = true;
    }
    MoveTo(m_Elapsed + seconds, MoveMode::Update);
}

bool TweenCore::KillIfTargetGone() {
    if (m_Killed || !TargetGone()) return false;
    KillNow();
    return true;
}

bool TweenCore::JoinSequence() {
    const char* refusal = m_Killed    ? "a killed tween"
                          : m_Nested  ? "a tween already inside a sequence"
                          : m_Started ? "a tween that has started"
                                      : nullptr;
    if (refusal != nullptr) {
        m_Log.Warning(std::string("Tweens: ") + refusal + " cannot be placed in a sequence");
        return false;
    }
    if (m_Loops == -1) {
        m_Log.Warning("Tweens: a tween inside a sequence cannot loop for ever; it plays one pass");
        m_Loops = 1;
    }
    m_Nested = true;
    // A finished tween has to stay alive, since its sequence may loop or run backwards over it.
    m_AutoKill = false;
    return true;
}

void TweenCore::SeekNested(double localTime, MoveMode mode) {
    // A lost target ends only this tween; the sequence plays on with the others.
    if (m_Killed || KillIfTargetGone()) return;
    double elapsed = localTime - m_Delay;
    if (elapsed < 0.0) {
        if (!m_Started) return;  // still waiting for its delay: its target is not touched yet
        // Moving back into the delay holds a started tween at its start: a local time of 0.2 with
        // a delay of 0.5 gives -0.3, taken as 0.
        elapsed = 0.0;
    }
    MoveTo(elapsed, mode);
}

void TweenCore::EndWithSequence() {
    if (!m_Killed) KillNow();
}

bool TweenCore::EnsureStarted() {
    if (m_Started) return true;
    // Checked at the start because a sequence's length can still grow after SetLoops.
    if (m_Loops == -1 && m_LoopDuration <= 0.0) {
        m_Log.Warning("Tweens: a tween of no duration cannot loop for ever; it plays one pass");
        m_Loops = 1;
    }
    Startup();
    // Set before the callback, so a Goto or Restart from OnStart does not run Startup again.
    m_Started = true;
    Fire(m_OnStart);
    return !m_Killed;
}

void TweenCore::MoveTo(double elapsed, MoveMode mode) {
    if (!EnsureStarted()) return;
    const double total = TotalDuration();
    elapsed = std::max(0.0, elapsed);
    // Snapping to the exact total makes the completion test below succeed despite rounding in
    // summed frame times.
    if (elapsed + kTimeTolerance >= total) elapsed = total;

    const double previous = m_Elapsed;
    // Counted before m_Elapsed and m_Complete change, as CompletedLoops reads both.
    const int loopsBefore = CompletedLoops();
    const bool wasComplete = m_Complete;
    m_Elapsed = elapsed;
    m_Complete = elapsed >= total;

    Render(previous, elapsed, mode);
    if (m_Killed || mode == MoveMode::Rewind) return;
    Fire(m_OnUpdate);
    if (mode == MoveMode::Update) {
        // Fires once for each pass finished: with passes of 1 s, a frame from 0.5 to 2.5 fires
        // twice. The count is read again each time, so a callback that restarts the tween ends the
        // loop.
        for (int step = loopsBefore; step < CompletedLoops() && !m_Killed; ++step)
            Fire(m_OnStepComplete);
    }
    // Staying at the end does not fire OnComplete again; moving back clears m_Complete and allows
    // it once more.
    if (m_Killed || !m_Complete || wasComplete) return;
    Fire(m_OnComplete);
    if (!m_Killed && m_AutoKill && !m_Nested) KillNow();
}

void TweenCore::KillNow() {
    // Set before OnKill runs, so a Kill made from that callback returns at once.
    m_Killed = true;
    m_Playing = false;
    Fire(m_OnKill);
    OnKilled();
}

}  // namespace engine::detail
