/*
 * Lets a test see which engine callbacks reach a component and in what order, by appending one
 * text entry for each to a list the test owns. Recorders given the same list interleave there, so
 * it also shows the order between components.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

// A component that writes every lifecycle callback it receives as "<label>.<Callback>" into a shared list.
class CallRecorder : public engine::Component {
public:
    CallRecorder(std::vector<std::string>& calls, std::string label)
        : m_Calls(calls), m_Label(std::move(label)) {}

    int updates = 0;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override {
        ++updates;
        Record("Update");
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    void Record(const char* callback) { m_Calls.push_back(m_Label + "." + callback); }

private:
    // A reference, so the list must outlive the component, up to and including OnDestroy.
    std::vector<std::string>& m_Calls;
    std::string m_Label;
};

// The order is part of the type, so recorders of different orders are different component types.
template <int Order>
class OrderedRecorder : public CallRecorder {
public:
    static constexpr int ExecutionOrder = Order;
    using CallRecorder::CallRecorder;
};

}  // namespace testing_support
