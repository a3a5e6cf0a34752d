/*
 * Stores tweens and callbacks as items with a start and an end within one pass, and plays them by
 * sweeping a time range over the list. The placing methods fill the list and lengthen the pass,
 * and they work only until the sequence starts or is nested. Startup then sorts the items, which
 * Sweep relies on. Render cuts a move into passes and hands each stretch to Sweep, which seeks the
 * tweens and fires the callbacks.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Logger.h"

namespace engine::detail {

bool SequenceCore::RefuseChange(std::string_view action) const {
    // A parent sequence measured this one when it was placed, so a later change of length would
    // leave the parent's item with the wrong end.
    if (!HasStarted() && !IsNested()) return false;
    log().Warning("Tweens: " + std::string(action) + " is ignored " +
                  (IsNested() ? "for a sequence inside another sequence" : "once a sequence has started"));
    return true;
}

bool SequenceCore::RefuseTime(double seconds, std::string_view action) const {
    if (std::isfinite(seconds) && seconds >= 0.0) return false;
    log().Warning("Tweens: " + std::string(action) + " at " + std::to_string(seconds) +
                  " s is ignored; a sequence's times are seconds from its start");
    return true;
}

void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween, std::string_view action) {
    if (RefuseChange(action) || RefuseTime(at, action)) return;
    if (tween == nullptr || tween.get() == this) {
        log().Warning("Tweens: " + std::string(action) +
                      " needs an active tween other than the sequence itself");
        return;
    }
    // Joining comes before measuring, because it cuts an endless tween to one pass and so keeps
    // Span finite. It also marks the tween as nested, so the other checks have to pass first.
    if (!tween->JoinSequence()) return;
    const double end = at + tween->Span();
    m_Items.push_back({at, end, tween, {}});
    m_LastPlacement = at;
    // An item inside the timeline leaves its length alone: with 3 s placed, a 1 s tween at 1 keeps
    // 3 s, while one at 2.5 makes it 3.5 s.
    SetLoopDuration(std::max(LoopDuration(), end));
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (RefuseChange("Prepend")) return;
    if (tween == nullptr || tween.get() == this) {
        log().Warning("Tweens: Prepend needs an active tween other than the sequence itself");
        return;
    }
    if (!tween->JoinSequence()) return;
    const double span = tween->Span();
    // Existing items move before the new one is inserted, or it would be shifted along with them.
    Shift(span);
    m_Items.insert(m_Items.begin(), Item{0.0, span, tween, {}});
    m_LastPlacement = 0.0;
}

void SequenceCore::AppendInterval(double seconds) {
    if (RefuseChange("AppendInterval") || RefuseTime(seconds, "AppendInterval")) return;
    // Taken before the length grows, so a Join after this starts together with the interval, not
    // after it.
    m_LastPlacement = LoopDuration();
    SetLoopDuration(LoopDuration() + seconds);
}

void SequenceCore::PrependInterval(double seconds) {
    if (RefuseChange("PrependInterval") || RefuseTime(seconds, "PrependInterval")) return;
    Shift(seconds);
    m_LastPlacement = 0.0;
}

void SequenceCore::InsertCallback(double at, TweenCallback callback) {
    if (RefuseChange("InsertCallback") || RefuseTime(at, "InsertCallback") || !callback) return;
    m_Items.push_back({at, at, nullptr, std::move(callback)});
    m_LastPlacement = at;
    SetLoopDuration(std::max(LoopDuration(), at));
}

void SequenceCore::PrependCallback(TweenCallback callback) {
    if (RefuseChange("PrependCallback") || !callback) return;
    // Nothing is shifted for an item of no length. At the front of the list it fires before others
    // that start at 0.
    m_Items.insert(m_Items.begin(), Item{0.0, 0.0, nullptr, std::move(callback)});
    m_LastPlacement = 0.0;
}

void SequenceCore::Shift(double seconds) {
    for (Item& item : m_Items) {
        item.start += seconds;
        item.end += seconds;
    }
    SetLoopDuration(LoopDuration() + seconds);
}

void SequenceCore::Startup() {
    // Stability keeps items with equal start times in list order, which decides which callback
    // fires first.
    std::stable_sort(m_Items.begin(), m_Items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

double SequenceCore::TimelineAt(std::int64_t loop, double position) const {
    // In a mirrored pass of 3 s, position 1 is the timeline's point 2.
    return IsMirrored(loop) ? LoopDuration() - position : position;
}

void SequenceCore::Render(double from, double to, MoveMode mode) {
    const LoopPosition begin = Split(from);
    const LoopPosition end = Split(to);
    if (mode == MoveMode::Update && to >= from) {
        // A frame plays every pass it crosses, so each pass's callbacks fire in turn.
        for (std::int64_t loop = begin.loop; loop <= end.loop && !IsKilled(); ++loop) {
            const bool first = loop == begin.loop;
            // A restarting pass first takes its tweens silently back to their starts and lets
            // callbacks at 0 fire again. A yoyo pass turns round where it is, so a callback at the
            // turning point does not fire twice.
            if (!first && GetLoopType() != LoopType::Yoyo) {
                Sweep(LoopDuration(), 0.0, false, MoveMode::Rewind);
                m_AtPassStart = true;
            }
            // With restarting passes of 2 s, a move from 1.5 to 4.5 sweeps 1.5 to 2, then 0 to 2,
            // then 0 to 0.5.
            const double passFrom = first ? begin.position : 0.0;
            const double passTo = loop == end.loop ? end.position : LoopDuration();
            Sweep(TimelineAt(loop, passFrom), TimelineAt(loop, passTo), m_AtPassStart, mode);
            m_AtPassStart = false;
        }
        return;
    }
    // Jumps and rewinds come here, and so does a frame's move backwards, as when a mirrored parent
    // sequence runs this one in reverse.
    const double start = TimelineAt(begin.loop, begin.position);
    const double target = TimelineAt(end.loop, end.position);
    if (begin.loop == end.loop) {
        Sweep(start, target, m_AtPassStart, mode);
    } else {
        // Across passes, straight back to the start and on to the target, without callbacks.
        const MoveMode silent = mode == MoveMode::Update ? MoveMode::Jump : mode;
        Sweep(start, 0.0, false, silent);
        Sweep(0.0, target, true, silent);
    }
    // Back at the very start, callbacks at 0 may fire again on the next move forwards.
    m_AtPassStart = to == 0.0;
}

void SequenceCore::Sweep(double from, double to, bool includeFrom, MoveMode mode) {
    const bool fireCallbacks = mode == MoveMode::Update;
    if (to >= from) {
        for (std::size_t i = 0; i < m_Items.size() && !IsKilled(); ++i) {
            Item& item = m_Items[i];
            // Items are sorted by start, so none of the later ones has begun either.
            if (item.start > to) break;
            // An item that ended exactly at `from` was handled by the previous sweep: a callback
            // at 1 fires in the sweep from 0.5 to 1, not in the one from 1 to 1.5.
            const bool alreadyPassed = includeFrom ? item.end < from : item.end <= from;
            if (alreadyPassed) continue;
            if (item.tween) {
                // Capping at the item's end lets a tween that finishes within a long frame land on
                // its final value.
                item.tween->SeekNested(std::min(to, item.end) - item.start, mode);
            } else if (fireCallbacks) {
                item.callback();
            }
        }
        return;
    }
    // Backwards, latest first, so what started earlier has the last word as it had going forwards.
    for (std::size_t i = m_Items.size(); i-- > 0 && !IsKilled();) {
        Item& item = m_Items[i];
        // Skips items that had not begun at `from` and those that lie wholly before `to`.
        if (item.start >= from || item.end < to) continue;
        if (item.tween) {
            item.tween->SeekNested(std::max(to, item.start) - item.start, mode);
        } else if (fireCallbacks) {
            item.callback();
        }
    }
}

void SequenceCore::OnKilled() {
    for (Item& item : m_Items) {
        // EndWithSequence is used because Kill is refused for a nested tween.
        if (item.tween) item.tween->EndWithSequence();
    }
}

}  // namespace engine::detail
