/*
 * Keeps delayed calls in one list and fires those that are due. Cancelling only marks an entry,
 * and Run removes marked entries once its pass is over, so the indices it gathered stay valid
 * while fired calls schedule or cancel others. Owners are held as plain pointers, so an owner's
 * calls must be cancelled before it is destroyed.
 */
#include "engine/invoke/DelayedCallScheduler.h"

#include <algorithm>

namespace engine {

void DelayedCallScheduler::Schedule(Component& owner, MethodKey key, MemberCaller caller, double due,
                                    std::optional<double> repeatRate) {
    m_Calls.push_back(Call{&owner, key, caller, due, repeatRate, m_NextOrder++});
}

void DelayedCallScheduler::Cancel(const Component& owner, const MethodKey& key) {
    for (Call& call : m_Calls) {
        if (call.owner == &owner && call.key == key) call.cancelled = true;
    }
}

void DelayedCallScheduler::CancelAll(const Component& owner) {
    for (Call& call : m_Calls) {
        if (call.owner == &owner) call.cancelled = true;
    }
}

bool DelayedCallScheduler::IsScheduled(const Component& owner, const MethodKey& key) const {
    return std::any_of(m_Calls.begin(), m_Calls.end(), [&](const Call& call) {
        return !call.cancelled && call.owner == &owner && call.key == key;
    });
}

bool DelayedCallScheduler::IsAnyScheduled(const Component& owner) const {
    return std::any_of(m_Calls.begin(), m_Calls.end(),
                       [&](const Call& call) { return !call.cancelled && call.owner == &owner; });
}

void DelayedCallScheduler::Run(double now) {
    m_Due.clear();
    for (std::size_t i = 0; i < m_Calls.size(); ++i) {
        // The due calls are picked before any is fired, so one scheduled during this pass waits
        // for the next, even with no delay.
        if (!m_Calls[i].cancelled && m_Calls[i].due <= now) m_Due.push_back(i);
    }
    std::sort(m_Due.begin(), m_Due.end(), [this](std::size_t a, std::size_t b) {
        if (m_Calls[a].due != m_Calls[b].due) return m_Calls[a].due < m_Calls[b].due;
        return m_Calls[a].order < m_Calls[b].order;
    });
    for (std::size_t index : m_Due) {
        Call& call = m_Calls[index];
        if (call.cancelled) continue;  // cancelled by a call fired earlier in this pass
        if (call.repeatRate) {
            // The rate is added to the due time and not to now, so late frames cause no drift. Due
            // at 1.0 with rate 0.5, a pass at 2.2 fires once and sets 1.5; the following passes
            // catch up.
            call.due += *call.repeatRate;
        } else {
            // Marked before the call is made, so inside it IsScheduled no longer counts this entry
            // and the member can schedule itself anew.
            call.cancelled = true;
        }
        const MethodKey key = call.key;  // the entry may move when the call schedules another
        call.caller(*call.owner, key);
    }
    std::erase_if(m_Calls, [](const Call& call) { return call.cancelled; });
}

}  // namespace engine
