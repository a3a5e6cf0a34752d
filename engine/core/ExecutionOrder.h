#pragma once

namespace engine {

// A component class declares its creation and update order with `static constexpr int ExecutionOrder = ...;`
// (lower runs first). Classes without one run at 0; equal orders run in scene order.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; }) {
        return T::ExecutionOrder;
    } else {
        return 0;
    }
}

}  // namespace engine
