/*
 * Numbers scene objects from 1 with an atomic counter and serves their memory from the shared slab
 * pool.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/SlabPool.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> s_NextInstanceId{1};
}

Object::Object() : m_Lifetime(std::make_shared<char>(0)), m_InstanceId(s_NextInstanceId.fetch_add(1)) {}

Object::~Object() = default;

void* Object::operator new(std::size_t size) {
    return SlabPool::Objects().Allocate(size);
}

// Through the virtual destructor, `size` is that of the most derived class.
void Object::operator delete(void* memory, std::size_t size) noexcept {
    SlabPool::Objects().Free(memory, size);
}

}  // namespace engine
