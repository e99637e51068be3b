// The clinic's frame (frame loop, dispatcher, the people on the navigation
// mesh; no drawing) in a full clinic: 28 beds bought, every upgrade at its top
// level, a customer on every bed and the hired doctors at work. And the
// balance simulator's hour of play, which designers wait for.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "apps/glowfix/ClinicSim.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "game/clinic/IdleCode.h"
#include "game/main/SaveData.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kSimTargetSeconds = 10.0;

fs::path scratch() {
    std::string pattern = (fs::temp_directory_path() / "glowfix-bench-clinic-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
}

std::string at(const char* key, int i) {
    return std::string(key) + "[" + std::to_string(i) + "]";
}

// A save whose clinic is complete: the clinic rebuilds all of it on its first frame.
void writeFullClinic(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    engine::PlayerPrefs::open((dataDir / "prefs.sqlite").string());
    engine::PlayerPrefs::SetInt(game::SaveData::kCheckKey, 1);
    engine::PlayerPrefs::SetInt("data_money", 5000000);
    for (int f = 0; f <= game::IdleCode::FLOOR_TOP; ++f)
        engine::PlayerPrefs::SetInt(at("data_idle_floor_open_on", f), 1);
    for (int b = 0; b < 28; ++b) engine::PlayerPrefs::SetInt(at("data_idle_bed_open_on", b), 1);
    for (const char* key : {"data_idle_office_open", "data_idle_office_first",
                            "data_idle_first_bed_open", "data_idle_first_floor_all_bed_open"})
        engine::PlayerPrefs::SetInt(key, 1);
    for (const char* key : {"data_idle_doctor_max", "data_idle_myself_speed",
                            "data_idle_doctor_speed", "data_idle_ope_speed", "data_idle_reward"})
        engine::PlayerPrefs::SetInt(key, 7);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::close();
}

// Frame times in the full clinic once the people have come in.
double clinicFrameMs(int* people) {
    const fs::path dir = scratch();
    writeFullClinic(dir / "data");
    glowfix::ClinicSimOptions options;
    options.hours = 150.0 / 3600.0;
    options.dataDir = (dir / "data").string();
    std::vector<double> frames;
    Clock::time_point last = Clock::now();
    double clinicSeconds = 0.0;
    options.frameHook = [&](double seconds) {
        const Clock::time_point now = Clock::now();
        clinicSeconds = seconds;
        if (seconds > 90.0)
            frames.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        if (auto* idle = engine::GameObject::FindComponent<game::IdleCode>("IdleCode")) {
            *people = 0;
            for (engine::GameObject* w : idle->objectWoman) *people += w != nullptr;
        }
        last = Clock::now();
    };
    std::ostringstream out, err;
    glowfix::ClinicSim::run(options, out, err, nullptr);
    fs::remove_all(dir);
    return bench::median(frames);
}

double simHourSeconds() {
    glowfix::ClinicSimOptions options;
    options.hours = 1.0;
    std::ostringstream out, err;
    const Clock::time_point start = Clock::now();
    glowfix::ClinicSim::run(options, out, err, nullptr);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
    int people = 0;
    const double frame = clinicFrameMs(&people);
    std::printf("clinic frame, 28 beds and %d people: median %.3f ms\n", people, frame);
    std::printf("ratio: clinic frame / 16.7 ms frame = %.4f\n", frame / kFrameMs);
    const double hour = simHourSeconds();
    std::printf("clinic-sim, one hour of play: %.1f s\n", hour);
    std::printf("ratio: clinic-sim hour / 10 s = %.2f\n", hour / kSimTargetSeconds);
    return 0;
}
