/*
 * Watches a running clinic and turns changes of its state into a log. Each afterFrame call takes a
 * Snapshot of the game's data, compares it with the one before to find purchases and served
 * customers, samples the money when a minute is up, and only then moves the clock on. That clock
 * stands still while another scene is active or the clinic's objects are not ready. print and
 * writeSvg read what has been gathered and change nothing.
 */
#include "apps/glowfix/ClinicTimeline.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/clinic/IdleCode.h"
#include "game/main/MainCode.h"

namespace glowfix {
namespace {

constexpr double kSamplePeriod = 60.0;  // seconds of clinic time between money samples
// Same order as the upgrades list built in take; compare uses one index for both.
constexpr std::array<const char*, 5> kUpgradeNames = {"doctor_max", "myself_speed", "doctor_speed",
                                                      "ope_speed", "reward"};

// Drops fractions and leaves the hours unpadded: 3725.9 becomes 1:02:05.
std::string clock(double seconds) {
    const long s = static_cast<long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// Only entries equal to 1 count as open, the same test compare uses for a purchase.
int count(const std::vector<int>& values) {
    return static_cast<int>(std::count(values.begin(), values.end(), 1));
}

}  // namespace

ClinicTimeline::Snapshot ClinicTimeline::take(const game::IdleCode& idle,
                                              const game::MainCode& main) {
    // Copies the values, so the snapshot stays valid when the game changes them or the scene goes
    // away.
    Snapshot s;
    s.beds = main.data_idle_bed_open_on;
    s.floors = main.data_idle_floor_open_on;
    s.upgrades = {main.data_idle_doctor_max, main.data_idle_myself_speed,
                  main.data_idle_doctor_speed, main.data_idle_ope_speed, main.data_idle_reward};
    s.bedStatus = idle.bed_status;
    s.office = main.data_idle_office_open;
    return s;
}

void ClinicTimeline::afterFrame(double frameSeconds) {
    if (engine::SceneManager::activeSceneName() != "idle") return;
    // Found again only when another scene load is running.
    if (scene_ != engine::SceneManager::activeSceneHandle()) {
        // The pointers belong to one load of the scene and must not be used after another, hence
        // the handle kept with them.
        scene_ = engine::SceneManager::activeSceneHandle();
        idle_ = engine::GameObject::FindComponent<game::IdleCode>("IdleCode");
        main_ = engine::GameObject::FindComponent<game::MainCode>("MainCode");
    }
    game::IdleCode* idle = idle_;
    game::MainCode* main = main_;
    // A frame in which the clinic is not fully set up is skipped whole: no snapshot, no sample, no
    // time added.
    if (!idle || !main || idle->bed_status.size() < game::IdleCode::SLOT_MAX) return;
    Snapshot now = take(*idle, *main);
    // The first snapshot is only a baseline, so beds and upgrades already in a resumed save are
    // not logged as bought. compare has to run before last_ is replaced.
    if (started_) compare(now);
    started_ = true;
    last_ = std::move(now);
    // The first sample falls at 0 and the next on the first frame at or past 60 s. Stepping
    // nextSample_ by the period, not from the current time, keeps late frames from adding up to a
    // drift.
    if (seconds_ >= nextSample_) {
        samples_.push_back({seconds_, main->data_money, count(last_.beds)});
        nextSample_ += kSamplePeriod;
    }
    seconds_ += frameSeconds;
}

void ClinicTimeline::compare(const Snapshot& now) {
    // Logs only the step from another value to 1, so an open bed is noted once. Four beds make a
    // floor: bed 9 is on floor 2, both counted from 0.
    for (std::size_t b = 0; b < now.beds.size() && b < last_.beds.size(); ++b)
        if (now.beds[b] == 1 && last_.beds[b] != 1)
            note("bed " + std::to_string(b) + " bought (floor " + std::to_string(b / 4) + ")");
    for (std::size_t f = 0; f < now.floors.size() && f < last_.floors.size(); ++f)
        if (now.floors[f] == 1 && last_.floors[f] != 1)
            note("floor " + std::to_string(f) + " opened");
    if (now.office == 1 && last_.office != 1) note("office opened");
    // Stored levels start one below the shown ones: a rise from 0 to 1 is logged as Lv.2. A rise
    // of several levels within one frame gives a single event with the final level.
    for (std::size_t r = 0; r < now.upgrades.size(); ++r)
        if (now.upgrades[r] > last_.upgrades[r])
            note(std::string("upgrade ") + kUpgradeNames[r] + " Lv." +
                 std::to_string(now.upgrades[r] + 1));
    // A customer counts as served when the bed enters BED_FEE_WAITING, not for each frame it stays
    // there. At 7300 s the hour index is 2, and resize fills hours without customers with 0.
    for (std::size_t b = 0; b < now.bedStatus.size() && b < last_.bedStatus.size(); ++b)
        if (now.bedStatus[b] == game::IdleCode::BED_FEE_WAITING &&
            last_.bedStatus[b] != game::IdleCode::BED_FEE_WAITING) {
            const auto hour = static_cast<std::size_t>(seconds_ / 3600.0);
            if (servedPerHour_.size() <= hour) servedPerHour_.resize(hour + 1, 0);
            ++servedPerHour_[hour];
        }
}

void ClinicTimeline::print(std::ostream& out) const {
    out << "clinic time: " << clock(seconds_) << "\n";
    for (const Event& e : events_) out << "  " << clock(e.seconds) << "  " << e.what << "\n";
    out << "hour  customers served  money at end  open beds\n";
    // A started hour gets a row, so 5400 s print two. The one second of slack absorbs the
    // overshoot of summed frame times: at 3600.02 s there is still one row, not a second, empty
    // one.
    for (std::size_t h = 0; static_cast<double>(h) * 3600.0 < seconds_ - 1.0; ++h) {
        const int served = h < servedPerHour_.size() ? servedPerHour_[h] : 0;
        const Sample* last = nullptr;
        // Samples are in time order, so the last match is the latest one before the hour ends.
        for (const Sample& s : samples_)
            if (s.seconds < static_cast<double>(h + 1) * 3600.0) last = &s;
        char row[96];
        std::snprintf(row, sizeof row, "%4zu  %16d  %12ld  %9d\n", h + 1, served,
                      last ? last->money : 0L, last ? last->openBeds : 0);
        out << row;
    }
}

void ClinicTimeline::writeSvg(std::ostream& out) const {
    constexpr double W = 800, H = 400, L = 70, R = 60, T = 30, B = 50;
    // Starting both at 1 or more avoids a division by zero when no money was earned or no time
    // passed.
    double maxMoney = 1, maxTime = std::max(seconds_, 1.0);
    for (const Sample& s : samples_) maxMoney = std::max(maxMoney, static_cast<double>(s.money));
    // SVG's y grows downwards, so values are subtracted from the base line at 350. The plot is 670
    // wide and 320 high: half the time gives x 405, and half the top money or 14 of 28 beds both
    // give y 190.
    auto x = [&](double t) { return L + (W - L - R) * t / maxTime; };
    auto yMoney = [&](double m) { return H - B - (H - T - B) * m / maxMoney; };
    auto yBeds = [&](double n) { return H - B - (H - T - B) * n / 28.0; };
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << L << "\" y=\"20\" font-size=\"14\">Clinic: money and open beds over "
        << clock(seconds_) << "</text>\n"
        << "<line x1=\"" << L << "\" y1=\"" << H - B << "\" x2=\"" << W - R << "\" y2=\"" << H - B
        << "\" stroke=\"black\"/>\n"
        << "<line x1=\"" << L << "\" y1=\"" << T << "\" x2=\"" << L << "\" y2=\"" << H - B
        << "\" stroke=\"black\"/>\n";
    // Both lines share the time axis but have their own vertical scale, money labelled on the left
    // and beds on the right.
    for (const char* series : {"money", "beds"}) {
        const bool money = std::string(series) == "money";
        out << "<polyline class=\"" << series << "\" fill=\"none\" stroke=\""
            << (money ? "#e0a000" : "#3070d0") << "\" stroke-width=\"2\" points=\"";
        for (const Sample& s : samples_)
            out << x(s.seconds) << ","
                << (money ? yMoney(static_cast<double>(s.money)) : yBeds(s.openBeds)) << " ";
        out << "\"/>\n";
    }
    out << "<text x=\"" << L - 5 << "\" y=\"" << T + 4 << "\" text-anchor=\"end\" fill=\"#e0a000\">"
        << static_cast<long>(maxMoney) << "</text>\n"
        << "<text x=\"" << W - R + 5 << "\" y=\"" << T + 4 << "\" fill=\"#3070d0\">28 beds</text>\n"
        << "<text x=\"" << W - R << "\" y=\"" << H - B + 20 << "\" text-anchor=\"end\">"
        << clock(seconds_) << "</text>\n"
        << "<text x=\"" << L << "\" y=\"" << H - 10 << "\" fill=\"#e0a000\">money</text>\n"
        << "<text x=\"" << L + 60 << "\" y=\"" << H - 10 << "\" fill=\"#3070d0\">open beds</text>\n"
        << "</svg>\n";
}

}  // namespace glowfix
