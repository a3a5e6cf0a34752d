#pragma once

namespace engine {
class Scene;
}

namespace content {

// The video showcase, opened with `lockup --video-demo`.
void BuildVideoDemoScene(engine::Scene& scene);

}  // namespace content
