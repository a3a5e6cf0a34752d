#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class Scene;
class Texture;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
class Toggle;

// Building interfaces in code. Every element is a named object with a RectTransform under its parent, so
// screens can find their parts by name when they start.

// An empty element under `parent` (null for a scene root).
RectTransform& CreateElement(Scene& scene, std::string name, Transform* parent = nullptr);
// A screen-space canvas at the root of the scene that scales a layout made for `referenceResolution` to
// any screen, matching the width (0), the height (1) or a blend.
Canvas& MakeCanvas(Scene& scene, std::string name, const glm::vec2& referenceResolution,
                   float matchWidthOrHeight, int sortingOrder = 0);
// An empty element filling its parent: a screen or a group of controls.
RectTransform& Panel(Transform& parent, std::string name);
// An empty element on the screen's safe area, clear of a notch; `parent` is a root canvas or fills one.
RectTransform& SafeAreaPanel(Transform& parent, std::string name);
// A plain-colour or sprite image of `size`, centred in its parent.
Image& MakeImage(Transform& parent, std::string name, const glm::vec4& color = glm::vec4(1.0f),
                 const glm::vec2& size = {100.0f, 100.0f});
RawImage& MakeRawImage(Transform& parent, std::string name, const Texture* texture,
                       const glm::vec2& size = {100.0f, 100.0f});
// A centred, unwrapped line of text as tall as one line at `fontSize`.
Text& Label(Transform& parent, std::string name, std::string text, int fontSize = 14,
            const glm::vec4& color = glm::vec4(1.0f));
// A white button of `size` with a dark centred label in a child named "Text".
Button& MakeButton(Transform& parent, std::string name, std::string label,
                   const glm::vec2& size = {160.0f, 30.0f});
// A horizontal slider: "Background", "Fill Area"/"Fill" and "Handle Slide Area"/"Handle".
Slider& MakeSlider(Transform& parent, std::string name, const glm::vec2& size = {160.0f, 20.0f});
// A check box with a "Background"/"Checkmark" and a "Label".
Toggle& MakeToggle(Transform& parent, std::string name, std::string label,
                   const glm::vec2& size = {160.0f, 20.0f});

// The first object named `name` below `root` (not `root` itself), searching depth first in hierarchy order
// and through inactive objects too.
Transform* FindDeepChild(const Transform& root, std::string_view name);
template <class T>
T* FindDeepChild(const Transform& root, std::string_view name) {
    Transform* found = FindDeepChild(root, name);
    return found != nullptr ? found->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace engine::ui
