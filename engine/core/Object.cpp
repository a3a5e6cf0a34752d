#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> s_NextInstanceId{1};
}

Object::Object() : m_Lifetime(std::make_shared<char>(0)), m_InstanceId(s_NextInstanceId.fetch_add(1)) {}

Object::~Object() = default;

}  // namespace engine
