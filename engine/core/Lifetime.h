#pragma once

#include <memory>

namespace engine {

// Lets whoever keeps something made from an object, such as the GPU copy of a texture, tell whether that
// object still lives; its address cannot, since a new object may be made where a destroyed one was. The
// object owns a Lifetime and hands out watches on it. A copy, or an object made by moving another, is a new
// object and gets a lifetime of its own; assigning to an object keeps its lifetime, as it stays the object it
// was. (Scene objects carry theirs in `Object`, which can end it before the memory goes.)
class Lifetime {
public:
    // Expires when the owner is destroyed; a default-made watch has expired already.
    using Watch = std::weak_ptr<const void>;

    Lifetime() : m_Alive(std::make_shared<const bool>(true)) {}
    Lifetime(const Lifetime& /*other*/) : Lifetime() {}
    Lifetime& operator=(const Lifetime& /*other*/) { return *this; }
    ~Lifetime() = default;

    Watch watch() const { return m_Alive; }

private:
    std::shared_ptr<const void> m_Alive;
};

}  // namespace engine
