#pragma once

#include <utility>

#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

// Hands a report from the ad client's worker thread to the main thread, for a component that may be gone by
// then: the action runs in a later frame only if the component still lives. Any thread.
template <class T, class Action>
void PostToMainThread(engine::MainThreadDispatcher& dispatcher, const engine::Ref<T>& target, Action action,
                      double delaySeconds = 0.0) {
    dispatcher.Enqueue(
        [target, action = std::move(action)]() mutable {
            if (T* live = target.Get()) action(*live);
        },
        delaySeconds);
}

}  // namespace VelmoraSDKSlim
