/*
 * Shared helpers for the physics tests: a test world whose frames match its physics steps, and a
 * component that writes down contacts. Tests build their scene with Create, Box and Ball, attach a
 * ContactLog where they want to listen, and then let time pass with Run. Contacts arrive in the
 * caller's own list, so they can be checked after the run.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A running engine with one fixed step, and so one physics step, per 0.02 s frame.
class PhysicsTestWorld {
public:
    // The frame length has to equal the fixed step. Tests that pair one Move or MovePosition with
    // Run(0.02) depend on getting exactly one physics step from it.
    PhysicsTestWorld() : m_World(TestWorldOptions{.frameSeconds = 0.02}) {}

    TestWorld& world() { return m_World; }
    // Takes simulated seconds, not frames: Run(2.0) is 100 frames.
    void Run(double seconds) { m_World.StepSeconds(seconds); }

    engine::GameObject& Create(std::string name, const glm::vec3& position = glm::vec3(0.0f),
                               engine::Transform* parent = nullptr) {
        engine::GameObject& object = m_World.Create(std::move(name), parent);
        object.transform().SetPosition(position);
        return object;
    }
    // A static box.
    engine::GameObject& Box(std::string name, const glm::vec3& position, const glm::vec3& size,
                            int layer = 0) {
        engine::GameObject& object = Create(std::move(name), position);
        object.SetLayer(layer);
        // With a collider but no Rigidbody the box stays where it is put. Tests may still adjust
        // it afterwards, for example by turning its collider into a trigger.
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }
    // A dynamic ball.
    engine::GameObject& Ball(std::string name, const glm::vec3& position, float radius = 0.5f,
                             int layer = 0) {
        engine::GameObject& object = Create(std::move(name), position);
        object.SetLayer(layer);
        object.AddComponent<engine::SphereCollider>().SetRadius(radius);
        // The Rigidbody is what makes the ball fall and react to hits; without it, it would be as
        // static as Box.
        object.AddComponent<engine::Rigidbody>();
        return object;
    }

private:
    TestWorld m_World;
};

// Writes every contact its object hears as "<label> <Callback> <other object>" into a shared list.
class ContactLog : public engine::Component {
public:
    // The list is held by reference and must outlive the component, which can still report exits
    // while the world is torn down.
    ContactLog(std::vector<std::string>& entries, std::string label)
        : m_Entries(entries), m_Label(std::move(label)) {}

    // Full copies of the enter events, for tests that need more than the names in the text list.
    // They stay available after the callback has returned.
    std::vector<engine::Collision> collisionEnters;

protected:
    // Beginnings and ends are recorded but not the time between, so a body at rest does not add a
    // line per step.
    void OnTriggerEnter(engine::Collider& other) override { Record("TriggerEnter", other); }
    void OnTriggerExit(engine::Collider& other) override { Record("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        collisionEnters.push_back(collision);
        Record("CollisionEnter", *collision.collider);
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        Record("CollisionExit", *collision.collider);
    }

private:
    void Record(const char* callback, const engine::Collider& other) {
        // For a zone labelled "Zone" that the player walks into, the entry reads "Zone
        // TriggerEnter Player".
        m_Entries.push_back(m_Label + " " + callback + " " + other.gameObject().name());
    }

    // Several components can share one list; their entries then stand in the order in which the
    // callbacks ran.
    std::vector<std::string>& m_Entries;
    std::string m_Label;
};

}  // namespace testing_support
