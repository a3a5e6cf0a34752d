#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// The lines at the top middle of the screen that say what to do (the tutorial's tip, the next-step line,
// the way's distance) stacked under one another in that order, each only while it shows, so they never
// cover each other: the next-step line sits right under the top margin, or under the tip while one shows.
// Each line hangs from its top edge.
class GuideLinesLayout : public engine::Component {
public:
    static constexpr float kGap = 12.0f;

    // Top to bottom.
    std::vector<engine::Ref<engine::ui::RectTransform>> lines;
    // From the top of the screen to the first shown line.
    float top = 150.0f;

    void Arrange();

protected:
    // After the lines have shown or hidden themselves this frame.
    void LateUpdate() override;
};
