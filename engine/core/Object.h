#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace engine {

// Base of everything that lives in a scene (game objects and components). It carries the lifetime token that
// `Ref<T>` watches, so a reference reads as empty once its target is destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Scene objects and components are made in the objects' pool, side by side in the order they are made.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    // Over-aligned classes, and construction in place, keep the global forms.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(memory, size, alignment);
    }
    static void* operator new(std::size_t /*size*/, void* where) noexcept { return where; }
    static void operator delete(void* /*memory*/, void* /*where*/) noexcept {}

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
