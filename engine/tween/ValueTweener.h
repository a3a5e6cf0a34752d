#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueMath.h"

namespace engine::detail {

// Tweens a value read through `getter` and written through `setter` to an end value. The start value is read
// when the tween starts (after its delay), so it begins from wherever the value is by then.
template <class T>
class ValueTweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTweener(Logger& log, Getter getter, Setter setter, const T& end, double duration)
        : TweenCore(log, duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end) {}

private:
    using Math = TweenValueMath<T>;

    void Startup() override {
        if (m_HasStart) return;  // a from-tween fixed its values when it was made one
        m_Start = m_Getter();
        if (IsRelative()) m_End = Math::Add(m_Start, m_End);
        m_Change = Math::Difference(m_Start, m_End);
        m_HasStart = true;
    }

    bool ApplyFrom(bool relative) override {
        const T current = m_Getter();
        m_Start = relative ? Math::Add(current, m_End) : m_End;
        m_End = current;
        m_Change = Math::Difference(m_Start, m_End);
        m_HasStart = true;
        m_Setter(m_Start);
        return true;
    }

    void Render(double /*from*/, double to, MoveMode /*mode*/) override {
        const LoopPosition at = Split(to);
        const double fraction = LoopDuration() > 0.0 ? at.position / LoopDuration() : 1.0;
        const double eased = EvaluateEase(GetEase(), IsMirrored(at.loop) ? 1.0 - fraction : fraction);
        if (GetLoopType() != LoopType::Incremental || at.loop == 0) {
            m_Setter(Math::Interpolate(m_Start, m_End, eased));
            return;
        }
        m_Setter(Math::Interpolate(Math::Advance(m_Start, m_Change, at.loop),
                                   Math::Advance(m_Start, m_Change, at.loop + 1), eased));
    }

    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
    T m_End;
    T m_Change{};
    bool m_HasStart = false;
};

}  // namespace engine::detail
