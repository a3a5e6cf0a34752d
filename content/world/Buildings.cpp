#include "content/world/Buildings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/world/MeshBaker.h"
#include "content/world/TownKit.h"
#include "content/world/TownLayout.h"
#include "engine/core/GameObject.h"

namespace content {

namespace {
using namespace layout;

enum class Style { Houses, Shops, Flats, Offices };

// A row of buildings along the inner edge of a pavement, from `start` to `end`, fronts towards the street.
struct Row {
    glm::vec2 start;
    glm::vec2 end;
    glm::vec3 facing;
    float depth;
    Style style;
};

constexpr std::array<glm::vec4, 8> kWalls = {Rgb(226, 196, 160), Rgb(196, 112, 88), Rgb(236, 226, 204),
                                             Rgb(150, 176, 196), Rgb(214, 170, 96), Rgb(168, 190, 150),
                                             Rgb(206, 150, 140), Rgb(190, 186, 180)};
constexpr std::array<glm::vec4, 4> kRoofs = {Rgb(150, 70, 58), Rgb(86, 92, 104), Rgb(120, 86, 66),
                                             Rgb(70, 110, 100)};
constexpr std::array<glm::vec4, 5> kAwnings = {Rgb(200, 60, 56), Rgb(46, 120, 170), Rgb(60, 150, 90),
                                               Rgb(230, 170, 40), Rgb(140, 70, 150)};
// The side of the squares the buildings are baked in, in metres: about a block's side.
constexpr float kBakedSquare = 25.0f;

constexpr glm::vec4 kGlass = Rgb(58, 82, 110);
// How far frames, glass and doors stand proud of a wall at most.
constexpr float kDetailDepth = 0.15f;
constexpr glm::vec4 kGlassLight = Rgb(120, 160, 190);
constexpr glm::vec4 kFrame = Rgb(240, 238, 230);
constexpr glm::vec4 kDoor = Rgb(96, 66, 48);
constexpr glm::vec4 kConcrete = Rgb(150, 150, 146);

glm::vec4 Shade(const glm::vec4& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, 1.0f};
}

class BuildingMaker {
public:
    BuildingMaker(TownKit& kit, engine::Transform& root) : m_Kit(kit), m_Root(root), m_Random(20261223u) {}

    void Fill(const Row& row) {
        const glm::vec2 span = row.end - row.start;
        const float length = glm::length(span);
        const glm::vec2 along = span / length;
        float at = 0.0f;
        while (length - at > 4.0f) {
            float width = Uniform(row.style == Style::Houses ? 8.0f : 9.0f,
                                  row.style == Style::Offices ? 16.0f : 13.0f);
            if (length - at - width < 6.0f) width = length - at;
            const glm::vec2 mid = row.start + along * (at + width * 0.5f);
            const float depth = std::min(row.depth, Uniform(row.depth * 0.7f, row.depth));
            Building({mid.x, kKerb, mid.y}, YawAwayFrom(row.facing), width - 0.4f, depth, row.style);
            at += width;
        }
    }

    void Bake() {
        for (auto& [name, baker] : m_Bakers) {
            m_Kit.Drawn(name, &m_Root, baker.Bake(name), m_Kit.painted(), glm::vec3(0.0f));
        }
    }

private:
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_Random); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Random); }

    // One baked mesh per square of the town's grid: what is out of view is not drawn, and the squares are
    // drawn nearest first, so nearer fronts hide farther ones from the depth test before they are shaded.
    MeshBaker& BakerAt(const glm::vec3& at) {
        const int column = static_cast<int>(std::floor(at.x / kBakedSquare));
        const int row = static_cast<int>(std::floor(at.z / kBakedSquare));
        return m_Bakers["Buildings " + std::to_string(column) + "," + std::to_string(row)];
    }

    void Building(const glm::vec3& front, float yaw, float width, float depth, Style style) {
        float height = 0.0f;
        switch (style) {
            case Style::Houses:
                height = Pick(2) == 0 ? 3.4f : 6.2f;
                break;
            case Style::Shops:
                height = 3.0f * static_cast<float>(1 + Pick(2)) + 0.6f;
                break;
            case Style::Flats:
                height = 3.0f * static_cast<float>(3 + Pick(3)) + 0.6f;
                break;
            case Style::Offices:
                height = 3.2f * static_cast<float>(5 + Pick(4)) + 0.8f;
                break;
        }
        MeshBaker& baker = BakerAt(front);
        glm::mat4 frame = glm::translate(glm::mat4(1.0f), front);
        frame = glm::rotate(frame, glm::radians(yaw), glm::vec3(0, 1, 0));
        baker.SetFrame(frame);
        const glm::vec4 wall = kWalls[static_cast<std::size_t>(Pick(kWalls.size()))];
        baker.Box({0, height * 0.5f, depth * 0.5f}, {width, height, depth}, wall);
        if (style == Style::Houses) {
            House(baker, width, depth, height, wall);
        } else {
            Block(baker, width, depth, height, wall, style);
        }
        baker.SetFrame(glm::mat4(1.0f));
        // The solid takes in the window frames, glass and doors standing proud of the front and sides, so
        // a walker's view stops short of them.
        engine::GameObject& solid = m_Kit.Solid(
            m_Root, glm::vec3(frame * glm::vec4(0, height * 0.5f, (depth - kDetailDepth) * 0.5f, 1)),
            {width + 2 * kDetailDepth, height, depth + kDetailDepth}, yaw);
        solid.SetName("Building");
    }

    // A row of windows across a face at one height: `face` picks the front (0) or a side (-1 left, 1 right).
    void Windows(MeshBaker& baker, float width, float depth, float y, float windowHeight,
                 const glm::vec4& glass, int face) {
        const float run = face == 0 ? width : depth;
        const int count = std::max(1, static_cast<int>(run / 3.0f));
        const float step = run / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float s = -run * 0.5f + step * (static_cast<float>(i) + 0.5f);
            if (face == 0) {
                baker.Box({s, y, -0.04f}, {1.5f, windowHeight, 0.1f}, kFrame);
                baker.Box({s, y, -0.07f}, {1.26f, windowHeight - 0.24f, 0.1f}, glass);
            } else {
                const float x = face * (width * 0.5f + 0.04f);
                baker.Box({x, y, s + depth * 0.5f}, {0.1f, windowHeight, 1.5f}, kFrame);
                baker.Box({x + face * 0.03f, y, s + depth * 0.5f}, {0.1f, windowHeight - 0.24f, 1.26f},
                          glass);
            }
        }
    }

    void Block(MeshBaker& baker, float width, float depth, float height, const glm::vec4& wall, Style style) {
        const float storey = style == Style::Offices ? 3.2f : 3.0f;
        const int floors = static_cast<int>((height - 0.6f) / storey);
        const int firstUpper = style == Style::Offices ? 0 : 1;
        // The shop front on the ground floor: a wide window, a door and a striped awning.
        if (style != Style::Offices) {
            const glm::vec4 awning = kAwnings[static_cast<std::size_t>(Pick(kAwnings.size()))];
            baker.Box({-width * 0.12f, 1.35f, -0.05f}, {width * 0.6f, 1.9f, 0.12f}, kGlassLight);
            baker.Box({width * 0.32f, 1.1f, -0.05f}, {1.3f, 2.2f, 0.12f}, kDoor);
            baker.Box({0, 2.55f, -0.06f}, {width, 0.35f, 0.14f}, Shade(wall, 0.7f));
            baker.Wedge({0, 2.95f, -0.7f}, {width * 0.9f, 0.45f, 1.4f}, 0.0f, awning);
        } else {
            baker.Box({0, 1.6f, -0.05f}, {width * 0.8f, 2.8f, 0.12f}, kGlassLight);
            baker.Box({0, 3.1f, -0.9f}, {width * 0.5f, 0.25f, 1.8f}, kConcrete);
        }
        const glm::vec4 glass = style == Style::Offices ? kGlassLight : kGlass;
        for (int floor = firstUpper; floor < floors; ++floor) {
            if (style == Style::Offices && floor == 0) continue;
            const float y = storey * static_cast<float>(floor) + storey * 0.5f + 0.1f;
            const float windowHeight = style == Style::Offices ? 2.2f : 1.5f;
            Windows(baker, width, depth, y, windowHeight, glass, 0);
            Windows(baker, width, depth, y, windowHeight, glass, -1);
            Windows(baker, width, depth, y, windowHeight, glass, 1);
            if (style == Style::Offices)
                baker.Box({0, storey * static_cast<float>(floor), -0.05f}, {width + 0.1f, 0.22f, 0.12f},
                          Shade(wall, 0.8f));
        }
        // The parapet and what stands on the roof.
        baker.Box({0, height + 0.2f, depth * 0.5f}, {width + 0.3f, 0.4f, depth + 0.3f}, Shade(wall, 0.82f));
        baker.Box({0, height + 0.05f, depth * 0.5f}, {width - 0.6f, 0.3f, depth - 0.6f}, kConcrete);
        baker.Box({width * 0.2f, height + 0.7f, depth * 0.6f}, {1.6f, 1.0f, 1.2f}, Rgb(200, 200, 196));
        if (Pick(2) == 0)
            baker.Cylinder({-width * 0.25f, height + 0.2f, depth * 0.55f}, 0.9f, 2.0f, Rgb(120, 100, 84));
    }

    void House(MeshBaker& baker, float width, float depth, float height, const glm::vec4& wall) {
        const glm::vec4 roof = kRoofs[static_cast<std::size_t>(Pick(kRoofs.size()))];
        const float rise = depth * 0.35f;
        // A gable: two slopes meeting over the middle, ridge along the front.
        baker.Wedge({0, height + rise * 0.5f, depth * 0.25f - 0.15f},
                    {width + 0.6f, rise, depth * 0.5f + 0.3f}, 0.0f, roof);
        baker.Wedge({0, height + rise * 0.5f, depth * 0.75f + 0.15f},
                    {width + 0.6f, rise, depth * 0.5f + 0.3f}, 180.0f, roof);
        baker.Box({width * 0.28f, height + rise * 0.8f, depth * 0.7f}, {0.8f, 1.8f, 0.8f}, Rgb(140, 80, 66));
        baker.Box({-width * 0.25f, 1.1f, -0.05f}, {1.1f, 2.2f, 0.12f}, kDoor);
        baker.Box({-width * 0.25f, 0.1f, -0.6f}, {1.8f, 0.2f, 1.2f}, kConcrete);
        baker.Box({width * 0.15f, 1.6f, -0.04f}, {1.6f, 1.3f, 0.1f}, kFrame);
        baker.Box({width * 0.15f, 1.6f, -0.07f}, {1.36f, 1.06f, 0.1f}, kGlass);
        Windows(baker, width, depth, 1.6f, 1.2f, kGlass, -1);
        Windows(baker, width, depth, 1.6f, 1.2f, kGlass, 1);
        if (height > 5.0f) Windows(baker, width, depth, 4.5f, 1.2f, kGlass, 0);
        (void)wall;
    }

    TownKit& m_Kit;
    engine::Transform& m_Root;
    std::mt19937 m_Random;
    std::map<std::string, MeshBaker> m_Bakers;
};

// The rows, block by block. Inner blocks run from 8 to 42 off the middle streets; the pavement's inner edge
// of the outer land is 58 out.
std::vector<Row> Rows() {
    const glm::vec3 N{0, 0, 1}, S{0, 0, -1}, E{1, 0, 0}, W{-1, 0, 0};
    return {
        // North-east block: Maple Self Storage on its north side.
        {{8, 42}, {16, 42}, N, 12, Style::Shops},
        {{34, 42}, {42, 42}, N, 12, Style::Flats},
        {{8, 8}, {42, 8}, S, 12, Style::Offices},
        {{8, 20}, {8, 27}, W, 7, Style::Shops},
        {{42, 20}, {42, 27}, E, 7, Style::Shops},
        // North-west block: Oak Street Lockers on its west side.
        {{-42, 42}, {-8, 42}, N, 8, Style::Flats},
        {{-42, 8}, {-8, 8}, S, 8, Style::Shops},
        {{-8, 16}, {-8, 34}, E, 11, Style::Flats},
        // South-east block: Downtown Storage on its south side, tall offices on the middle street.
        {{8, -8}, {42, -8}, N, 12, Style::Offices},
        {{8, -42}, {16, -42}, S, 12, Style::Shops},
        {{34, -42}, {42, -42}, S, 12, Style::Flats},
        {{8, -27}, {8, -20}, W, 7, Style::Shops},
        {{42, -27}, {42, -20}, E, 7, Style::Shops},
        // The outskirts along the ring streets.
        {{-55, 58}, {-34, 58}, S, 11, Style::Houses},
        {{-16, 58}, {-8, 58}, S, 11, Style::Shops},
        {{8, 58}, {55, 58}, S, 11, Style::Houses},
        {{-55, -58}, {-34, -58}, N, 11, Style::Houses},
        {{-16, -58}, {-8, -58}, N, 11, Style::Shops},
        {{8, -58}, {55, -58}, N, 11, Style::Houses},
        {{58, 8}, {58, 13}, W, 11, Style::Shops},
        {{58, 37}, {58, 55}, W, 11, Style::Flats},
        {{58, -55}, {58, -8}, W, 11, Style::Flats},
        {{-58, 8}, {-58, 55}, E, 11, Style::Houses},
        {{-58, -55}, {-58, -35}, E, 11, Style::Houses},
        {{-58, -15}, {-58, -8}, E, 11, Style::Shops},
        // Houses along the middle streets out of town.
        {{-8, 62}, {-8, 96}, E, 10, Style::Houses},
        {{8, 62}, {8, 96}, W, 10, Style::Houses},
        {{-8, -96}, {-8, -62}, E, 10, Style::Houses},
        {{8, -96}, {8, -62}, W, 10, Style::Houses},
        {{62, -8}, {96, -8}, N, 10, Style::Houses},
        {{62, 8}, {96, 8}, S, 10, Style::Houses},
        {{-96, -8}, {-62, -8}, N, 10, Style::Houses},
        {{-96, 8}, {-62, 8}, S, 10, Style::Houses},
    };
}
}  // namespace

void BuildBuildings(TownKit& kit, engine::Transform& parent) {
    engine::GameObject& root = kit.Object("Buildings", &parent, glm::vec3(0.0f));
    BuildingMaker maker(kit, root.transform());
    for (const Row& row : Rows())
        maker.Fill(row);
    maker.Bake();
}

}  // namespace content
