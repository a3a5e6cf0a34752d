/*
 * Builds a showcase screen from the engine's UI parts: a panel on the left with text samples,
 * sound buttons, a volume slider, a music toggle and animated fills, and a camera picture at the
 * top right. BuildDemoInterface creates the audio sources first, because the controls are wired to
 * them. Callbacks keep engine references and test them before use, since they run long after the
 * building code has returned. Positions in the panel are fixed offsets from its top-left corner,
 * so moving one row does not shift the others.
 */
#include "content/demo/DemoInterface.h"

#include <cmath>
#include <string>

#include "content/sounds/GameSound.h"
#include "content/ui/GameWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilders.h"

namespace content {

namespace {
using engine::ui::RectTransform;

constexpr glm::vec4 kPanelColor{0.08f, 0.1f, 0.16f, 0.78f};
constexpr glm::vec4 kAccent{1.0f, 0.78f, 0.22f, 1.0f};

// Anchors an element to its parent's top-left corner, `offset` pixels right and down from it.
void PlaceTopLeft(engine::Component& element, const glm::vec2& offset) {
    RectTransform& rect = RectOf(element);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // Y grows upward in the layout, so the downward distance is negated: an offset of {36, 360}
    // becomes {36, -360}.
    rect.SetAnchoredPosition({offset.x, -offset.y});
}

engine::ui::Text& Line(engine::Transform& parent, const char* name, std::string text, int size, float top,
                       const glm::vec4& color = glm::vec4(1.0f)) {
    engine::ui::Text& label = engine::ui::Label(parent, name, std::move(text), size, color);
    label.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    // The box is 1.4 times the font size high, so a 40 px line gets 56, and the text is centred
    // vertically in it.
    RectOf(label).SetSizeDelta({560.0f, static_cast<float>(size) * 1.4f});
    PlaceTopLeft(label, {36.0f, top});
    return label;
}

// Plain pointers to components that belong to the scene; they are used only while the interface is
// being built.
struct DemoSounds {
    engine::AudioSource* effects;
    engine::AudioSource* music;
};

DemoSounds MakeSounds(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateGameObject("Demo Sounds");
    auto& effects = object.AddComponent<engine::AudioSource>();
    // Music has its own source on a child object, so its loop and its 0.4 volume do not touch the
    // effects.
    auto& music =
        scene.CreateGameObject("Demo Music", &object.transform()).AddComponent<engine::AudioSource>();
    music.SetLoop(true);
    music.SetVolume(0.4f);
    // Without the sound library the source still exists but has no clip and is not set to play on
    // awake.
    if (const auto* clips = engine::Engine::Get().services().Get<GameSoundLibrary>()) {
        music.SetClip(clips->Get(GameSound::MusicLoop));
        music.SetPlayOnAwake(true);
    }
    return {&effects, &music};
}

// The builders' default labels are small for a 1080p layout.
void LabelSize(engine::Component& control, int size, const glm::vec4& color) {
    // The caption child is called "Label" in some controls and "Text" in others. Both names are
    // tried, and a missing one is skipped.
    if (auto* label = engine::ui::FindDeepChild<engine::ui::Text>(control.transform(), "Label")) {
        label->SetFontSize(size);
        label->SetColor(color);
    }
    if (auto* text = engine::ui::FindDeepChild<engine::ui::Text>(control.transform(), "Text")) {
        text->SetFontSize(size);
        text->SetColor(color);
    }
}

void SoundOnClick(engine::ui::Button& button, engine::AudioSource& source, GameSound sound) {
    const auto* clips = engine::Engine::Get().services().Get<GameSoundLibrary>();
    // Without the library no handler is added, and the button works silently.
    if (clips == nullptr) return;
    engine::AudioClipPtr clip = clips->Get(sound);
    engine::Ref<engine::AudioSource> target(source);
    // The clip is looked up once, at build time, and held by the handler. The source is held by
    // reference and tested, so a click after it is gone does nothing.
    button.onClick.Add([target, clip] {
        if (target) target->PlayOneShot(clip);
    });
}

void BuildControls(engine::Transform& panel, const DemoSounds& sounds) {
    engine::ui::Button& click = engine::ui::MakeButton(panel, "Btn_Click", "Click", {250.0f, 64.0f});
    PlaceTopLeft(click, {36.0f, 360.0f});
    SoundOnClick(click, *sounds.effects, GameSound::Click);
    engine::ui::Button& cash = engine::ui::MakeButton(panel, "Btn_Cash", "Cash!", {250.0f, 64.0f});
    // Two buttons of 250 with a gap of 20 run from 36 to 556, the same span as the 520 wide
    // disabled button below.
    PlaceTopLeft(cash, {306.0f, 360.0f});
    SoundOnClick(cash, *sounds.effects, GameSound::Cash);
    engine::ui::Button& disabled =
        engine::ui::MakeButton(panel, "Btn_Disabled", "Not available", {520.0f, 56.0f});
    PlaceTopLeft(disabled, {36.0f, 440.0f});
    disabled.SetInteractable(false);
    for (engine::ui::Button* button : {&click, &cash, &disabled})
        LabelSize(*button, 28, {0.12f, 0.14f, 0.2f, 1.0f});

    Line(panel, "VolumeLabel", "Volume", 24, 520.0f);
    engine::ui::Slider& volume = engine::ui::MakeSlider(panel, "Slider_Volume", {380.0f, 28.0f});
    PlaceTopLeft(volume, {176.0f, 524.0f});
    // Shows the slider at full without calling listeners; the master volume is first set from here
    // when the slider changes.
    volume.SetValueWithoutNotify(1.0f);
    volume.onValueChanged.Add([](float value) { engine::Engine::Get().audio().SetMasterVolume(value); });

    engine::ui::Toggle& music = engine::ui::MakeToggle(panel, "Toggle_Music", "Music", {260.0f, 36.0f});
    PlaceTopLeft(music, {36.0f, 590.0f});
    // Starts ticked to match music that plays on awake, without raising a change.
    music.SetIsOnWithoutNotify(true);
    LabelSize(music, 24, glm::vec4(1.0f));
    if (auto* check = engine::ui::FindDeepChild<engine::ui::Image>(music.transform(), "Checkmark")) {
        check->SetColor(kAccent);
    }
    // The toggle's handler keeps this reference instead of the raw pointer from DemoSounds, so it
    // can tell when the source is gone.
    engine::Ref<engine::AudioSource> musicSource(*sounds.music);
    music.onValueChanged.Add([musicSource](bool on) {
        if (!musicSource) return;
        if (on) {
            musicSource->Play();
        } else {
            musicSource->Stop();
        }
    });
}

void BuildFills(engine::Transform& panel) {
    Line(panel, "FillsLabel", "Filled images", 24, 660.0f, kAccent);
    engine::ui::Image& radial = engine::ui::MakeImage(panel, "Img_Radial", kAccent, {120.0f, 120.0f});
    PlaceTopLeft(radial, {36.0f, 710.0f});
    // The fill method and amount matter only for the Filled type, so the type is set along with
    // them.
    radial.SetType(engine::ui::Image::Type::Filled);
    radial.SetFillMethod(engine::ui::FillMethod::Radial360);
    engine::ui::Image& bar =
        engine::ui::MakeImage(panel, "Img_Bar", {0.35f, 0.85f, 0.5f, 1.0f}, {360.0f, 36.0f});
    // Centres the bar on the circle beside it: 752 + 36 / 2 and 710 + 120 / 2 are both 770.
    PlaceTopLeft(bar, {196.0f, 752.0f});
    bar.SetType(engine::ui::Image::Type::Filled);
    bar.SetFillMethod(engine::ui::FillMethod::Horizontal);

    // One tween drives both fills back and forth, as a payout or a countdown would.
    engine::Ref<engine::ui::Image> radialRef(radial);
    engine::Ref<engine::ui::Image> barRef(bar);
    // Shared between the tween's getter and setter, which both outlive this function; a local
    // float would be gone by the first step.
    auto fill = std::make_shared<float>(0.0f);
    // Runs from 0 to 1 in 2.5 s and back again, 5 s for a full cycle, with no end of its own
    // because the loop count is -1. The link to the radial image's lifetime is what ends it, while
    // the bar may disappear earlier and is then skipped.
    engine::Engine::Get()
        .tweens()
        .To<float>([fill] { return *fill; },
                   [fill, radialRef, barRef](const float& amount) {
                       *fill = amount;
                       if (radialRef) radialRef->SetFillAmount(amount);
                       if (barRef) barRef->SetFillAmount(amount);
                   },
                   1.0f, 2.5)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(radial.LifetimeToken());
}
}  // namespace

void BuildDemoInterface(engine::Scene& scene, const engine::Texture& topView) {
    const DemoSounds sounds = MakeSounds(scene);
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(scene, "Demo Canvas", {1920.0f, 1080.0f}, 0.5f);

    engine::ui::Image& panel =
        engine::ui::MakeImage(canvas.transform(), "Panel", kPanelColor, {620.0f, 0.0f});
    RectTransform& panelRect = RectOf(panel);
    // Anchored along the whole left edge, so the height follows the canvas. The size delta of -48
    // with a centred pivot leaves 24 free above and below: a canvas 1080 high gives a panel of
    // 1032.
    panelRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    panelRect.SetPivot({0.0f, 0.5f});
    panelRect.SetAnchoredPosition({24.0f, 0.0f});
    panelRect.SetSizeDelta({620.0f, -48.0f});

    Line(panel.transform(), "Title", "<b>Lockup</b> showcase", 56, 36.0f, kAccent);
    Line(panel.transform(), "Text40", "Storage units at 40 px", 40, 120.0f);
    Line(panel.transform(), "Text28", "Bid: win, haul at 28 px", 28, 182.0f);
    Line(panel.transform(), "Text20", "Text at 20 px with a <b>bold</b> word", 20, 232.0f);
    Line(panel.transform(), "Text16", "Small print at 16 px: every sale is final.", 16, 272.0f,
         {0.8f, 0.84f, 0.9f, 1.0f});
    // The offsets inside the two builders continue below the text lines: controls start at 360,
    // after the last line at 272, and fills start at 660.
    BuildControls(panel.transform(), sounds);
    BuildFills(panel.transform());

    engine::ui::RawImage& view =
        engine::ui::MakeRawImage(canvas.transform(), "TopView", &topView, {480.0f, 270.0f});
    RectTransform& viewRect = RectOf(view);
    viewRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    // The pivot matches the top-right anchor, so -32 on both axes is the margin to the canvas
    // edges.
    viewRect.SetPivot({1.0f, 1.0f});
    viewRect.SetAnchoredPosition({-32.0f, -32.0f});
    engine::ui::Text& caption = engine::ui::Label(view.transform(), "Caption", "Camera into a texture", 20);
    RectTransform& captionRect = RectOf(caption);
    // Stretched along the picture's bottom edge with the pivot on its own top, so the caption
    // hangs 6 below the picture and takes its width, 480 here, while the height stays 28.
    captionRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    captionRect.SetPivot({0.5f, 1.0f});
    captionRect.SetAnchoredPosition({0.0f, -6.0f});
    captionRect.SetSizeDelta({0.0f, 28.0f});
}

}  // namespace content
