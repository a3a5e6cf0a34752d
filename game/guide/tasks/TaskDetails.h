#pragma once

#include <string>
#include <vector>

// One task list: its lines, in order.
struct TaskData {
    std::string Title;
    std::vector<std::string> data;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("Title", Title);
        visitor("data", data);
    }
};

// A settings asset holding the tutorial's task lists; only the first list is shown.
struct TaskDetails {
    std::vector<TaskData> taskData;

    // The lines of the first list, or none.
    const std::vector<std::string>& Lines() const;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("taskData", taskData);
    }
};
