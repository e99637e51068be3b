/*
 * Builds a chart as SVG text by joining fragments. Series are gathered first; lines() or bars()
 * then takes the largest value as the scale, opens the svg element, adds axes, shapes and legend,
 * and closes it. A series is known by its index throughout, which ties its colour in the drawing
 * to the one in the legend. Drawing changes nothing in the object, so the same series can be drawn
 * both ways.
 */
#include "apps/glowfix/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace glowfix {
namespace {

constexpr double kWidth = 640, kHeight = 320;
// Margins around the plot: the top one holds the title and the legend row, the left one the value
// labels, the bottom one the category labels and the x label.
constexpr double kLeft = 72, kRight = 16, kTop = 60, kBottom = 44;
// The plot area is 552 by 216, from x 72 to 624 and y 60 to 276.
constexpr double kPlotW = kWidth - kLeft - kRight, kPlotH = kHeight - kTop - kBottom;
const char* const kColours[] = {"#3366cc", "#dc3912", "#ff9900", "#109618",
                                "#990099", "#0099c6", "#dd4477", "#66aa00"};

// Coordinates and axis labels: short, and whole numbers once they are large.
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, std::abs(v) >= 1000 ? "%.0f" : "%.4g", v);
    return text;
}

// Values kept for readers of the page: exact enough to compute with.
std::string exact(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// Needed for every caller's text put into the markup, in elements as well as in double-quoted
// attributes; a bare & or < would make the SVG malformed.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// SVG's y grows downwards, so 0 lands on the base line at 276 and a value equal to top at 60. A
// top of 0 puts everything on the base line instead of dividing by zero.
double yOf(double value, double top) {
    return kTop + kPlotH - (top > 0 ? value / top * kPlotH : 0.0);
}

}  // namespace

SvgChart::SvgChart(std::string id, std::string title, std::string xLabel)
    : id_(std::move(id)), title_(std::move(title)), xLabel_(std::move(xLabel)) {}

void SvgChart::addSeries(std::string name, std::vector<double> values) {
    series_.push_back({std::move(name), std::move(values)});
}

// Leaves 5 % of room above the highest point: a maximum of 10 gives a scale up to 10.5. With no
// series, or no value above zero, the scale is 1, so callers can divide by it.
double SvgChart::maxValue() const {
    double top = 0.0;
    for (const Series& s : series_)
        for (double v : s.values) top = std::max(top, v);
    return top > 0.0 ? top * 1.05 : 1.0;
}

// The longest series sets the x scale of lines(), so a shorter one ends early instead of being
// stretched.
std::size_t SvgChart::maxLength() const {
    std::size_t n = 0;
    for (const Series& s : series_) n = std::max(n, s.values.size());
    return n;
}

// Leaves the svg element open; the caller has to append the closing tag after its own content.
std::string SvgChart::open() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" data-chart=\"" + escape(id_) +
           "\" viewBox=\"0 0 " + number(kWidth) + " " + number(kHeight) + "\" width=\"" +
           number(kWidth) + "\" height=\"" + number(kHeight) + "\">\n<title>" + escape(title_) +
           "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n<text x=\"" +
           number(kLeft) + "\" y=\"22\" font-size=\"15\" font-weight=\"bold\">" + escape(title_) +
           "</text>\n";
}

// Draws only the two axis lines and labels their ends: top and 0 on the left, xFirst and xLast
// below. bars() passes empty end labels because it writes its category names on that same row.
std::string SvgChart::axes(double top, const std::string& xFirst, const std::string& xLast) const {
    const std::string base = number(kTop + kPlotH), right = number(kLeft + kPlotW);
    std::string svg = "<g class=\"axes\" stroke=\"#444\">\n<line x1=\"" + number(kLeft) +
                      "\" y1=\"" + number(kTop) + "\" x2=\"" + number(kLeft) + "\" y2=\"" + base +
                      "\"/>\n<line x1=\"" + number(kLeft) + "\" y1=\"" + base + "\" x2=\"" + right +
                      "\" y2=\"" + base + "\"/>\n</g>\n";
    svg += "<g font-size=\"11\" fill=\"#444\">\n";
    svg += "<text x=\"" + number(kLeft - 6) + "\" y=\"" + number(kTop + 4) +
           "\" text-anchor=\"end\">" + number(top) + "</text>\n";
    svg +=
        "<text x=\"" + number(kLeft - 6) + "\" y=\"" + base + "\" text-anchor=\"end\">0</text>\n";
    svg += "<text x=\"" + number(kLeft) + "\" y=\"" + number(kTop + kPlotH + 16) + "\">" +
           escape(xFirst) + "</text>\n";
    svg += "<text x=\"" + right + "\" y=\"" + number(kTop + kPlotH + 16) +
           "\" text-anchor=\"end\">" + escape(xLast) + "</text>\n";
    svg += "<text x=\"" + number(kLeft + kPlotW / 2) + "\" y=\"" + number(kHeight - 8) +
           "\" text-anchor=\"middle\">" + escape(xLabel_) + "</text>\n</g>\n";
    return svg;
}

std::string SvgChart::legend() const {
    std::string svg = "<g class=\"legend\" font-size=\"11\">\n";
    double x = kLeft;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const char* colour = kColours[i % std::size(kColours)];
        svg += "<rect x=\"" + number(x) + "\" y=\"32\" width=\"10\" height=\"10\" fill=\"" +
               colour + "\"/><text x=\"" + number(x + 14) + "\" y=\"41\">" +
               escape(series_[i].name) + "</text>\n";
        // Text cannot be measured here, so the step is an estimate: 24 for the swatch and gaps
        // plus 6.5 per byte of the name. A name of four letters moves the next entry by 50.
        x += 24 + 6.5 * static_cast<double>(series_[i].name.size());
    }
    return svg + "</g>\n";
}

// Returns bare attributes without a tag, to be placed inside a polyline or a g element. The values
// go through exact() because the drawn coordinates are rounded to about four digits.
std::string SvgChart::seriesAttributes(const Series& series, std::size_t index) {
    std::string values;
    for (double v : series.values) values += (values.empty() ? "" : ",") + exact(v);
    // The colour index wraps round, so a ninth series gets the first colour again. The legend and
    // the shapes use the same rule and must change together.
    return "class=\"series\" data-series=\"" + escape(series.name) + "\" data-values=\"" + values +
           "\" data-colour=\"" + kColours[index % std::size(kColours)] + "\"";
}

std::string SvgChart::lines() const {
    const double top = maxValue();
    const std::size_t n = maxLength();
    std::string svg = open() + axes(top, "1", std::to_string(std::max<std::size_t>(n, 1)));
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const Series& s = series_[i];
        std::string points;
        for (std::size_t k = 0; k < s.values.size(); ++k) {
            // Spreads n points over the full width: with n = 5, the second point (k = 1) lies at
            // 72 + 0.25 * 552 = 210. A single point would divide by zero, so it goes to the
            // middle, 348.
            const double x =
                kLeft +
                (n > 1 ? static_cast<double>(k) / static_cast<double>(n - 1) : 0.5) * kPlotW;
            points += number(x) + "," + number(yOf(s.values[k], top)) + " ";
        }
        svg += "<polyline " + seriesAttributes(s, i) +
               " fill=\"none\" stroke-width=\"2.5\" stroke=\"" + kColours[i % std::size(kColours)] +
               "\" points=\"" + points + "\"/>\n";
    }
    return svg + legend() + "</svg>\n";
}

std::string SvgChart::bars(const std::vector<std::string>& categories) const {
    const double top = maxValue();
    // The lower bound of 1 here and for the series below avoids a division by zero when there is
    // nothing to draw.
    const double groupW = kPlotW / static_cast<double>(std::max<std::size_t>(categories.size(), 1));
    // Bars fill 80 % of a group and leave 10 % free on either side. With three categories and two
    // series a group is 184 wide and a bar 73.6, so the first group's bars start at 90.4 and 164.
    const double barW =
        groupW * 0.8 / static_cast<double>(std::max<std::size_t>(series_.size(), 1));
    std::string svg = open() + axes(top, "", "");
    for (std::size_t i = 0; i < series_.size(); ++i) {
        svg += "<g " + seriesAttributes(series_[i], i) + " fill=\"" +
               kColours[i % std::size(kColours)] + "\">\n";
        // Values beyond the last category get no bar, though they still count towards the scale
        // and appear in data-values.
        for (std::size_t k = 0; k < series_[i].values.size() && k < categories.size(); ++k) {
            const double x =
                kLeft + groupW * (static_cast<double>(k) + 0.1) + barW * static_cast<double>(i);
            const double y = yOf(series_[i].values[k], top);
            // A rect hangs from its upper edge, so the height is what remains down to the base
            // line.
            svg += "<rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(barW) +
                   "\" height=\"" + number(kTop + kPlotH - y) + "\"/>\n";
        }
        svg += "</g>\n";
    }
    svg += "<g font-size=\"11\" fill=\"#444\" text-anchor=\"middle\">\n";
    for (std::size_t k = 0; k < categories.size(); ++k)
        svg += "<text x=\"" + number(kLeft + groupW * (static_cast<double>(k) + 0.5)) + "\" y=\"" +
               number(kTop + kPlotH + 16) + "\">" + escape(categories[k]) + "</text>\n";
    return svg + "</g>\n" + legend() + "</svg>\n";
}

}  // namespace glowfix
