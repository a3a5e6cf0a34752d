#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// Shows a full-screen overlay (opaque, taking every touch) or hides it (see-through, letting touches pass).
void SetOverlayShown(engine::ui::CanvasGroup& group, bool shown);
bool IsOverlayShown(const engine::ui::CanvasGroup& group);

// Shows the whole of an app's icon in `image`; the caller keeps `icon` alive while the image shows it. No
// icon clears the image.
void ShowIcon(engine::ui::Image* image, const std::shared_ptr<const engine::Texture>& icon);
