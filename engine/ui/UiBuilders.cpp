/*
 * Assembles interface elements from scene objects and components. Each element begins in
 * CreateElement as a named object with a RectTransform, is then sized or stretched inside its
 * parent, and gets its components after that. The button, slider and toggle are put together from
 * the same small helpers and finally told which of their children to drive. FindDeepChild finds
 * such parts again by the names given here.
 */
#include "engine/ui/UiBuilders.h"

#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {

constexpr glm::vec4 kDarkText{0.196f, 0.196f, 0.196f, 1.0f};

RectTransform& Child(Transform& parent, std::string name) {
    return CreateElement(parent.gameObject().scene(), std::move(name), &parent);
}

RectTransform& Sized(RectTransform& element, const glm::vec2& size) {
    element.SetSizeDelta(size);
    return element;
}

// The offsets are insets from the parent's lower left and upper right corners, so a positive
// `offsetMin` and a negative `offsetMax` make the element smaller than its parent.
RectTransform& Stretched(RectTransform& element, const glm::vec2& offsetMin, const glm::vec2& offsetMax) {
    element.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    element.SetOffsetMin(offsetMin);
    element.SetOffsetMax(offsetMax);
    return element;
}

Image& AddImage(RectTransform& element, const glm::vec4& color) {
    Image& image = element.gameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
}

}  // namespace

// The object is given a RectTransform as its transform, which is what makes the cast below valid.
// Other casts in these builders rely on the same thing.
RectTransform& CreateElement(Scene& scene, std::string name, Transform* parent) {
    GameObject& object = scene.CreateGameObject(std::move(name), parent, std::make_unique<RectTransform>());
    return static_cast<RectTransform&>(object.transform());
}

Canvas& MakeCanvas(Scene& scene, std::string name, const glm::vec2& referenceResolution,
                   float matchWidthOrHeight, int sortingOrder) {
    RectTransform& root = CreateElement(scene, std::move(name));
    // The scaler gets all its settings before the canvas component is added, so the canvas never
    // exists beside an unconfigured scaler.
    CanvasScaler& scaler = root.gameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(referenceResolution);
    scaler.SetMatchWidthOrHeight(matchWidthOrHeight);
    Canvas& canvas = root.gameObject().AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

RectTransform& Panel(Transform& parent, std::string name) {
    RectTransform& panel = Child(parent, std::move(name));
    panel.StretchToParent();
    return panel;
}

RectTransform& SafeAreaPanel(Transform& parent, std::string name) {
    RectTransform& panel = Panel(parent, std::move(name));
    panel.gameObject().AddComponent<SafeAreaFitter>();
    return panel;
}

Image& MakeImage(Transform& parent, std::string name, const glm::vec4& color, const glm::vec2& size) {
    return AddImage(Sized(Child(parent, std::move(name)), size), color);
}

RawImage& MakeRawImage(Transform& parent, std::string name, const Texture* texture, const glm::vec2& size) {
    RawImage& image = Sized(Child(parent, std::move(name)), size).gameObject().AddComponent<RawImage>();
    image.SetTexture(texture);
    return image;
}

Text& Label(Transform& parent, std::string name, std::string text, int fontSize, const glm::vec4& color) {
    // DejaVu Sans lines are about 1.17 em apart.
    const float lineHeight = std::ceil(static_cast<float>(fontSize) * 1.2f);
    // At size 14 the height is 16.8 rounded up to 17. The width of 160 is only a starting box:
    // with both overflow modes set below, longer text runs past it instead of wrapping or being
    // cut.
    RectTransform& element = Sized(Child(parent, std::move(name)), {160.0f, lineHeight});
    Text& label = element.gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);
    return label;
}

Button& MakeButton(Transform& parent, std::string name, std::string label, const glm::vec2& size) {
    RectTransform& element = Sized(Child(parent, std::move(name)), size);
    Image& background = AddImage(element, glm::vec4(1.0f));
    Button& button = element.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&background);
    Text& text = Label(element, "Text", std::move(label), 14, kDarkText);
    // Replaces the label's own 160-wide box with the button's rectangle, so the text is centred in
    // a button of any size.
    static_cast<RectTransform&>(text.transform()).StretchToParent();
    return button;
}

Slider& MakeSlider(Transform& parent, std::string name, const glm::vec2& size) {
    RectTransform& element = Sized(Child(parent, std::move(name)), size);
    Slider& slider = element.gameObject().AddComponent<Slider>();

    // A quarter of the height is taken off at the top and the bottom: in a slider 20 high the bar
    // is 10 high.
    AddImage(Stretched(Child(element, "Background"), {0.0f, size.y * 0.25f}, {0.0f, -size.y * 0.25f}),
             glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
    // In a slider 160 wide this area runs from 5 to 145, which makes it 140 wide, the same as the
    // handle's area below.
    RectTransform& fillArea =
        Stretched(Child(element, "Fill Area"), {5.0f, size.y * 0.25f}, {-15.0f, -size.y * 0.25f});
    RectTransform& fill = Sized(Child(fillArea, "Fill"), {10.0f, 0.0f});
    AddImage(fill, glm::vec4(1.0f));
    // The inset of 10 at each end is half the handle's width of 20, so a handle centred on the end
    // of its area still stays within the slider. At width 160 the area runs from 10 to 150.
    RectTransform& handleArea = Stretched(Child(element, "Handle Slide Area"), {10.0f, 0.0f}, {-10.0f, 0.0f});
    RectTransform& handle = Sized(Child(handleArea, "Handle"), {20.0f, 0.0f});
    Image& handleImage = AddImage(handle, glm::vec4(1.0f));

    slider.SetTargetGraphic(&handleImage);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    return slider;
}

Toggle& MakeToggle(Transform& parent, std::string name, std::string label, const glm::vec2& size) {
    RectTransform& element = Sized(Child(parent, std::move(name)), size);
    Toggle& toggle = element.gameObject().AddComponent<Toggle>();

    RectTransform& box = Sized(Child(element, "Background"), {size.y, size.y});
    // Anchored to the middle of the left edge and moved right by half its width: at height 20 the
    // box is 20 square and covers 0 to 20.
    box.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    box.SetAnchoredPosition({size.y * 0.5f, 0.0f});
    Image& background = AddImage(box, glm::vec4(1.0f));
    Image& checkmark = MakeImage(box, "Checkmark", kDarkText, {size.y * 0.7f, size.y * 0.7f});
    Text& text = Label(element, "Label", std::move(label), 14, kDarkText);
    // The label begins 3 units to the right of the box, at 23 for a height of 20, and fills the
    // rest of the width.
    Stretched(static_cast<RectTransform&>(text.transform()), {size.y + 3.0f, 0.0f}, {0.0f, 0.0f});
    // Label centres its text, so this has to come after it.
    text.SetAlignment(TextAnchor::MiddleLeft);

    toggle.SetTargetGraphic(&background);
    // Also shows the current state at once; a new toggle is on, so its check mark starts out
    // visible.
    toggle.SetGraphic(&checkmark);
    return toggle;
}

// A child is tested before its own descendants, but those come before its next sibling. Names such
// as "Background" occur in both sliders and toggles, so start from the control itself to get the
// right one. Returns null when nothing matches.
Transform* FindDeepChild(const Transform& root, std::string_view name) {
    for (Transform* child : root.Children()) {
        if (child->gameObject().name() == name) return child;
        if (Transform* found = FindDeepChild(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace engine::ui
