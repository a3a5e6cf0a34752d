#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace app::autoplay {

// The town's walkable street network as the bot plans on it: waypoints at crossings and in front of the
// places, joined where a street runs straight between them.
class StreetMap {
public:
    struct Node {
        std::string name;
        glm::vec3 position{0.0f};
        std::vector<int> neighbours;
    };

    int AddNode(std::string name, const glm::vec3& position);
    // Both ways; out-of-range indices and self-links are ignored.
    void Connect(int a, int b);

    const std::vector<Node>& nodes() const { return m_Nodes; }
    // The node nearest the point on the level; nothing when the map is empty.
    std::optional<int> NearestNode(const glm::vec3& point) const;

    // The shortest way along the streets (A* on straight-line lengths), both ends included; nothing when
    // the two are not connected.
    std::optional<std::vector<int>> FindPath(int from, int to) const;

    // Waypoints from `start` to `goal`: into the street network at the node nearest the start, along it to
    // the node nearest the goal, then to the goal. Nothing when the streets do not connect them; just the
    // goal when the map is empty.
    std::optional<std::vector<glm::vec3>> Route(const glm::vec3& start, const glm::vec3& goal) const;

private:
    std::vector<Node> m_Nodes;
};

}  // namespace app::autoplay
