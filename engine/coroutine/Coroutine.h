#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

namespace wait {
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    double duration;
    bool realtime;
};
struct Until {
    std::function<bool()> ready;
};
struct Nested {
    std::coroutine_handle<> sequence;
};
}  // namespace wait

// A timed sequence: a C++20 coroutine that a component runs across frames. The body awaits `WaitForSeconds`,
// `WaitForSecondsRealtime`, `NextFrame`, `EndOfFrame`, `WaitUntil` or another sequence; the owning
// component's scheduler resumes it when the wait is over. It owns its coroutine frame until the scheduler
// takes it.
class Coroutine {
public:
    struct promise_type {
        using Wait =
            std::variant<wait::NextFrame, wait::EndOfFrame, wait::Seconds, wait::Until, wait::Nested>;

        Wait wait;
        std::exception_ptr exception;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    ~Coroutine() { Reset(); }

    // Hands the frame over; the caller destroys it.
    Handle Release() { return std::exchange(m_Handle, {}); }

    // `co_await Other();` runs the other sequence to its end, then continues.
    auto operator co_await() && {
        struct Awaiter {
            Coroutine nested;
            bool await_ready() const noexcept { return !nested.m_Handle; }
            void await_suspend(Handle waiting) { waiting.promise().wait = wait::Nested{nested.Release()}; }
            void await_resume() const noexcept {}
        };
        return Awaiter{std::move(*this)};
    }

private:
    explicit Coroutine(Handle handle) : m_Handle(handle) {}
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }

    Handle m_Handle;
};

namespace detail {
template <class WaitKind>
struct SetWait {
    WaitKind kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle waiting) { waiting.promise().wait = std::move(kind); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's sequence pass.
inline auto NextFrame() {
    return detail::SetWait<wait::NextFrame>{};
}
// Resumes at the end of the current frame, after rendering.
inline auto EndOfFrame() {
    return detail::SetWait<wait::EndOfFrame>{};
}
// Resumes once `seconds` of scaled game time have passed (it never resumes at time scale 0).
inline auto WaitForSeconds(double seconds) {
    return detail::SetWait<wait::Seconds>{{seconds, false}};
}
// Resumes once `seconds` of real time have passed, whatever the time scale.
inline auto WaitForSecondsRealtime(double seconds) {
    return detail::SetWait<wait::Seconds>{{seconds, true}};
}
// Waits with a predicate. GCC 12 builds a temporary aggregate inside a `co_await` expression wrongly when
// it has members that need destroying: each such member is destroyed once more than it was constructed.
// A lambda written in `co_await WaitUntil([state] { ... })` is such a temporary, so a captured shared_ptr
// is released twice and the state freed while its owners still use it. The predicate therefore has to be
// trivially copyable (capturing `this`, references or plain values); shared state goes in as an argument,
// which the compiler passes correctly, and the wait holds it.
namespace detail {
template <class Predicate>
constexpr void CheckWaitPredicate() {
    static_assert(std::is_trivially_copyable_v<Predicate>,
                  "WaitUntil's predicate may capture only `this`, references or plain values: pass shared "
                  "state as WaitUntil(state, predicate)");
}
}  // namespace detail

// Resumes in the first frame after this one in which `ready()` returns true.
template <class Predicate>
auto WaitUntil(Predicate ready) {
    detail::CheckWaitPredicate<Predicate>();
    static_assert(std::is_invocable_r_v<bool, Predicate&>, "WaitUntil's predicate answers ready()");
    return detail::SetWait<wait::Until>{{ready}};
}

// Resumes in the first frame after this one in which `ready(*state)` returns true; `state` stays alive
// until the wait is over.
template <class State, class Predicate>
auto WaitUntil(std::shared_ptr<State> state, Predicate ready) {
    detail::CheckWaitPredicate<Predicate>();
    static_assert(std::is_invocable_r_v<bool, Predicate&, State&>,
                  "WaitUntil's predicate answers ready(state)");
    return detail::SetWait<wait::Until>{{[state = std::move(state), ready] { return ready(*state); }}};
}

}  // namespace engine
