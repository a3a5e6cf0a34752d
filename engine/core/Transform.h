#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of a game object, relative to its parent, and its place among its siblings.
// Property-style names as game code reads them (`position()`, `SetPosition`). The world pose is computed
// once after a change of this transform or of one above it, and read from that cache until the next.
// Main thread only.
class Transform : public Component {
public:
    Transform* parent() const { return m_Parent; }
    // Keeps the world pose by default, as moving an object under another in a scene does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(m_ChildCount); }
    Transform* GetChild(int index) const;
    std::span<Transform* const> Children() const { return {m_Children.get(), m_ChildCount}; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    const glm::vec3& localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        m_LocalPosition = position;
        MarkWorldDirty();
    }
    const glm::quat& localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        m_LocalRotation = glm::normalize(rotation);
        MarkWorldDirty();
    }
    const glm::vec3& localScale() const { return m_LocalScale; }
    void SetLocalScale(const glm::vec3& scale) {
        m_LocalScale = scale;
        MarkWorldDirty();
    }
    // Euler angles in degrees, applied Z, then X, then Y.
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const { return glm::mat4(WorldPose().matrix); }
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    void Translate(const glm::vec3& offset) { SetPosition(position() + offset); }
    void Rotate(const glm::vec3& eulerDegrees);

    static glm::quat EulerToQuaternion(const glm::vec3& degrees);
    static glm::vec3 QuaternionToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    friend class Scene;
    friend class World;

    // A pose's last row is (0, 0, 0, 1), so it is kept without it.
    struct WorldPoseCache {
        glm::mat4x3 matrix{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // The children's array is a block of the objects' pool headed by its capacity, so the lists of objects
    // made together lie together as the objects do.
    struct ChildArrayDeleter {
        void operator()(Transform** items) const noexcept;
    };
    using ChildArray = std::unique_ptr<Transform*[], ChildArrayDeleter>;
    static ChildArray NewChildArray(std::size_t capacity);
    static std::size_t CapacityOf(const ChildArray& items);

    glm::mat4x3 LocalMatrix() const;
    void DetachFromParent();
    void InsertChild(std::size_t index, Transform* child);
    void RemoveChild(const Transform* child);
    // A dirty transform's whole subtree is dirty: a pose is only computed after its parent's.
    void MarkWorldDirty();
    const WorldPoseCache& WorldPose() const;

    // What a frame reads of a transform (its children, whether its pose is current, its parent and local
    // pose) fills the cache line after the component's fields, and the world pose the one after that: a frame
    // that moves objects and reads their poses touches two lines of each.
    ChildArray m_Children;
    std::uint32_t m_ChildCount = 0;
    mutable bool m_WorldDirty = true;
    Transform* m_Parent = nullptr;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
    mutable WorldPoseCache m_World;
};

}  // namespace engine
