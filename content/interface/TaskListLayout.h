#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}
class TaskUI;

// Keeps the task list compact: the shown lines stack under the title with no gaps, the backing fits them,
// and with no line shown the whole list (title and backing) is out of the way.
class TaskListLayout : public engine::Component {
public:
    float width = 560.0f;
    float titleHeight = 56.0f;
    float lineHeight = 50.0f;
    float padding = 14.0f;
    engine::Ref<TaskUI> list;
    engine::Ref<engine::ui::Image> backing;

protected:
    void LateUpdate() override;
};
