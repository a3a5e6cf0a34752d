#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything that lives in a scene (game objects and components). It carries the lifetime token that
// `Ref<T>` watches, so a reference reads as empty once its target is destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t InstanceId() const { return m_InstanceId; }
    std::weak_ptr<const void> LifetimeToken() const { return m_Lifetime; }

protected:
    // From here on every Ref to this object reads as empty, even before the memory goes.
    void EndLifetime() { m_Lifetime.reset(); }

private:
    std::shared_ptr<const void> m_Lifetime;
    std::uint64_t m_InstanceId;
};

}  // namespace engine
