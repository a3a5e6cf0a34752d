/*
 * Shows one of two images by activating it and deactivating the other; an unset image is skipped.
 */
#include "sdk/menus/widgets/ImageToggle.h"

#include "engine/core/GameObject.h"

namespace VelmoraSDKSlim {

void ImageToggle::Set(bool i_State) {
    m_State = i_State;
    if (OffImage) OffImage->gameObject().SetActive(!i_State);
    if (OnImage) OnImage->gameObject().SetActive(i_State);
}

}  // namespace VelmoraSDKSlim
