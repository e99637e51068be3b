#pragma once
// A small chart drawn as inline SVG: one line or one group of bars per named
// series, with its values also kept on the series' element (data-values) so a
// script or a test can read what was drawn.
#include <string>
#include <vector>

namespace glowfix {

class SvgChart {
  public:
    SvgChart(std::string id, std::string title, std::string xLabel);

    void addSeries(std::string name, std::vector<double> values);
    [[nodiscard]] bool empty() const { return series_.empty(); }

    // x runs 1..n; each series a polyline.
    [[nodiscard]] std::string lines() const;
    // One group of bars per category, one bar per series in it.
    [[nodiscard]] std::string bars(const std::vector<std::string>& categories) const;

  private:
    struct Series {
        std::string name;
        std::vector<double> values;
    };
    [[nodiscard]] double maxValue() const;
    [[nodiscard]] std::size_t maxLength() const;
    [[nodiscard]] std::string open() const;
    [[nodiscard]] std::string axes(double top, const std::string& xFirst,
                                   const std::string& xLast) const;
    [[nodiscard]] std::string legend() const;
    [[nodiscard]] static std::string seriesAttributes(const Series& series, std::size_t index);

    std::string id_, title_, xLabel_;
    std::vector<Series> series_;
};

}  // namespace glowfix
