#pragma once
// `glowfix shots --out DIR`: plays every scene headless, in both languages,
// with a won and a lost play where the two differ, each run a `glowfix run`
// of its own taking its pictures, and puts the pictures on one contact sheet
// (DIR/contact_sheet.png) beside the single pictures (DIR/<lang>/...).
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "apps/glowfix/ContactSheet.h"

namespace glowfix {

struct ShotsOptions {
    std::string out = "shots";
    int jobs = 3;
    int tileWidth = 160;
};

class ShotsCommand {
  public:
    explicit ShotsCommand(ShotsOptions options) : options_(std::move(options)) {}

    // Returns the process exit code; errors are lines on err.
    int run(std::ostream& out, std::ostream& err);

    // One run of the game and the pictures it is asked for (labels as the run names them).
    struct Run {
        std::string name;
        std::string lang;
        std::vector<std::string> flags;
        std::vector<std::string> wanted;
        std::string row;  // heading of the sheet row its pictures go to
    };
    [[nodiscard]] static std::vector<Run> plan();
    // The first picture of the folder for each wanted label, in wanted order.
    [[nodiscard]] static std::vector<ContactSheet::Tile> pick(const std::filesystem::path& folder,
                                                              const Run& run);

    // The sheet's caption of a picture label.
    [[nodiscard]] static std::string captionOf(const std::string& label, bool lost);

  private:
    [[nodiscard]] std::filesystem::path folderOf(const Run& run) const;

    ShotsOptions options_;
};

}  // namespace glowfix
