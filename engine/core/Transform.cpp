/*
 * Holds the local pose and the parent and child links, and derives the world pose from them on
 * demand. Setters write local values and call `MarkWorldDirty`, which spreads down the tree;
 * `WorldPose` recomputes a stale cache from the parent's, climbing as far as needed. The rule
 * behind both is that a dirty transform has only dirty descendants, so any code that changes a
 * local value or a parent must mark. `SetParent` also keeps the scene's root list and object
 * ownership in step with the links. Child arrays are allocated from the pool that serves the scene
 * objects.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SlabPool.h"

namespace engine {

namespace {
float WrapDegrees(float degrees) {
    // `fmod` keeps the sign, so -90 stays -90 here and becomes 270 on the next line.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Rounding noise just below zero would otherwise read as nearly a full turn: -0.0001 wraps to
    // 359.9999 and then becomes 0.
    if (wrapped >= 359.9995f) wrapped = 0.0f;
    return wrapped;
}

// Most turns are about one axis: the other angles are zero and need no trigonometry (sin keeps the zero's
// sign).
std::pair<float, float> CosSin(float radians) {
    if (radians == 0.0f) return {1.0f, radians};
    float sine = 0.0f;
    float cosine = 0.0f;
    sincosf(radians, &sine, &cosine);  // one range reduction for both (glibc and Android's libc have it)
    return {cosine, sine};
}
// a * b for two poses, each with the last row (0, 0, 0, 1) left out: the terms that row would add are
// zeros and ones.
glm::mat4x3 AffineProduct(const glm::mat4x3& a, const glm::mat4x3& b) {
    glm::mat4x3 product;
    for (int column = 0; column < 3; ++column)
        product[column] = a[0] * b[column].x + a[1] * b[column].y + a[2] * b[column].z;
    // The position column also adds `a[3]`, since its missing last entry is 1 where the axes have
    // 0.
    product[3] = a[0] * b[3].x + a[1] * b[3].y + a[2] * b[3].z + a[3];
    return product;
}

}  // namespace

static_assert(sizeof(Transform) <= 3 * 64,
              "a transform fills three cache lines, two of them what a frame reads");

glm::quat Transform::EulerToQuaternion(const glm::vec3& degrees) {
    // Yaw, then pitch, then roll (Y X Z), composed from half angles: a fraction of the cost of building the
    // rotation matrix and converting it back, which a component setting its angles every frame pays.
    const glm::vec3 half = glm::radians(degrees) * 0.5f;
    if (degrees.x == 0.0f && degrees.z == 0.0f) {
        // A turn about the vertical alone, the commonest: what the products below come to, but for the signs
        // of the zero parts.
        const auto [cy, sy] = CosSin(half.y);
        // The sign follows the larger part. For 300 degrees the half angle is 150, cosine -0.866
        // and sine 0.5, so both flip to 0.866 and -0.5: the same turn written as -60.
        const bool negate = std::abs(sy) > std::abs(cy) ? sy < 0.0f : cy < 0.0f;
        return negate ? glm::quat(-cy, 0.0f, -sy, 0.0f) : glm::quat(cy, 0.0f, sy, 0.0f);
    }
    const auto [cx, sx] = CosSin(half.x);
    const auto [cy, sy] = CosSin(half.y);
    const auto [cz, sz] = CosSin(half.z);
    glm::quat q(cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                cy * cx * sz - sy * sx * cz);
    // Of q and -q (the same rotation), keep the one whose largest part is positive, first of w, x, y, z on a
    // tie, as converting from the matrix gave.
    float largest = q.w;
    for (const float part : {q.x, q.y, q.z})
        if (std::abs(part) > std::abs(largest)) largest = part;
    return largest < 0.0f ? -q : q;
}

glm::vec3 Transform::QuaternionToEuler(const glm::quat& rotation) {
    float yaw = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), yaw, pitch, roll);
    // Extraction gives yaw, pitch, roll, but the result is ordered x, y, z, so pitch comes first.
    // Each angle is wrapped, so one set as -90 can read back as 270.
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)),
            WrapDegrees(glm::degrees(roll))};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) return;  // no cycles

    // The world pose has to be read before detaching, while it still derives from the old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    DetachFromParent();
    // With no new parent the object stays in the scene it is in.
    Scene& targetScene = parent != nullptr ? parent->gameObject().scene() : gameObject().scene();
    if (parent != nullptr) {
        m_Parent = parent;
        parent->InsertChild(parent->m_ChildCount, this);
    }
    // Needed for a former root, which `DetachFromParent` does not mark. It comes after linking, so
    // a clean transform never stays under a dirty parent.
    MarkWorldDirty();
    // Comes after the detach, which had to remove the root entry from the old scene. The whole
    // subtree changes owner if the scenes differ.
    targetScene.AdoptSubtree(gameObject(), parent == nullptr);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent != nullptr ? parent->lossyScale() : glm::vec3(1.0f);
        // Divides the parent's scale out by axis: a world scale of 6 under a parent of 2 becomes
        // 3. A zero parent scale cannot be undone, so that axis gets 0 instead of a division by
        // zero.
        m_LocalScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                 parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                 parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
        MarkWorldDirty();
    }
    // Left until the links, scene and pose are settled, so that whatever it sets off finds the
    // object in its final place.
    gameObject().RefreshActiveInHierarchy();
}

// Leaves the transform in neither a child array nor the root list; `SetParent` puts it in its new
// place afterwards.
void Transform::DetachFromParent() {
    if (m_Parent == nullptr) {
        gameObject().scene().RemoveRoot(gameObject());
        return;
    }
    m_Parent->RemoveChild(this);
    m_Parent = nullptr;
    MarkWorldDirty();
}

// The capacity is stored just ahead of the pointers, so the owner needs only one pointer. With
// 8-byte words, four children take 8 + 32 = 40 bytes. The returned pointer is to the items, not to
// the start of the block.
Transform::ChildArray Transform::NewChildArray(std::size_t capacity) {
    void* block = SlabPool::Objects().Allocate(sizeof(std::size_t) + capacity * sizeof(Transform*));
    auto* header = ::new (block) std::size_t(capacity);
    auto* items = reinterpret_cast<Transform**>(header + 1);
    std::uninitialized_fill_n(items, capacity, nullptr);
    return ChildArray(items);
}

std::size_t Transform::CapacityOf(const ChildArray& items) {
    // No array counts as capacity 0, which makes the first `InsertChild` allocate.
    return items ? *(reinterpret_cast<const std::size_t*>(items.get()) - 1) : 0;
}

void Transform::ChildArrayDeleter::operator()(Transform** items) const noexcept {
    // Steps back to the start of the block; the stored capacity gives `Free` the same size that
    // was allocated.
    std::size_t* header = reinterpret_cast<std::size_t*>(items) - 1;
    SlabPool::Objects().Free(header, sizeof(std::size_t) + *header * sizeof(Transform*));
}

// Capacity grows 1, 2, 4, 8. `index` must not exceed the child count, and the caller sets the
// child's `m_Parent`.
void Transform::InsertChild(std::size_t index, Transform* child) {
    Transform** items = m_Children.get();
    if (m_ChildCount == CapacityOf(m_Children)) {
        ChildArray grown = NewChildArray(m_ChildCount == 0 ? 1 : std::size_t{m_ChildCount} * 2);
        std::copy(items, items + index, grown.get());
        // The tail lands one place further on, leaving a gap at `index`. The old array is freed
        // only by the assignment below, after both copies.
        std::copy(items + index, items + m_ChildCount, grown.get() + index + 1);
        m_Children = std::move(grown);
    } else {
        // Source and target overlap, so the copy runs from the back to avoid overwriting items not
        // yet moved.
        std::copy_backward(items + index, items + m_ChildCount, items + m_ChildCount + 1);
    }
    m_Children[index] = child;
    ++m_ChildCount;
}

void Transform::RemoveChild(const Transform* child) {
    Transform** const items = m_Children.get();
    Transform** const end = items + m_ChildCount;
    Transform** const at = std::find(items, end, child);
    if (at == end) return;
    // Closes the gap by shifting, which keeps the siblings in order.
    std::copy(at + 1, end, at);
    if (--m_ChildCount == 0) m_Children.reset();
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->m_Parent != nullptr)
        at = at->m_Parent;
    return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The climb starts at this transform, so it counts as a child of itself.
    for (const Transform* at = this; at != nullptr; at = at->m_Parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_Children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    // Roots have no parent array; their order is kept by the scene.
    if (m_Parent == nullptr) return gameObject().scene().RootIndex(gameObject());
    const std::span<Transform* const> siblings = m_Parent->Children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (m_Parent == nullptr) {
        gameObject().scene().SetRootIndex(gameObject(), index);
        return;
    }
    // The index applies to the list without this child: moving A to 1 in A, B, C gives B, C and
    // then B, A, C. The pose doesn't depend on sibling order, so nothing is marked dirty.
    m_Parent->RemoveChild(this);
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, m_Parent->childCount()));
    m_Parent->InsertChild(clamped, this);
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in `SetSiblingIndex` to turn this into the end of the list.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : Children()) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // For "body/hand" this looks for "hand" under "body". If it isn't there, the loop goes on
        // to the next sibling with the same name.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

glm::vec3 Transform::localEulerAngles() const {
    return QuaternionToEuler(m_LocalRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    m_LocalRotation = EulerToQuaternion(degrees);
    MarkWorldDirty();
}

glm::mat4x3 Transform::LocalMatrix() const {
    // Translation * rotation * scale, written out: the rotation's axes scaled, then the position.
    const glm::mat3 axes = glm::mat3_cast(m_LocalRotation);
    return {axes[0] * m_LocalScale.x, axes[1] * m_LocalScale.y, axes[2] * m_LocalScale.z, m_LocalPosition};
}

void Transform::MarkWorldDirty() {
    // Everything below is already dirty in that case, so repeated setters in a frame cost no
    // further walk.
    if (m_WorldDirty) return;
    m_WorldDirty = true;
    for (Transform* child : Children())
        child->MarkWorldDirty();
}

const Transform::WorldPoseCache& Transform::WorldPose() const {
    if (!m_WorldDirty) return m_World;
    if (m_Parent == nullptr) {
        m_World.matrix = LocalMatrix();
        m_World.rotation = m_LocalRotation;
    } else {
        // Brings the ancestors up to date first, so this transform never turns clean above a stale
        // one.
        const WorldPoseCache& parent = m_Parent->WorldPose();
        m_World.matrix = AffineProduct(parent.matrix, LocalMatrix());
        m_World.rotation = parent.rotation * m_LocalRotation;
    }
    m_WorldDirty = false;
    return m_World;
}

glm::vec3 Transform::position() const {
    // A root's position needs no matrix, and its cache stays as it was.
    if (m_Parent == nullptr) return m_LocalPosition;
    return WorldPose().matrix[3];
}

void Transform::SetPosition(const glm::vec3& position) {
    m_LocalPosition = m_Parent == nullptr ? position : m_Parent->InverseTransformPoint(position);
    MarkWorldDirty();
}

glm::quat Transform::rotation() const {
    return WorldPose().rotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const glm::quat parentRotation = m_Parent == nullptr ? glm::quat(1, 0, 0, 0) : m_Parent->rotation();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    m_LocalRotation = glm::normalize(glm::inverse(parentRotation) * rotation);
    MarkWorldDirty();
}

glm::vec3 Transform::eulerAngles() const {
    return QuaternionToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuaternion(degrees));
}

// Multiplies the local scales axis by axis and ignores rotations between them: (2, 1, 1) over (1,
// 3, 1) gives (2, 3, 1).
glm::vec3 Transform::lossyScale() const {
    glm::vec3 scale = m_LocalScale;
    for (const Transform* at = m_Parent; at != nullptr; at = at->m_Parent)
        scale *= at->m_LocalScale;
    return scale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    // The 1 in the last place lets the matrix's translation apply to the point.
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    // Uses the rotation alone, so neither position nor scale affects the direction and its length
    // is kept.
    return glm::inverse(rotation()) * direction;
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns the transform about its own axes rather than its parent's.
    m_LocalRotation = glm::normalize(m_LocalRotation * EulerToQuaternion(eulerDegrees));
    MarkWorldDirty();
}

}  // namespace engine
