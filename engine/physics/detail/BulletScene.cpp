/*
 * Builds the Bullet world and decides which pairs of objects it looks at. The filter runs in the
 * broadphase: it reduces both objects to a few facts and applies the pair rules to those, using
 * layer masks that cover a whole body. Bodies made of several colliders are then checked again
 * child by child, each with its own layer.
 */
#include "engine/physics/detail/BulletScene.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/detail/PhysicsRecords.h"

namespace engine::detail {

namespace {

// One side of a candidate pair, as the pair rules see it.
struct PairSide {
    const BodyRecord* body = nullptr;
    bool moves = false;  // a rigidbody, or a character controller
    bool trigger = false;
    bool dynamic = false;
    std::uint32_t layers = 0;
};

PairSide SideOf(const btCollisionObject& object) {
    // A body is tested first and is never a trigger here; its mask covers the layers of all its
    // parts.
    if (const BodyRecord* body = BodyOf(object))
        return {body, true, false, !body->kinematic, body->layerMask};
    if (const ColliderRecord* collider = OwnColliderOf(object)) {
        return {collider->body, collider->body != nullptr || collider->movesItself, collider->trigger, false,
                LayerMask::Of(collider->layer)};
    }
    // An object with neither record gets no layers and doesn't move.
    return {};
}

// The parts of a rigidbody can sit on different layers: compound children are checked one by one.
bool ChildShapesMayCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* first = static_cast<const ColliderRecord*>(a->getUserPointer());
    const auto* second = static_cast<const ColliderRecord*>(b->getUserPointer());
    // A child without a record can't be judged by layer, so it is let through.
    if (first == nullptr || second == nullptr) return true;
    return first->layers->Collides(first->layer, second->layer);
}

}  // namespace

bool BulletScene::PairAllowed(const btCollisionObject& a, const btCollisionObject& b,
                              const LayerCollisionMatrix& layers) {
    const PairSide first = SideOf(a);
    const PairSide second = SideOf(b);
    // The null test matters: two colliders without a body would otherwise count as parts of the
    // same one.
    if (first.body != nullptr && first.body == second.body) return false;  // a body's own trigger
    if (!first.moves && !second.moves) return false;                       // static meets static
    // Without a trigger, one side must be dynamic. A character controller against a wall is
    // dropped here, but against a dynamic body it passes.
    if (!first.trigger && !second.trigger && !first.dynamic && !second.dynamic) return false;
    return layers.AnyCollide(first.layers, second.layers);
}

bool BulletScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                      btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    return a != nullptr && b != nullptr && PairAllowed(*a, *b, m_Layers);
}

BulletScene::BulletScene(const LayerCollisionMatrix& layers)
    : m_Configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      m_Dispatcher(std::make_unique<btCollisionDispatcher>(m_Configuration.get())),
      m_Broadphase(std::make_unique<btDbvtBroadphase>()),
      m_Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_Filter(std::make_unique<PairFilter>(layers)),
      m_World(std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(),
                                                        m_Solver.get(), m_Configuration.get())) {
    // The filter keeps a reference to the layer matrix, so the matrix must outlive the scene.
    m_World->getPairCache()->setOverlapFilterCallback(m_Filter.get());
    // Static objects are moved explicitly when their transforms change; only active ones are refreshed.
    m_World->setForceUpdateAllAabbs(false);
    m_World->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // These callbacks are global to Bullet and carry no scene, which is why the child check takes
    // the matrix from the collider record.
    gCompoundChildShapePairCallback = &ChildShapesMayCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayCollide;
}

// Members are destroyed in reverse order of declaration, so the world goes before the filter,
// solver, broadphase and dispatcher it points to.
BulletScene::~BulletScene() = default;

}  // namespace engine::detail
