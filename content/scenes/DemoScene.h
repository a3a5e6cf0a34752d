#pragma once

namespace engine {
class Scene;
}

namespace content {

// The engine's showcase, opened with `lockup --demo`.
void BuildDemoScene(engine::Scene& scene);

}  // namespace content
