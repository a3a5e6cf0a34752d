// Must not compile: a wait's predicate that owns shared state is refused, since the compiler may release
// what a lambda written in the co_await expression captures twice.
#include <memory>

#include "engine/coroutine/Coroutine.h"

engine::Coroutine WaitOnOwnedState(std::shared_ptr<bool> arrived) {
    co_await engine::WaitUntil([arrived] { return *arrived; });
}
