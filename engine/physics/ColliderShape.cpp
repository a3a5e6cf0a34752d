/*
 * Defines the special members where Bullet's headers make btCollisionShape complete, since the
 * unique_ptr needs the full type to delete the shape it owns.
 */
#include "engine/physics/ColliderShape.h"

#include <btBulletCollisionCommon.h>

namespace engine {

ColliderShape::ColliderShape() = default;
ColliderShape::ColliderShape(std::unique_ptr<btCollisionShape> shape, std::shared_ptr<const void> resources)
    : shape(std::move(shape)), resources(std::move(resources)) {}
ColliderShape::ColliderShape(ColliderShape&&) noexcept = default;
ColliderShape& ColliderShape::operator=(ColliderShape&&) noexcept = default;
ColliderShape::~ColliderShape() = default;

}  // namespace engine
