#pragma once
// `glowfix report`: runs a population of simulated players through their
// days, each a headless `glowfix run` of its own with its own seed and a skill
// drawn from the mix, as many at once as the machine has cores, and writes
// one HTML page of what their analytics events and run summaries show.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "apps/glowfix/SkillMix.h"

namespace glowfix {

struct ReportOptions {
    int players = 20;
    int days = 10;
    std::string sheet = "A";
    std::string skill;
    std::string out = "report";
    std::string sheetsDir;  // edited CSV sheets instead of the bundled ones
    unsigned seed = 1;
    int jobs = 0;  // 0: one per core
};

class PopulationReport {
  public:
    explicit PopulationReport(ReportOptions options) : options_(std::move(options)) {}

    // Returns the process exit code; errors are one line on err.
    int run(std::ostream& out, std::ostream& err);

  private:
    struct Player {
        std::filesystem::path folder;
        std::vector<std::string> arguments;
        int exitCode = -1;
    };
    std::string prepare();
    [[nodiscard]] std::vector<std::string> argumentsFor(int index, const PlayerSkill& skill) const;
    void runAll(std::ostream& err);
    void showProgress(std::ostream& err, int done) const;
    [[nodiscard]] long cheapestShopPrice() const;

    ReportOptions options_;
    SkillMix mix_;
    std::filesystem::path out_;
    std::string program_;
    std::string packageText_;
    bool clinicStay_ = false;
    std::vector<Player> players_;
    double started_ = 0.0;
};

}  // namespace glowfix
