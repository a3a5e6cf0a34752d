/*
 * Bakes the meshes of a folding chair and of every look once, then assembles figures from them.
 * The constructor fills one mesh list per body part, all indexed by look, and Build picks the same
 * index from each. Every moving part is modelled around its own joint and hung under the part that
 * carries it, so turning a torso takes head and arms along. Build ends by handing those transforms
 * to the FigurePoser on the figure's root.
 */
#include "content/world/SeatedFigure.h"

#include <array>
#include <string>

#include "content/world/FigurePoser.h"
#include "content/world/MeshBaker.h"
#include "content/world/TownKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace content {

namespace {
// The four colour tables are read with the same index, and the last entry belongs to kPlayerLook.
// When kLooks grows, each needs a new entry before that last one: a short list still compiles and
// leaves its end zeroed.
constexpr std::array<glm::vec4, FigureKit::kLooks + 1> kShirts = {
    Rgb(70, 110, 170), Rgb(190, 70, 60),   Rgb(80, 150, 100), Rgb(220, 180, 70),
    Rgb(130, 90, 160), Rgb(230, 230, 225), Rgb(240, 130, 40)};
constexpr std::array<glm::vec4, FigureKit::kLooks + 1> kTrousers = {
    Rgb(50, 56, 80),   Rgb(90, 80, 66), Rgb(40, 40, 44), Rgb(70, 96, 130),
    Rgb(110, 100, 86), Rgb(56, 64, 92), Rgb(46, 60, 96)};
constexpr std::array<glm::vec4, FigureKit::kLooks + 1> kSkins = {
    Rgb(236, 196, 160), Rgb(190, 140, 100), Rgb(140, 96, 66),  Rgb(244, 208, 176),
    Rgb(210, 160, 120), Rgb(110, 74, 52),   Rgb(236, 196, 160)};
constexpr std::array<glm::vec4, FigureKit::kLooks + 1> kHair = {
    Rgb(60, 40, 28),    Rgb(30, 26, 24), Rgb(170, 130, 70), Rgb(120, 70, 40),
    Rgb(200, 200, 196), Rgb(26, 22, 20), Rgb(220, 60, 40)};
constexpr glm::vec4 kShoe = Rgb(40, 34, 30);
constexpr glm::vec4 kChairMetal = Rgb(96, 100, 108);
constexpr glm::vec4 kChairSeat = Rgb(150, 120, 84);

// Where the limbs hinge, in the figure's space (seat height about 0.45).
constexpr glm::vec3 kHip{0.0f, 0.52f, -0.02f};
// Neck and shoulders are applied under the torso, whose origin is kHip, so the neck sits at 0.52 +
// 0.6 = 1.12 above the figure's origin.
constexpr glm::vec3 kNeck{0.0f, 0.6f, 0.0f};
constexpr glm::vec3 kShoulder{0.27f, 0.5f, 0.0f};
// The elbow, below the shoulder in the upper arm's space.
constexpr glm::vec3 kElbow{0.0f, -0.28f, 0.0f};
}  // namespace

FigureKit::FigureKit() {
    MeshBaker chair;
    // The seat's top is at 0.44 + 0.025 = 0.465, while the thighs reach down to 0.44, so the
    // figure sinks slightly into the seat and no gap shows.
    chair.Box({0, 0.44f, 0.03f}, {0.5f, 0.05f, 0.46f}, kChairSeat);
    chair.Box({0, 0.78f, -0.2f}, {0.5f, 0.34f, 0.04f}, kChairSeat);
    for (float x : {-0.22f, 0.22f}) {
        for (float z : {-0.19f, 0.22f})
            chair.Box({x, 0.21f, z}, {0.035f, 0.42f, 0.035f}, kChairMetal);
        chair.Box({x, 0.8f, -0.21f}, {0.035f, 0.75f, 0.035f}, kChairMetal);
    }
    m_Chair = chair.Bake("Folding Chair");

    // Runs to kLooks inclusive, because the player's look follows the ordinary ones. Each pass
    // must append exactly one mesh to every list, or the lists stop matching by index.
    for (int look = 0; look <= kLooks; ++look) {
        const auto i = static_cast<std::size_t>(look);
        MeshBaker legs;
        for (float x : {-0.1f, 0.1f}) {
            legs.Box({x, 0.52f, 0.2f}, {0.16f, 0.16f, 0.5f}, kTrousers[i]);
            legs.Box({x, 0.26f, 0.42f}, {0.14f, 0.46f, 0.14f}, kTrousers[i]);
            legs.Box({x, 0.05f, 0.48f}, {0.14f, 0.1f, 0.26f}, kShoe);
        }
        // The pelvis belongs to the legs, which are modelled in the figure's space and stay put
        // while the torso turns above them.
        legs.Box({0, 0.52f, -0.02f}, {0.38f, 0.18f, 0.24f}, kTrousers[i]);
        m_Legs.push_back(legs.Bake("Figure Legs"));

        MeshBaker torso;
        torso.Box({0, 0.3f, 0}, {0.44f, 0.58f, 0.24f}, kShirts[i]);
        // A trouser-coloured waistband around the torso's origin, reaching from -0.02 to 0.06,
        // covers the joint with the pelvis.
        torso.Box({0, 0.02f, 0}, {0.4f, 0.08f, 0.23f}, kTrousers[i]);
        torso.Box({0, 0.6f, 0}, {0.1f, 0.06f, 0.1f}, kSkins[i]);
        m_Torsos.push_back(torso.Bake("Figure Torso"));

        // The sleeve runs on over the elbow, so no gap opens as the forearm bends.
        MeshBaker upperArm;
        upperArm.Box({0, -0.15f, 0}, {0.12f, 0.34f, 0.13f}, kShirts[i]);
        m_UpperArms.push_back(upperArm.Bake("Figure Upper Arm"));
        MeshBaker forearm;
        forearm.Box({0, -0.12f, 0}, {0.11f, 0.26f, 0.12f}, kShirts[i]);
        // The hand's top at -0.24 lies just inside the sleeve, which ends at -0.25.
        forearm.Box({0, -0.3f, 0}, {0.1f, 0.12f, 0.11f}, kSkins[i]);
        m_Forearms.push_back(forearm.Bake("Figure Forearm"));

        MeshBaker head;
        head.Box({0, 0.17f, 0}, {0.24f, 0.28f, 0.25f}, kSkins[i]);
        head.Box({0, 0.16f, 0.14f}, {0.05f, 0.07f, 0.05f}, kSkins[i]);
        // The face's front is at z 0.125 and the eyes reach 0.132, so they stand proud of it
        // instead of being buried.
        head.Box({-0.06f, 0.2f, 0.127f}, {0.04f, 0.04f, 0.01f}, Rgb(30, 30, 36));
        head.Box({0.06f, 0.2f, 0.127f}, {0.04f, 0.04f, 0.01f}, Rgb(30, 30, 36));
        if (look == kPlayerLook) {
            // A cap with a peak, so the player finds the own figure at a glance.
            head.Box({0, 0.33f, -0.01f}, {0.27f, 0.08f, 0.28f}, kHair[i]);
            head.Box({0, 0.3f, 0.17f}, {0.25f, 0.03f, 0.14f}, kHair[i]);
        } else {
            head.Box({0, 0.32f, -0.015f}, {0.26f, 0.07f, 0.27f}, kHair[i]);
            head.Box({0, 0.2f, -0.12f}, {0.26f, 0.2f, 0.04f}, kHair[i]);
        }
        m_Heads.push_back(head.Bake("Figure Head"));
    }
}

engine::GameObject& FigureKit::Build(TownKit& kit, engine::Transform& parent, const glm::vec3& position,
                                     float yawDegrees, int look, float phase) const {
    // Wraps over all seven looks, the player's included: 6 gives the capped figure and 7 starts
    // again at 0. A caller who wants only ordinary looks must keep below kLooks, and look must not
    // be negative.
    const auto i = static_cast<std::size_t>(look % (kLooks + 1));
    engine::GameObject& figure = kit.Object("Figure", &parent, position, yawDegrees);
    kit.Drawn("Chair", &figure.transform(), m_Chair, kit.painted(), glm::vec3(0.0f));
    kit.Drawn("Legs", &figure.transform(), m_Legs[i], kit.painted(), glm::vec3(0.0f));
    engine::GameObject& torso = kit.Drawn("Torso", &figure.transform(), m_Torsos[i], kit.painted(), kHip);
    engine::GameObject& head = kit.Drawn("Head", &torso.transform(), m_Heads[i], kit.painted(), kNeck);
    // Both arms share one mesh, which is symmetric across x; only the shoulder's x is mirrored.
    engine::GameObject& left = kit.Drawn("Left Arm", &torso.transform(), m_UpperArms[i], kit.painted(),
                                         {-kShoulder.x, kShoulder.y, kShoulder.z});
    engine::GameObject& right =
        kit.Drawn("Right Arm", &torso.transform(), m_UpperArms[i], kit.painted(), kShoulder);
    engine::GameObject& leftForearm =
        kit.Drawn("Forearm", &left.transform(), m_Forearms[i], kit.painted(), kElbow);
    engine::GameObject& rightForearm =
        kit.Drawn("Forearm", &right.transform(), m_Forearms[i], kit.painted(), kElbow);

    auto& animator = figure.AddComponent<engine::Animator>();
    auto& poser = figure.AddComponent<FigurePoser>();
    // The poser gets its limbs by reference here, so a part added to the hierarchy above stays
    // unknown to it until it is assigned as well.
    poser.animator = animator;
    poser.torso = torso.transform();
    poser.head = head.transform();
    poser.leftArm = left.transform();
    poser.rightArm = right.transform();
    poser.leftForearm = leftForearm.transform();
    poser.rightForearm = rightForearm.transform();
    poser.phase = phase;
    return figure;
}

}  // namespace content
