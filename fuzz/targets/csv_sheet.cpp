// Feeds arbitrary bytes to the CSV sheet reader that `glowfix pack` uses: it
// must end with a sheet or faults, never crash, whatever the quoting.
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "game/data/CsvSheet.h"

GLOWFIX_FUZZ_TARGET(csv_sheet) {
    std::vector<game::PackageFault> faults;
    std::optional<game::CsvSheet> sheet =
        game::CsvSheet::parse(fuzz::textOf(bytes, size), "dataPac_DaysA", faults);
    if (!sheet) return 0;
    // A parsed sheet is rectangular: every row as wide as the header.
    for (const auto& row : sheet->rows())
        if (row.size() != sheet->header().size()) __builtin_trap();
    return 0;
}
