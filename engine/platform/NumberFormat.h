#pragma once
// How the device writes numbers: the decimal mark and the digit-group
// separator of its locale ("de_DE.UTF-8" writes 1.000,50; "fr_FR" 1 000,50;
// "de_CH" 1'000.50; English, Japanese and unknown locales 1,000.50). The
// locale is the "device.language" setting, else $LC_ALL, $LC_NUMERIC, $LANG.
#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
  public:
    std::string decimal = ".";
    std::string group = ",";

    [[nodiscard]] static NumberFormat forLocale(std::string_view locale);
    [[nodiscard]] static NumberFormat device();

    // hundredths / 100 with two decimals and grouped whole digits: 100000 -> "1,000.00".
    [[nodiscard]] std::string twoDecimals(long long hundredths) const;
};

}  // namespace engine
