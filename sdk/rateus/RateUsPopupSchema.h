#pragma once

#include <glm/glm.hpp>

#include "sdk/core/singleton/SingletonAsset.h"

namespace VelmoraSDKSlim {

// The theme of the star popup (assets/settings/RateUsPopupSchema.json): the colours its panel, title,
// stars and Yes button are drawn in. Lit and unlit stars differ by colour.
class RateUsPopupSchema : public SingletonAsset<RateUsPopupSchema> {
public:
    glm::vec4 PanelBg{0.12f, 0.14f, 0.2f, 0.96f};
    glm::vec4 TitleBg{0.95f, 0.62f, 0.1f, 1.0f};
    glm::vec4 TitleTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 StarOn{1.0f, 0.8f, 0.15f, 1.0f};
    glm::vec4 StarOff{0.35f, 0.37f, 0.42f, 1.0f};
    glm::vec4 YesButtonBg{0.2f, 0.7f, 0.3f, 1.0f};
    glm::vec4 YesButtonTextColor{1.0f, 1.0f, 1.0f, 1.0f};

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("PanelBg", PanelBg);
        visitor("TitleBg", TitleBg);
        visitor("TitleTextColor", TitleTextColor);
        visitor("StarOn", StarOn);
        visitor("StarOff", StarOff);
        visitor("YesButtonBg", YesButtonBg);
        visitor("YesButtonTextColor", YesButtonTextColor);
    }
};

}  // namespace VelmoraSDKSlim
