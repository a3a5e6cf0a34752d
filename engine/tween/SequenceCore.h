#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of tweens, intervals and callbacks. Each placed tween plays when the sequence's time reaches it
// (reading its start value only then) and is driven by the sequence from there on; callbacks fire as the time
// passes them, forwards or backwards. Everything is placed before the sequence starts.
class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(Logger& log) : TweenCore(log, 0.0) {}

    void Append(const std::shared_ptr<TweenCore>& tween) { Place(LoopDuration(), tween, "Append"); }
    // At the time of the last tween, interval or callback placed.
    void Join(const std::shared_ptr<TweenCore>& tween) { Place(m_LastPlacement, tween, "Join"); }
    void Insert(double at, const std::shared_ptr<TweenCore>& tween) { Place(at, tween, "Insert"); }
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(TweenCallback callback) { InsertCallback(LoopDuration(), std::move(callback)); }
    void InsertCallback(double at, TweenCallback callback);
    void PrependCallback(TweenCallback callback);

private:
    struct Item {
        double start;
        double end;
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        TweenCallback callback;
    };

    void Startup() override;
    void Render(double from, double to, MoveMode mode) override;
    bool SupportsIncrementalLoops() const override { return false; }
    void OnKilled() override;

    bool RefuseChange(std::string_view action) const;
    bool RefuseTime(double seconds, std::string_view action) const;
    void Place(double at, const std::shared_ptr<TweenCore>& tween, std::string_view action);
    void Shift(double seconds);
    // The point of the timeline at `position` of pass `loop` (a yoyo pass runs the timeline backwards).
    double TimelineAt(std::int64_t loop, double position) const;
    // Moves the timeline from `from` to `to`. Callbacks fire only for a frame's move; one at exactly `from`
    // fires too when `includeFrom` (the start of a pass).
    void Sweep(double from, double to, bool includeFrom, MoveMode mode);

    std::vector<Item> m_Items;  // in time order once started; ties keep the order of placing
    double m_LastPlacement = 0.0;
    bool m_AtPassStart = true;  // nothing of the current pass has played yet
};

}  // namespace engine::detail
