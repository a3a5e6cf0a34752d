#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Engine objects hand out a weak token that expires when they are destroyed, so a handler bound to an
// object that died without unsubscribing is skipped instead of being called on freed memory.
template <class T>
concept HasLifetimeToken = requires(const T& object) {
    { object.LifetimeToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};

// A member function bound to an object. Two bindings of the same object and member are equal, which is
// what lets `event -= Bind(this, &T::OnX)` find the subscription `event += Bind(this, &T::OnX)` made.
template <class Method>
concept MemberFunctionPointer = std::is_member_function_pointer_v<Method>;

template <class T, MemberFunctionPointer Method>
class MemberBinding {
public:
    MemberBinding(T* object, Method method) : m_Object(object), m_Method(method) {
        // An object whose token is already empty has ended its lifetime, so its handler is never called.
        if constexpr (HasLifetimeToken<T>) {
            if (object != nullptr) m_Lifetime = object->LifetimeToken();
            m_TracksLifetime = true;
        }
    }

    template <class... CallArgs>
    requires std::invocable<Method, T*, CallArgs...>
    void operator()(CallArgs&&... args) const {
        std::invoke(m_Method, m_Object, std::forward<CallArgs>(args)...);
    }

    // True once the bound object is known to be destroyed; always false for objects without a token.
    bool IsExpired() const { return m_Object == nullptr || (m_TracksLifetime && m_Lifetime.expired()); }

    friend bool operator==(const MemberBinding& a, const MemberBinding& b) {
        return a.m_Object == b.m_Object && a.m_Method == b.m_Method;
    }

private:
    T* m_Object;
    Method m_Method;
    std::weak_ptr<const void> m_Lifetime;
    bool m_TracksLifetime = false;
};

template <class T, MemberFunctionPointer Method>
MemberBinding<T, Method> Bind(T* object, Method method) {
    return MemberBinding<T, Method>(object, method);
}

// Identifies one subscription made with Event::Add. Tokens are unique across all events, so a token
// handed to the wrong event removes nothing.
struct EventToken {
    std::uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    friend bool operator==(const EventToken&, const EventToken&) = default;
};

namespace detail {

inline EventToken NextEventToken() {
    static std::atomic<std::uint64_t> lastId{0};
    return EventToken{lastId.fetch_add(1, std::memory_order_relaxed) + 1};
}

template <class T>
struct IsMemberBinding : std::false_type {};
template <class T, MemberFunctionPointer Method>
struct IsMemberBinding<MemberBinding<T, Method>> : std::true_type {};

template <class Handler, class... Args>
concept EventHandler = std::invocable < std::decay_t<Handler>
&, Args... > ;

// Arguments are handed to every handler in turn, so values travel by const reference and are never
// moved out by the first handler.
template <class T>
using EventParam = std::conditional_t<std::is_reference_v<T>, T, const T&>;

}  // namespace detail

// A multicast event: components subscribe handlers and the owner raises it. Main thread only.
//
// A raise calls the handlers subscribed when it began, in subscription order. A handler added during a
// raise waits for the next one; a handler removed during a raise is not called by it, even if its turn
// has not come yet, so a component that unsubscribes while disabling is never called afterwards.
template <class... Args>
class Event {
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "an event hands its arguments to many handlers, so it cannot take rvalue references");

public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <detail::EventHandler<detail::EventParam<Args>...> Handler>
    EventToken Add(Handler&& handler) {
        const EventToken token = detail::NextEventToken();
        m_Subscriptions.push_back(std::make_unique<HandlerSubscription<std::decay_t<Handler>>>(
            std::forward<Handler>(handler), token));
        return token;
    }

    // Removes the subscription the token names; returns false if it is already gone.
    bool Remove(EventToken token) {
        for (auto& subscription : m_Subscriptions) {
            if (!subscription->removed && subscription->token == token) {
                MarkRemoved(*subscription);
                return true;
            }
        }
        return false;
    }

    template <class T, class Method>
    Event& operator+=(const MemberBinding<T, Method>& binding) {
        Add(binding);
        return *this;
    }

    // Removes the most recent matching subscription, so a handler added twice needs two removals.
    template <class T, class Method>
    Event& operator-=(const MemberBinding<T, Method>& binding) {
        using Subscription = HandlerSubscription<MemberBinding<T, Method>>;
        for (auto it = m_Subscriptions.rbegin(); it != m_Subscriptions.rend(); ++it) {
            const auto* bound = dynamic_cast<const Subscription*>(it->get());
            if (bound != nullptr && !bound->removed && bound->handler == binding) {
                MarkRemoved(**it);
                break;
            }
        }
        return *this;
    }

    void Raise(detail::EventParam<Args>... args) {
        RaiseScope scope(*this);
        // Handlers appended during the raise sit past this count; removed ones are skipped by flag.
        const std::size_t count = m_Subscriptions.size();
        for (std::size_t i = 0; i < count; ++i) {
            SubscriptionBase& subscription = *m_Subscriptions[i];
            if (subscription.removed) continue;
            if (subscription.IsExpired()) {
                MarkRemoved(subscription);
                continue;
            }
            subscription.Invoke(args...);
        }
    }

    void operator()(detail::EventParam<Args>... args) { Raise(args...); }

    // Subscriptions still in place whose object, if tracked, is alive.
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(
            m_Subscriptions.begin(), m_Subscriptions.end(),
            [](const auto& subscription) { return !subscription->removed && !subscription->IsExpired(); }));
    }

    void Clear() {
        for (auto& subscription : m_Subscriptions)
            subscription->removed = true;
        if (m_RaiseDepth == 0) EraseRemoved();
    }

private:
    struct SubscriptionBase {
        explicit SubscriptionBase(EventToken subscriptionToken) : token(subscriptionToken) {}
        virtual ~SubscriptionBase() = default;
        virtual void Invoke(detail::EventParam<Args>... args) = 0;
        virtual bool IsExpired() const = 0;

        EventToken token;
        bool removed = false;
    };

    template <class Handler>
    struct HandlerSubscription final : SubscriptionBase {
        template <class H>
        HandlerSubscription(H&& h, EventToken subscriptionToken)
            : SubscriptionBase(subscriptionToken), handler(std::forward<H>(h)) {}

        void Invoke(detail::EventParam<Args>... args) override { handler(args...); }

        bool IsExpired() const override {
            if constexpr (detail::IsMemberBinding<Handler>::value) {
                return handler.IsExpired();
            } else {
                return false;
            }
        }

        Handler handler;
    };

    // Subscriptions are only erased when no raise is walking the list, so indices stay valid mid-raise.
    class RaiseScope {
    public:
        explicit RaiseScope(Event& event) : m_Event(event) { ++m_Event.m_RaiseDepth; }
        ~RaiseScope() {
            if (--m_Event.m_RaiseDepth == 0) m_Event.EraseRemoved();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        Event& m_Event;
    };

    void MarkRemoved(SubscriptionBase& subscription) {
        subscription.removed = true;
        if (m_RaiseDepth == 0) EraseRemoved();
    }

    void EraseRemoved() {
        std::erase_if(m_Subscriptions, [](const auto& subscription) { return subscription->removed; });
    }

    std::vector<std::unique_ptr<SubscriptionBase>> m_Subscriptions;
    int m_RaiseDepth = 0;
};

}  // namespace engine
