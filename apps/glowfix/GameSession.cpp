#include "apps/glowfix/GameSession.h"

#include <filesystem>

#include "apps/glowfix/DataDirectory.h"
#include "apps/glowfix/LogFile.h"
#include "apps/glowfix/NetworkPacer.h"
#include "apps/glowfix/PackageServer.h"
#include "apps/glowfix/RunSummary.h"
#include "apps/glowfix/SceneCamera.h"
#include "apps/glowfix/SceneViewer.h"
#include "apps/glowfix/SettingsLoader.h"
#include "apps/glowfix/ShowcaseDemoInput.h"
#include "apps/glowfix/TraceFile.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/window/SdlAudioOutput.h"
#include "engine/platform/window/SdlWindow.h"
#include "engine/platform/window/WindowDriver.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/draw/AdvertOverlay.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/AutopilotPlans.h"
#include "game/data/BundledPackage.h"
#include "scenes/AllScenes.h"
#include "scenes/LauncherScene.h"

namespace glowfix {

struct GameSession::State {
    std::string dataDir;
    TraceFile trace;
    LogFile log;
    PackageServer server;
    std::unique_ptr<RunSummary> summary;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<SceneCamera> camera;
    std::unique_ptr<SceneViewer> viewer;
    std::unique_ptr<engine::SdlWindow> window;
    int advertListener = 0;
};

GameSession::GameSession(RunOptions options, std::vector<std::string> sets)
    : options_(std::move(options)), sets_(std::move(sets)), state_(std::make_unique<State>()) {}

GameSession::~GameSession() {
    if (state_->advertListener) engine::Trace::removeListener(state_->advertListener);
    state_->camera.reset();
    state_->world.reset();
    engine::PlayerPrefs::close();
}

int GameSession::run(std::ostream& out, std::ostream& err, char** environment) {
    scenes::registerAllScenes();
    if (std::string error = configure(environment); !error.empty()) {
        err << "glowfix: " << error << "\n";
        return 2;
    }
    if (options_.printConfig) {
        for (auto& [key, value] : engine::Settings::masked()) out << key << " = " << value << "\n";
        return 0;
    }
    if (std::string error = prepareFiles(); !error.empty()) {
        err << "glowfix: " << error << "\n";
        return 2;
    }
    if (std::string error = startPackageServer(); !error.empty()) {
        err << "glowfix: " << error << "\n";
        return 1;
    }
    state_->summary = std::make_unique<RunSummary>();
    state_->summary->setDataDir(state_->dataDir);
    state_->summary->setMoneyBefore(engine::PlayerPrefs::GetInt("data_money"));
    engine::Random::InitState(options_.seed);
    openWindow(err);
    chooseRenderer(err);
    state_->world = std::make_unique<engine::World>();
    state_->viewer = std::make_unique<SceneViewer>(options_.scene);
    installInput();
    if (!options_.screenshotsDir.empty())
        state_->camera =
            std::make_unique<SceneCamera>(options_.screenshotsDir, options_.screenshotEvery);
    engine::SceneManager::LoadScene(firstScene());
    long frames = state_->window ? driveWindow() : drive();
    if (state_->camera) state_->camera->atEnd();
    state_->summary->setFrames(frames);
    finish(out);
    engine::GlRenderer::stop();
    return 0;
}

// Defaults, then the config file, the environment, and the flags last.
std::string GameSession::configure(char** environment) {
    SettingsLoader::registerDefaults();
    if (!options_.configFile.empty())
        if (std::string e = SettingsLoader::applyConfigFile(options_.configFile); !e.empty())
            return e;
    SettingsLoader::applyEnvironment(environment);
    for (const std::string& s : sets_) {
        std::size_t eq = s.find('=');
        if (eq == std::string::npos || eq == 0) return "--set needs KEY=VALUE, got '" + s + "'";
        engine::Settings::set(s.substr(0, eq), s.substr(eq + 1));
    }
    if (!options_.dataUrl.empty()) engine::Settings::set("data.url", options_.dataUrl);
    if (!options_.dataDir.empty()) engine::Settings::set("data.dir", options_.dataDir);
    if (!options_.lang.empty()) engine::Settings::set("device.language", options_.lang);
    if (options_.offline) engine::Settings::set("net.offline", "1");
    if (!options_.launchUrl.empty()) engine::Settings::set("launch.url", options_.launchUrl);
    if (!options_.prefsFile.empty()) engine::Settings::set("prefs.file", options_.prefsFile);
    if (options_.headless) engine::Settings::set("app.headless", "1");
    if (!options_.scene.empty() && !engine::SceneManager::hasScene(options_.scene))
        return "no scene named '" + options_.scene + "'";
    state_->dataDir = DataDirectory::resolve(engine::Settings::get("data.dir"));
    engine::Settings::set("data.dir", state_->dataDir);
    return {};
}

std::string GameSession::prepareFiles() {
    if (std::string e = DataDirectory::ensure(state_->dataDir); !e.empty()) return e;
    if (!options_.traceFile.empty())
        if (std::string e = state_->trace.open(options_.traceFile); !e.empty()) return e;
    if (std::string e = state_->log.open(state_->dataDir + "/log.txt"); !e.empty()) return e;
    std::string prefs = engine::Settings::get("prefs.file");
    if (prefs.empty()) prefs = state_->dataDir + "/prefs.sqlite";
    engine::PlayerPrefs::open(prefs);
    engine::Device::setOffline(engine::Settings::getBool("net.offline"));
    return {};
}

// With no package address the bundled package is served on a free loopback port.
std::string GameSession::startPackageServer() {
    if (!engine::Settings::get("data.url").empty()) return {};
    std::vector<game::PackageFault> faults;
    if (!state_->server.addBundledPackage(&faults))
        return "the bundled data package has " + std::to_string(faults.size()) +
               " fault(s); run glowfix validate";
    if (state_->server.start(0) < 0) return "cannot start the package server on 127.0.0.1";
    engine::Settings::set("data.url", state_->server.url(game::BundledPackage::kPath));
    return {};
}

void GameSession::installInput() {
    if (options_.autopilot.empty()) {
        // Headless, nobody touches a showcase scene: a short script does.
        if (!state_->window && state_->viewer->kind() == SceneViewer::Kind::StandAlone)
            engine::Input::setSource(std::make_shared<ShowcaseDemoInput>());
        return;
    }
    game::AutopilotPlans::registerAll();
    game::AutopilotGoal goal = options_.autopilot == "success" ? game::AutopilotGoal::Success
                               : options_.autopilot == "fail"  ? game::AutopilotGoal::Fail
                                                               : game::AutopilotGoal::Random;
    engine::Input::setSource(
        std::make_shared<game::Autopilot>(goal, options_.ads == "watch", options_.seed));
}

std::string GameSession::firstScene() const {
    if (state_->viewer->kind() != SceneViewer::Kind::Game && !options_.scene.empty())
        return options_.scene;
    return engine::SceneManager::hasScene(scenes::kLauncherSceneName) ? scenes::kLauncherSceneName
                                                                      : "main";
}

// A window unless told otherwise; no display means headless, said in one line.
void GameSession::openWindow(std::ostream& err) {
    if (options_.headless) return;
    auto window = std::make_unique<engine::SdlWindow>();
    engine::WindowOptions windowOptions;
    windowOptions.gl = options_.renderer == "gl";
    if (!window->open(windowOptions)) {
        err << "glowfix: " << window->message() << "; running headless\n";
        engine::Settings::set("app.headless", "1");
        return;
    }
    if (auto audio = engine::SdlAudioOutput::open()) engine::AudioOutput::install(std::move(audio));
    state_->window = std::move(window);
    state_->advertListener = engine::Trace::addListener([](const nlohmann::json& line) {
        if (line.value("kind", "") != "ad") return;
        const std::string op = line.value("op", "");
        if (op == "show_interstitial")
            engine::AdvertOverlay::show(engine::AdvertOverlay::Kind::Interstitial, "Advert");
        if (op == "show_rewarded")
            engine::AdvertOverlay::show(engine::AdvertOverlay::Kind::Rewarded, "Rewarded advert");
        if (op == "hide_interstitial" || op == "hide_rewarded" ||
            op.find("display_failed") != std::string::npos)
            engine::AdvertOverlay::hide();
    });
}

// GL where a context can be made (the window's, else a headless one when pictures are
// taken), otherwise the software rasterizer, said in one line.
void GameSession::chooseRenderer(std::ostream& err) {
    if (options_.renderer != "gl") return;
    std::string why;
    if (state_->window) {
        if (state_->window->drawsWithGl()) return;
        why = state_->window->glMessage();
    } else if (options_.screenshotsDir.empty() || engine::GlRenderer::startHeadless(why)) {
        return;  // headless without pictures draws nothing
    }
    err << "glowfix: no OpenGL ES 3 context (" << why << "); drawing with the software renderer\n";
}

long GameSession::driveWindow() {
    engine::WindowDriver driver(*state_->world, *state_->window);
    driver.useWindowInput = options_.autopilot.empty();
    driver.afterFrame = [this] {
        state_->viewer->afterFrame();
        if (state_->camera) state_->camera->afterFrame();
    };
    driver.shouldStop = [this] {
        if (engine::Application::quitRequested()) return true;
        return options_.days && state_->summary->daysCompleted() >= *options_.days;
    };
    return driver.run(options_.frames ? *options_.frames : -1,
                      options_.seconds ? *options_.seconds : 0.0);
}

long GameSession::drive() {
    engine::HeadlessDriver driver(*state_->world);
    NetworkPacer pacer;
    driver.beforeFrame = [&pacer] { pacer.beforeFrame(); };
    const long maxFrames = options_.frames    ? *options_.frames
                           : options_.seconds ? static_cast<long>(*options_.seconds * 60.0 + 0.5)
                                              : -1;
    driver.afterFrame = [this] {
        state_->viewer->afterFrame();
        if (state_->camera) state_->camera->afterFrame();
    };
    driver.shouldStop = [this] {
        if (engine::Application::quitRequested()) return true;
        return options_.days && state_->summary->daysCompleted() >= *options_.days;
    };
    return driver.run(maxFrames);
}

void GameSession::finish(std::ostream& out) {
    state_->summary->setMoneyAfter(engine::PlayerPrefs::GetInt("data_money"));
    engine::PlayerPrefs::Save();
    state_->summary->print(out);
}

}  // namespace glowfix
