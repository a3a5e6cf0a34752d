#pragma once

#include <memory>

class btCollisionShape;

namespace engine {

// A collision shape built for one scale, with whatever data it reads (a triangle mesh) kept alive beside it.
struct ColliderShape {
    ColliderShape();
    ColliderShape(std::unique_ptr<btCollisionShape> shape, std::shared_ptr<const void> resources = nullptr);
    ColliderShape(ColliderShape&&) noexcept;
    ColliderShape& operator=(ColliderShape&&) noexcept;
    ~ColliderShape();

    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const void> resources;
};

}  // namespace engine
