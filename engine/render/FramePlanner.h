#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/mesh/Bounds.h"
#include "engine/render/FramePlan.h"

namespace engine {

class Logger;
class Outline;
class RenderRegistry;

// Works out a frame: which cameras draw and in what order, what each sees (culled by its view volume and
// layer mask), and the order of drawing: by render queue, opaque surfaces front to back in runs of the same
// mesh and material, then transparent ones back to front.
class FramePlanner {
public:
    explicit FramePlanner(Logger& log) : m_Log(log) {}

    void Plan(const RenderRegistry& registry, const RenderSettings& settings, const glm::ivec2& screenSize,
              const UiDrawList* interface, FramePlan& plan);

private:
    // A renderer that can draw this frame, with what every view needs of it.
    struct Candidate {
        const MeshRenderer* renderer;
        glm::mat4 model;
        glm::mat3 normalMatrix;
        Bounds worldBounds;
        std::uint32_t layerBit;
        bool mirrored;
    };
    struct OutlinedRenderer {
        const MeshRenderer* renderer;
        const Outline* outline;
    };
    // What an item is sorted by; the item itself stays put until the order is known.
    struct SortEntry {
        int queue;
        bool transparent;
        bool mirrored;
        const Material* material;
        const Mesh* mesh;
        float depth;
        std::uint64_t order;
        std::uint32_t item;
    };
    // Sorted entries drawn one after the other: an opaque run of one mesh and material, or one transparent
    // item.
    struct Run {
        int queue;
        bool transparent;
        float depth;          // opaque: the run's nearest; transparent: the item's, negated (farthest first)
        std::uint64_t order;  // opaque: the run's earliest renderer; transparent: the item's
        std::uint32_t begin;
        std::uint32_t end;
    };

    void Collect(const RenderRegistry& registry);
    bool CanDraw(const MeshRenderer& renderer);
    void PlanView(const Camera& camera, const glm::ivec2& screenSize, const RenderSettings& settings,
                  ViewPlan& view);
    void SortItems(ViewPlan& view);
    void Batch(ViewPlan& view) const;
    void PlanOutlines(ViewPlan& view) const;

    Logger& m_Log;
    std::vector<Candidate> m_Candidates;
    std::vector<OutlinedRenderer> m_Outlined;  // sorted by renderer
    std::vector<const Camera*> m_TargetCameras;
    std::vector<SortEntry> m_Sorting;
    std::vector<Run> m_Runs;
    std::vector<DrawItem> m_SortedItems;
    // Mesh versions checked, and whether they can be drawn; forgotten when it grows past the limit.
    static constexpr std::size_t kRememberedMeshChecks = 4096;
    std::unordered_map<std::uint64_t, bool> m_MeshChecks;
};

}  // namespace engine
