#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/LayerCollisionMatrix.h"

namespace engine::detail {

// The Bullet world and the parts it is made of, set up for single-threaded, repeatable stepping, with the
// pair filter that applies the layer matrix and the rule that a pair needs a rigidbody on one side.
class BulletScene {
public:
    explicit BulletScene(const LayerCollisionMatrix& layers);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& world() { return *m_World; }
    btCollisionDispatcher& dispatcher() { return *m_Dispatcher; }

    // Whether two simulation objects may touch at all.
    static bool PairAllowed(const btCollisionObject& a, const btCollisionObject& b,
                            const LayerCollisionMatrix& layers);

private:
    class PairFilter : public btOverlapFilterCallback {
    public:
        explicit PairFilter(const LayerCollisionMatrix& layers) : m_Layers(layers) {}
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    private:
        const LayerCollisionMatrix& m_Layers;
    };

    std::unique_ptr<btDefaultCollisionConfiguration> m_Configuration;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<PairFilter> m_Filter;
    std::unique_ptr<btDiscreteDynamicsWorld> m_World;
};

}  // namespace engine::detail
