#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;

// An on/off control: a click flips `isOn`, and its graphic (the check mark) fades in when on and out when
// off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static constexpr float kFadeSeconds = 0.1f;

    Event<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Graphic* graphic() const { return m_Graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowState(bool instant);

    bool m_IsOn = true;
    Ref<Graphic> m_Graphic;
};

}  // namespace engine::ui
