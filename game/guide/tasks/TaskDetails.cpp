/*
 * The static empty vector lets Lines return a valid reference even when the asset holds no list.
 */
#include "game/guide/tasks/TaskDetails.h"

const std::vector<std::string>& TaskDetails::Lines() const {
    static const std::vector<std::string> kNone;
    return taskData.empty() ? kNone : taskData.front().data;
}
