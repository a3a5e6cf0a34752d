/*
 * Holds three lists of allowed dimension values and hands them to a visitor by name. The values
 * set here are defaults that stand until a visitor or other code overwrites the public lists.
 */
#pragma once

#include <string>
#include <vector>

namespace VelmoraSDKSlim {

// The Analytics section of GameSettings: the values each GameAnalytics custom dimension may take.
class AnalyticsEditor {
public:
    std::vector<std::string> GameAnalyticsCustomDimensions01{"ConfigVersion_0.1", "ConfigVersion_0.1.0",
                                                             "ConfigVersion_0.2", "ConfigVersion_0.2.0",
                                                             "ConfigVersion_0.3", "ConfigVersion_0.3.0"};
    std::vector<std::string> GameAnalyticsCustomDimensions02{"LevelComplete_1", "LevelComplete_2",
                                                             "LevelComplete_3", "LevelComplete_4",
                                                             "LevelComplete_5", "LevelComplete_10"};
    // Starts empty, unlike the other two, so the third dimension has no values unless some are
    // filled in.
    std::vector<std::string> GameAnalyticsCustomDimensions03;

    // The lists are passed as non-const references, so the same method serves a visitor that reads
    // them and one that fills them.
    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("GameAnalyticsCustomDimensions01", GameAnalyticsCustomDimensions01);
        visitor("GameAnalyticsCustomDimensions02", GameAnalyticsCustomDimensions02);
        visitor("GameAnalyticsCustomDimensions03", GameAnalyticsCustomDimensions03);
    }
};

}  // namespace VelmoraSDKSlim
