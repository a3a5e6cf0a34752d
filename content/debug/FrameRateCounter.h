#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace content {

// Shows the frames per second, averaged over half a second of real time, for testers.
class FrameRateCounter : public engine::Component {
public:
    engine::Ref<engine::ui::Text> Label;  // scene data

protected:
    void Update() override;

private:
    double m_Elapsed = 0.0;
    int m_Frames = 0;
};

}  // namespace content
