#pragma once
// What a designer reads of a clinic run: when each bed, floor, the office and
// each upgrade level was bought, the money over time and the customers served
// per hour. It follows the clinic frame by frame while "idle" is the scene.
#include <ostream>
#include <string>
#include <vector>

namespace game {
class IdleCode;
class MainCode;
}  // namespace game

namespace glowfix {

class ClinicTimeline {
  public:
    struct Event {
        double seconds;  // clinic time
        std::string what;
    };
    struct Sample {
        double seconds;
        long money;
        int openBeds;
    };

    // Once a frame of `frameSeconds` game time.
    void afterFrame(double frameSeconds);
    [[nodiscard]] double clinicSeconds() const { return seconds_; }
    [[nodiscard]] const std::vector<Event>& events() const { return events_; }
    [[nodiscard]] const std::vector<Sample>& samples() const { return samples_; }
    [[nodiscard]] const std::vector<int>& servedPerHour() const { return servedPerHour_; }

    void print(std::ostream& out) const;
    // Money and open beds over time as a self-contained SVG chart.
    void writeSvg(std::ostream& out) const;

  private:
    struct Snapshot {
        std::vector<int> beds, floors, upgrades, bedStatus;
        int office = 0;
    };
    [[nodiscard]] static Snapshot take(const game::IdleCode& idle, const game::MainCode& main);
    void compare(const Snapshot& now);
    void note(const std::string& what) { events_.push_back({seconds_, what}); }

    int scene_ = -1;  // the scene load the two below were found in
    game::IdleCode* idle_ = nullptr;
    game::MainCode* main_ = nullptr;
    double seconds_ = 0.0;
    double nextSample_ = 0.0;
    bool started_ = false;
    Snapshot last_;
    std::vector<Event> events_;
    std::vector<Sample> samples_;
    std::vector<int> servedPerHour_;
};

}  // namespace glowfix
