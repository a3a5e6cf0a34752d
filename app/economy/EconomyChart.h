#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/economy/TierSummary.h"

namespace engine::ui {
class Font;
}

namespace app::economy {

// Draws the tiers side by side, each as three bars (mean cost, mean sale value of a won unit, mean profit)
// with whiskers one standard deviation either way and the mean written above, and writes it as a PNG.
// Returns false with the reason in `failure`.
bool WriteEconomyChart(const std::vector<TierSummary>& tiers, const engine::ui::Font* font,
                       const std::filesystem::path& file, std::string& failure);

}  // namespace app::economy
