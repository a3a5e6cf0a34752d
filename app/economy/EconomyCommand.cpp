/*
 * Runs the economy measurement from start to end: scratch folder, game host, auction table,
 * samples, tier summaries, chart and JSON report. Each stage feeds the next, and a stage that
 * fails writes its reason to standard error and ends the run with 1. The report is printed only
 * after the chart has been written, so the path it names refers to a finished file.
 */
#include "app/economy/EconomyCommand.h"

#include <iostream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/economy/AuctionSimulation.h"
#include "app/economy/AuctionTable.h"
#include "app/economy/EconomyChart.h"
#include "app/economy/TierSummary.h"
#include "app/runtime/GameHost.h"
#include "app/runtime/ScratchDirectory.h"
#include "engine/ui/UiSystem.h"

namespace app {

int RunEconomy(const EconomyOptions& options) {
    ScratchDirectory scratch("lockup-economy");
    if (scratch.path().empty()) {
        std::cerr << "lockup: cannot create a scratch data folder for the economy run\n";
        return 1;
    }
    // The seed goes into the report even when it was drawn at random, so that a run can be
    // repeated with it.
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    // Declared after `scratch` and so destroyed before it, while the scratch object still exists.
    GameHost host(scratch.path(), seed);
    engine::Engine& engine = host.engine();
    engine.log().SetEnabled(false);
    economy::AuctionTable table(engine.scenes().CreateScene("Economy"));
    if (table.auctions.empty()) {
        std::cerr << "lockup: the auction catalogue has no auction to play\n";
        return 1;
    }

    const std::vector<economy::AuctionSample> samples = economy::PlayAuctions(engine, table, options.runs);
    const std::vector<economy::TierSummary> tiers = economy::SummariseByTier(samples);
    const std::filesystem::path chart = options.outDirectory / "economy.png";
    std::string failure;
    if (!economy::WriteEconomyChart(tiers, engine.ui().fonts().Default(), chart, failure)) {
        std::cerr << "lockup: cannot write the chart: " << failure << "\n";
        return 1;
    }

    nlohmann::json report{{"runs_per_auction", options.runs}, {"seed", seed}, {"chart", chart.string()}};
    report["tiers"] = nlohmann::json::array();
    for (const economy::TierSummary& tier : tiers)
        report["tiers"].push_back(economy::ToJson(tier));
    std::cout << report.dump() << "\n";
    return 0;
}

}  // namespace app
