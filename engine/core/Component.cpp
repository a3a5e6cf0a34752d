/*
 * Forwards a component's timed sequences and delayed calls to the schedulers reached through its
 * world, mostly passing the component along as their owner. The world is found through the game
 * object and its scene, so a component must be attached before it makes these calls.
 */
#include "engine/core/Component.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/time/Time.h"

namespace engine {

static_assert(sizeof(Component) <= 64, "a component's own fields fill one cache line");

Component::~Component() = default;

World& Component::GetWorld() const {
    return m_GameObject->scene().world();
}

void Component::SetEnabled(bool enabled) {
    // A transform cannot be switched off, and setting the current value again sends the world no
    // notice.
    if (m_Enabled == enabled || dynamic_cast<const Transform*>(this) != nullptr) return;
    m_Enabled = enabled;
    GetWorld().OnEnabledChanged(*this);
}

CoroutineId Component::StartCoroutine(Coroutine sequence, std::string name) {
    // Until the enable callback has run, the sequence is dropped with a warning and the caller
    // gets id 0.
    if (!m_EnableCallbackActive) {
        GetWorld().log().Warning("Timed sequence '" + name +
                                 "' not started: " + DottedTypeName(typeid(*this)) + " on '" +
                                 m_GameObject->name() + "' is not active");
        return 0;
    }
    return GetWorld().Coroutines().Start(*this, std::move(sequence), std::move(name));
}

void Component::StopCoroutine(CoroutineId id) {
    // Unlike the overload by name, this passes no owner: the id alone picks the sequence.
    GetWorld().Coroutines().Stop(id);
}

void Component::StopCoroutine(std::string_view name) {
    GetWorld().Coroutines().StopNamed(*this, name);
}

void Component::StopAllCoroutines() {
    GetWorld().Coroutines().StopAll(*this);
}

bool Component::IsCoroutineRunning(std::string_view name) const {
    return GetWorld().Coroutines().IsRunningNamed(*this, name);
}

void Component::ScheduleCall(MethodKey key, MemberCaller caller, double delay, std::optional<double> repeat) {
    World& world = GetWorld();
    // The delay becomes a due time on the world's clock: at time 12.0, a delay of 1.5 is due at
    // 13.5. An empty `repeat` comes from Invoke, a single call.
    world.DelayedCalls().Schedule(*this, key, caller, world.time().time() + delay, repeat);
}

void Component::CancelCall(const MethodKey& key) {
    GetWorld().DelayedCalls().Cancel(*this, key);
}

void Component::CancelInvoke() {
    GetWorld().DelayedCalls().CancelAll(*this);
}

bool Component::IsCallScheduled(const MethodKey& key) const {
    return GetWorld().DelayedCalls().IsScheduled(*this, key);
}

bool Component::IsInvoking() const {
    return GetWorld().DelayedCalls().IsAnyScheduled(*this);
}

// InvokeRepeating returns after this report, so a rate of 0 or below schedules nothing.
void Component::ReportInvalidRepeatRate(double repeatRate) const {
    GetWorld().log().Error("InvokeRepeating on " + DottedTypeName(typeid(*this)) +
                           " needs a repeat rate above 0, got " + std::to_string(repeatRate));
}

}  // namespace engine
