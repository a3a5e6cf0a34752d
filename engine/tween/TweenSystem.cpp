/*
 * Holds the running tweens and moves them forward on each update of their type. New tweens wait in
 * `m_NewTweens` until `Update` adopts them into `m_Tweens`, the list it walks, so callbacks can
 * make tweens while it runs. Killed tweens and tweens placed in a sequence can stay in the lists
 * until an update drops them, so kills, lookups and counts skip them.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "engine/log/Logger.h"
#include "engine/time/Time.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

TweenSystem::TweenSystem(const Time& time, Logger& log) : m_Time(time), m_Log(log) {}

TweenSystem::~TweenSystem() = default;

TweenHandle TweenSystem::Add(CorePointer tween) {
    // Made before the move below, which leaves `tween` empty. The handle keeps only a weak
    // reference, so it is the list that holds the core.
    TweenHandle handle(tween);
    m_NewTweens.push_back(std::move(tween));
    return handle;
}

TweenHandle TweenSystem::Rotate(std::function<glm::quat()> getter,
                                std::function<void(const glm::quat&)> setter, const glm::vec3& endAngles,
                                double duration, RotateMode mode) {
    return Add(std::make_shared<detail::RotationTweener>(m_Log, std::move(getter), std::move(setter),
                                                         endAngles, duration, mode));
}

SequenceHandle TweenSystem::Sequence() {
    auto sequence = std::make_shared<detail::SequenceCore>(m_Log);
    SequenceHandle handle(sequence);
    m_NewTweens.push_back(std::move(sequence));
    return handle;
}

TweenHandle TweenSystem::DelayedCall(double delaySeconds, std::function<void()> callback,
                                     bool ignoreTimeScale) {
    SequenceHandle call = Sequence();
    // The callback sits where the interval ends, so a delay of 2 fires it 2 seconds in, in real or
    // scaled time by the flag.
    call.AppendInterval(delaySeconds).AppendCallback(std::move(callback)).SetUpdate(ignoreTimeScale);
    return call;
}

void TweenSystem::Update(UpdateType type) {
    if (m_Updating) {
        m_Log.Warning("Tweens: an update from inside a tween callback is ignored");
        return;
    }
    m_Updating = true;
    AdoptNewTweens();

    double scaled = m_Time.deltaTime();
    double unscaled = m_Time.unscaledDeltaTime();
    if (type == UpdateType::Fixed) {
        // Fixed steps follow scaled time; a step stands for step / scale seconds of real time.
        scaled = m_Time.fixedDeltaTime();
        // With a step of 0.02 and a scale of 0.5, `unscaled` is 0.04; a scale of zero gives 0
        // rather than a division by zero.
        unscaled = m_Time.timeScale() > 0.0 ? scaled / m_Time.timeScale() : 0.0;
    }
    for (const CorePointer& pointer : m_Tweens) {
        detail::TweenCore& tween = *pointer;
        if (tween.IsKilled() || tween.IsNested() || tween.GetUpdateType() != type) continue;
        // The target check comes first, so a paused tween dies with its target too.
        if (tween.KillIfTargetGone() || !tween.IsPlaying()) continue;
        tween.Advance(tween.IsIndependentUpdate() ? unscaled : scaled);
    }

    std::erase_if(m_Tweens, [](const CorePointer& tween) { return tween->IsKilled() || tween->IsNested(); });
    m_Updating = false;
    // Tweens made by callbacks during the loop join here, but first advance in a later update.
    AdoptNewTweens();
}

void TweenSystem::AdoptNewTweens() {
    if (m_NewTweens.empty()) return;
    for (CorePointer& tween : m_NewTweens) {
        if (!tween->IsKilled() && !tween->IsNested()) m_Tweens.push_back(std::move(tween));
    }
    m_NewTweens.clear();
}

template <class Match>
int TweenSystem::KillMatching(const Match& match, bool complete) {
    int killed = 0;
    // By index and by copy, over the tweens there were when it began: a kill callback may make new tweens,
    // which grows the list of new ones, and those are left to play.
    for (std::vector<CorePointer>* list : {&m_Tweens, &m_NewTweens}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            const CorePointer tween = (*list)[i];
            if (tween->IsKilled() || tween->IsNested() || !match(*tween)) continue;
            // The entry stays in its list until an update drops it, so a kill from a tween
            // callback does not disturb the loop in `Update`.
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenSystem::Kill(TweenId id, bool complete) {
    // Two unset ids compare equal, so without this check an unset id, such as one made from a null
    // pointer, would kill every tween that has none.
    if (!id.IsSet()) return 0;
    return KillMatching([&](const detail::TweenCore& tween) { return tween.Id() == id; }, complete);
}

int TweenSystem::KillTarget(const Object& target, bool complete) {
    return KillMatching([&](const detail::TweenCore& tween) { return tween.Target() == &target; }, complete);
}

int TweenSystem::KillAll(bool complete, std::span<const TweenId> except) {
    return KillMatching(
        [&](const detail::TweenCore& tween) {
            // A tween with no id is killed even if `except` holds an unset id, which would
            // otherwise match it.
            return !tween.Id().IsSet() || std::find(except.begin(), except.end(), tween.Id()) == except.end();
        },
        complete);
}

bool TweenSystem::IsTweening(TweenId id, bool alsoPlaying) const {
    if (!id.IsSet()) return false;
    const auto matches = [&](const CorePointer& tween) {
        return !tween->IsKilled() && !tween->IsNested() && tween->Id() == id &&
               (!alsoPlaying || tween->IsPlaying());
    };
    // Both lists are searched, so a tween is found even before its first update.
    return std::any_of(m_Tweens.begin(), m_Tweens.end(), matches) ||
           std::any_of(m_NewTweens.begin(), m_NewTweens.end(), matches);
}

int TweenSystem::ActiveCount() const {
    const auto live = [](const CorePointer& tween) { return !tween->IsKilled() && !tween->IsNested(); };
    return static_cast<int>(std::count_if(m_Tweens.begin(), m_Tweens.end(), live) +
                            std::count_if(m_NewTweens.begin(), m_NewTweens.end(), live));
}

}  // namespace engine
