#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/PointerEventData.h"

namespace VelmoraSDKSlim {

// A button that also reports pointer down, up and drags, and that greys out the images and texts it lists
// when it stops being interactable.
class ExtendedButton : public engine::ui::Button,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
public:
    using PointerEvent = engine::Event<const engine::ui::PointerEventData&>;

    engine::Event<> onDown;
    engine::Event<> onUp;
    PointerEvent OnDownEvent;
    PointerEvent OnUpEvent;
    PointerEvent OnBeginDragEvent;
    PointerEvent OnDragEvent;
    PointerEvent OnEndDragEvent;

    // Scene data. The button's own image takes its tint from the button's states and is never tinted here;
    // every other listed image and text has its colour from the scene stored at the same index.
    engine::Ref<engine::ui::Image> m_OriginalImage;
    std::vector<engine::Ref<engine::ui::Image>> m_Images;
    std::vector<glm::vec4> m_ImagesOriginalColors;
    std::vector<engine::Ref<engine::ui::Text>> m_Texts;
    std::vector<glm::vec4> m_TextsOriginalColors;

    // Takes the current colours of the listed images and texts as the ones to restore, as the editor does
    // when the lists are filled.
    void StoreOriginalColors();
    // Sets the interactable flag; the listed images and texts show their stored colours when true, and
    // those colours times the colour block's disabled colour when false. (Through a base class pointer only
    // the flag changes.)
    void SetInteractable(bool i_Value);

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;
};

}  // namespace VelmoraSDKSlim
