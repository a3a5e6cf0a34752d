/*
 * Lays out four looping videos in two rows on a canvas, each with a caption that follows its
 * playback. AddVideo puts the player and the caption's updater on the same object as the raw
 * image, so the three share one lifetime. From then on the updater polls the player each update
 * and rewrites the caption when the numbers change.
 */
#include "content/demo/VideoShowcase.h"

#include <string>

#include "content/ui/GameWidgets.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "engine/video/VideoPlayer.h"

namespace content {

namespace {

using engine::ui::RectTransform;
using engine::video::VideoPlayer;

constexpr glm::vec2 kScreenSize{720.0f, 405.0f};

// Says which picture of how many its player shows, or why it plays nothing.
class PictureCounter : public engine::Component {
public:
    // Must be called before the first Update, which uses both pointers without checking them. The
    // player and the text have to outlive this component.
    void Watch(const VideoPlayer& player, engine::ui::Text& text, std::string name) {
        m_Player = &player;
        m_Text = &text;
        m_Name = std::move(name);
    }

protected:
    void Update() override {
        const long frame = m_Player->frame();
        const unsigned long count = m_Player->frameCount();
        // Skips building and setting a new string while the same picture is still up.
        if (frame == m_ShownFrame && count == m_ShownCount) return;
        m_ShownFrame = frame;
        m_ShownCount = count;
        // An error takes precedence over the other texts, and a count of 0 reads as still
        // preparing. Frames count from 0, so frame 0 of 250 shows as "picture 1 / 250".
        m_Text->SetText(!m_Player->lastError().empty() ? m_Player->lastError()
                        : count == 0                   ? m_Name + "  preparing"
                                     : m_Name + "  picture " + std::to_string(frame + 1) + " / " +
                                           std::to_string(count));
    }

private:
    const VideoPlayer* m_Player = nullptr;  // on the same object
    engine::ui::Text* m_Text = nullptr;     // a child of it
    std::string m_Name;
    // A value no real picture has, so the first Update gets past the comparison and writes the
    // caption.
    long m_ShownFrame = -2;
    unsigned long m_ShownCount = 0;
};

void AddVideo(engine::Transform& parent, const std::string& file, const glm::vec2& centre, bool sound) {
    // Created without a texture because the player that owns it is added to this very object
    // below.
    engine::ui::RawImage& screen = engine::ui::MakeRawImage(parent, file, nullptr, kScreenSize);
    RectOf(screen).SetAnchoredPosition(centre);
    auto& player = screen.gameObject().AddComponent<VideoPlayer>();
    player.SetUrl((engine::Engine::Get().resources().AssetsRoot() / "crosspromo/KIV/VideoInterstitial" / file)
                      .string());
    player.SetIsLooping(true);
    if (!sound) player.SetAudioOutputMode(engine::video::VideoAudioOutputMode::None);
    player.Play();
    screen.SetTexture(&player.texture());

    engine::ui::Text& caption = engine::ui::Label(screen.transform(), "Caption", file, 24);
    RectTransform& captionRect = RectOf(caption);
    // Stretched along the screen's bottom edge and hung from its own top: a size delta of 0 keeps
    // the screen's width, and the text fills the band from 8 to 42 units below the picture.
    captionRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    captionRect.SetPivot({0.5f, 1.0f});
    captionRect.SetAnchoredPosition({0.0f, -8.0f});
    captionRect.SetSizeDelta({0.0f, 34.0f});
    screen.gameObject().AddComponent<PictureCounter>().Watch(player, caption, file);
}

}  // namespace

void BuildVideoShowcase(engine::Scene& scene) {
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(scene, "Video Canvas", {1920.0f, 1080.0f}, 0.5f);
    engine::ui::Image& background = engine::ui::MakeImage(canvas.transform(), "Background",
                                                          {0.07f, 0.08f, 0.12f, 1.0f}, {1920.0f, 1080.0f});
    engine::ui::Text& title =
        engine::ui::Label(background.transform(), "Title", "Promo videos", 40, {1.0f, 0.78f, 0.22f, 1.0f});
    RectOf(title).SetAnchoredPosition({0.0f, 490.0f});
    RectOf(title).SetSizeDelta({800.0f, 56.0f});
    // Half a screen plus 40 gives 400, so the left column spans -760 to -40, the right one 40 to
    // 760, with a gap of 80 between them.
    const float dx = kScreenSize.x / 2.0f + 40.0f;
    // One tune at a time is music; four are noise.
    AddVideo(background.transform(), "BrickFall.mp4", {-dx, 215.0f}, true);
    AddVideo(background.transform(), "BrickFall1.mp4", {dx, 215.0f}, false);
    AddVideo(background.transform(), "TinyFarm.mp4", {-dx, -275.0f}, false);
    AddVideo(background.transform(), "RoadRush.mp4", {dx, -275.0f}, false);
}

}  // namespace content
