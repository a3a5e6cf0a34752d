#include "game/guide/PathSystem.h"

void PathSystem::SetPath(engine::Transform& newTarget) {
    pathStatus = true;
    target = newTarget;
    PathStatus.Raise(true);
}

void PathSystem::DisablePath() {
    target.Reset();
    pathStatus = false;
    PathStatus.Raise(false);
}
