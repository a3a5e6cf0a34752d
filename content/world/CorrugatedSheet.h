#pragma once

#include <glm/glm.hpp>

#include "engine/mesh/Mesh.h"

namespace content {

// A sheet of ribbed steel facing -Z, as on a roll-up door: its horizontal ribs are a shallow zig-zag of
// broad strips that lean alternately up and down, so the light draws the ribs. Every face is a whole
// strip seen almost face on; there are no thin rib tops that break into specks from afar.
struct CorrugatedSheet {
    // The middle of the sheet's bottom edge, on its back plane (where the ribs' hollows lie).
    glm::vec3 bottomCenter{0.0f};
    float width = 1.0f;
    float height = 1.0f;
    // From one rib to the next, and how far the ribs stand out in front of the back plane (towards -Z).
    float ribSpacing = 0.22f;
    float ribDepth = 0.02f;
};

// The strips that face up (lit by a high sun) and those that face down, as two meshes so each takes its
// own paint.
struct CorrugatedSheetMeshes {
    engine::Mesh facingUp;
    engine::Mesh facingDown;
};

CorrugatedSheetMeshes MakeCorrugatedSheet(const CorrugatedSheet& sheet);

}  // namespace content
