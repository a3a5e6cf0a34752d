#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A set of layers as one bit per layer (layer 3 is bit 3), as queries take them.
struct LayerMask {
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr std::uint32_t Of(int layer) { return 1u << static_cast<unsigned>(layer); }
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }
};

// Which of the 32 layers collide with which. Symmetric; every pair collides until told otherwise.
class LayerCollisionMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerCollisionMatrix() { m_CollidesWith.fill(LayerMask::kEverything); }

    static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    // Both layers must be valid (0-31).
    void SetIgnore(int a, int b, bool ignore) {
        if (ignore) {
            m_CollidesWith[Index(a)] &= ~LayerMask::Of(b);
            m_CollidesWith[Index(b)] &= ~LayerMask::Of(a);
        } else {
            m_CollidesWith[Index(a)] |= LayerMask::Of(b);
            m_CollidesWith[Index(b)] |= LayerMask::Of(a);
        }
    }
    bool Collides(int a, int b) const { return LayerMask::Contains(m_CollidesWith[Index(a)], b); }
    // Whether any layer of `a` collides with any layer of `b`.
    bool AnyCollide(std::uint32_t a, std::uint32_t b) const {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (LayerMask::Contains(a, layer) && (m_CollidesWith[Index(layer)] & b) != 0) return true;
        }
        return false;
    }

private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer); }

    std::array<std::uint32_t, kLayerCount> m_CollidesWith{};
};

}  // namespace engine
