#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The result texts of the auction screens (scene data).
struct Win_lose {
    engine::Ref<engine::ui::Text> winTxt;
    engine::Ref<engine::ui::Text> loseTxt;
};
