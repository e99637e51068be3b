/*
 * Runs the game from its command-line options to an exit code. run() settles the settings,
 * prepares the folder and the preference store, starts the package server if no address is given,
 * sets up recording or replay, then opens the window, picks the renderer, installs the input and
 * drives frames until a limit or a stop. What the steps share lives in State, where an empty
 * pointer means that the part is not in use; a null window means headless. The order matters, as
 * later steps read settings, digests and addresses that earlier ones leave behind.
 */
#include "apps/glowfix/GameSession.h"

#include <filesystem>
#include <future>

#include "apps/glowfix/DataDirectory.h"
#include "apps/glowfix/Digest.h"
#include "apps/glowfix/LogFile.h"
#include "apps/glowfix/NetworkPacer.h"
#include "apps/glowfix/PackageServer.h"
#include "apps/glowfix/Recorder.h"
#include "apps/glowfix/Replay.h"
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
#include "engine/platform/AppPaths.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/window/SdlAudioOutput.h"
#include "engine/platform/window/SdlWindow.h"
#include "engine/platform/window/WindowDriver.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/raster/FontCache.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/AutopilotPlans.h"
#include "game/data/BundledPackage.h"
#include "game/sound/SoundBank.h"
#include "scenes/AllScenes.h"
#include "scenes/LauncherScene.h"

namespace glowfix {
namespace {

// The autopilot looks in at the clinic on every third home-screen visit.
constexpr int kClinicEveryHomeVisits = 3;

}  // namespace

// Members are destroyed from the last to the first, so sounds goes first, and a future from
// std::async waits there for its thread. The window is not destroyed until that thread has ended.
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
    std::shared_ptr<game::Autopilot> autopilot;
    std::shared_ptr<Recorder> recorder;
    std::shared_ptr<Replay> replay;
    std::string prefsDigest;
    // Every sound is made on a thread of its own while the game starts; a
    // sound asked for earlier waits for its clip alone.
    std::future<void> sounds;
};

GameSession::GameSession(RunOptions options, std::vector<std::string> sets)
    : options_(std::move(options)), sets_(std::move(sets)), state_(std::make_unique<State>()) {}

GameSession::~GameSession() {
    // The world goes while the preference store is still open, for anything its objects read or
    // write on the way out. The listener is dropped before close() because it holds a reference to
    // the err stream passed to run().
    state_->camera.reset();
    state_->world.reset();
    engine::PlayerPrefs::setProblemListener(nullptr);
    engine::PlayerPrefs::close();
}

// Returns 2 when the settings or files are refused, 1 when the server, the recording, the
// autopilot or an output fails, and 0 otherwise. The scenes are registered first because
// configure() looks up the named scene among them.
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
    // Said once per run of failed saves, and once when saving resumes.
    engine::PlayerPrefs::setProblemListener([&err](const std::string& problem) {
        if (problem.empty())
            err << "glowfix: progress is being saved again\n";
        else
            err << "glowfix: progress is not being saved: " << problem << "\n";
    });
    if (std::string error = prepareFiles(); !error.empty()) {
        err << "glowfix: " << error << "\n";
        return 2;
    }
    if (std::string error = startPackageServer(); !error.empty()) {
        err << "glowfix: " << error << "\n";
        return 1;
    }
    // Needs the store's digest from prepareFiles() and the address that startPackageServer() may
    // just have set.
    if (std::string error = beginRecordOrReplay(); !error.empty()) {
        err << "glowfix: " << error << "\n";
        return 1;
    }
    state_->summary = std::make_unique<RunSummary>();
    state_->summary->setDataDir(state_->dataDir);
    // Read before the first scene can change it; finish() reads the same key again for the amount
    // after the run.
    state_->summary->setMoneyBefore(engine::PlayerPrefs::GetInt("data_money"));
    // Seeded before the first scene loads, so what that scene draws at random already follows the
    // seed.
    engine::Random::InitState(options_.seed);
    // chooseRenderer() asks the window whether it draws with GL, and installInput() looks at the
    // window and the viewer, so each comes after what it uses.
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
    // The camera's last work and the final save are done before GL is stopped.
    if (state_->camera) state_->camera->atEnd();
    state_->summary->setFrames(frames);
    finish(out);
    engine::GlRenderer::stop();
    // Comes before the output faults: a run where both happened reports only the autopilot.
    if (autopilotGaveUp()) {
        err << "glowfix: autopilot gave up: " << state_->autopilot->gaveUp() << "\n";
        return 1;
    }
    return reportOutputFaults(err);
}

// Output asked for on the command line that could not be written fails the run.
int GameSession::reportOutputFaults(std::ostream& err) const {
    int code = 0;
    if (!state_->trace.error().empty()) {
        err << "glowfix: " << state_->trace.error() << "\n";
        code = 1;
    }
    if (state_->camera && !state_->camera->failure().empty()) {
        err << "glowfix: screenshots: " << state_->camera->failure() << "\n";
        code = 1;
    }
    return code;
}

// False as well for a run without an autopilot. Both drive loops stop on it, and run() turns it
// into exit code 1.
bool GameSession::autopilotGaveUp() const {
    return state_->autopilot && !state_->autopilot->gaveUp().empty();
}

// Defaults, then the config file, the environment, and the flags last.
std::string GameSession::configure(char** environment) {
    // Done first because everything below reads options_, which the recording may change here.
    if (!options_.replayFile.empty()) {
        state_->replay = std::make_shared<Replay>();
        if (std::string e = state_->replay->load(options_.replayFile); !e.empty()) return e;
        state_->replay->applyOptions(options_);
    }
    SettingsLoader::registerDefaults();
    if (!options_.configFile.empty())
        if (std::string e = SettingsLoader::applyConfigFile(options_.configFile); !e.empty())
            return e;
    if (std::string e = SettingsLoader::applyEnvironment(environment); !e.empty()) return e;
    // For data.dir, say, the environment beats the config file, a set beats the environment, and
    // the dedicated flag below beats all three. An empty option is skipped and leaves the earlier
    // value.
    for (const std::string& s : sets_)
        if (std::string e = SettingsLoader::applySet(s); !e.empty()) return e;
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
    // Written back so that readers of the setting see the folder in use, even when none was
    // configured.
    engine::Settings::set("data.dir", state_->dataDir);
    locateShippedFiles();
    return {};
}

// What ships with the program is found relative to the executable.
void GameSession::locateShippedFiles() {
    const std::string sheets(game::BundledPackage::kSheetsDirSetting);
    if (engine::Settings::get(sheets).empty())
        engine::Settings::set(sheets, engine::AppPaths::sheetsDir().string());
    engine::FontCache::shared().setFontDirectory(engine::AppPaths::fontsDir().string());
}

std::string GameSession::prepareFiles() {
    if (std::string e = DataDirectory::ensure(state_->dataDir); !e.empty()) return e;
    if (!options_.screenshotsDir.empty())
        if (std::string e = DataDirectory::ensure(options_.screenshotsDir, "screenshots folder");
            !e.empty())
            return e;
    if (!options_.traceFile.empty())
        if (std::string e = state_->trace.open(options_.traceFile); !e.empty()) return e;
    if (std::string e = state_->log.open(state_->dataDir + "/log.txt"); !e.empty()) return e;
    // Before prefs.file is read, so a path the replay puts there is the one opened.
    if (state_->replay)
        if (std::string e = state_->replay->applySettings(state_->dataDir); !e.empty()) return e;
    // A file the player named may be anything; only one this game made is ever set aside.
    std::string prefs = engine::Settings::get("prefs.file");
    const auto adoption = prefs.empty() ? engine::PlayerPrefs::Adoption::AnyDamagedFile
                                        : engine::PlayerPrefs::Adoption::OwnFilesOnly;
    if (prefs.empty()) prefs = state_->dataDir + "/prefs.sqlite";
    // Taken before open(), so the digest is that of the store as the run finds it. Without a
    // recording or a replay it stays empty.
    if (state_->replay || !options_.recordFile.empty())
        state_->prefsDigest = Digest::ofPrefsStore(prefs);
    engine::PlayerPrefs::open(prefs, adoption);
    if (!engine::PlayerPrefs::refusal().empty())
        return "--prefs: " + engine::PlayerPrefs::refusal();
    // Taken from the setting rather than the flag, so that a config file or the environment can
    // ask for it too.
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
    // Port 0 lets the system choose, so the address is known only once the server runs and is
    // stored after that.
    if (state_->server.start(0) < 0) return "cannot start the package server on 127.0.0.1";
    engine::Settings::set("data.url", state_->server.url(game::BundledPackage::kPath));
    return {};
}

// The recording's header needs the package the game will fetch and the store as it starts.
std::string GameSession::beginRecordOrReplay() {
    if (!state_->replay && options_.recordFile.empty()) return {};
    std::string error;
    const std::string package = Digest::ofPackageAt(engine::Settings::get("data.url"), error);
    if (!error.empty()) return error;
    // A replay wins over a recording when both are asked for: no recorder is made.
    if (state_->replay) return state_->replay->check(package, state_->prefsDigest);
    state_->recorder = std::make_shared<Recorder>();
    // The step given here and the one in the header must stay the same value.
    state_->recorder->setFixedStep(engine::HeadlessDriver::kStep);
    return state_->recorder->start(
        options_.recordFile,
        Recorder::headerFor(options_, engine::HeadlessDriver::kStep, package, state_->prefsDigest));
}

// A recorder stands between the pointer's source and the game; a replay is the source.
void GameSession::installInput() {
    if (state_->replay) {
        engine::Input::setSource(state_->replay);
        return;
    }
    // Goes first: without a window pointer the recorder wraps whatever source is in place after
    // this call, such as the autopilot.
    installPlayerInput();
    if (!state_->recorder) return;
    const bool windowPointer = state_->window && options_.autopilot.empty();
    state_->recorder->setSource(windowPointer ? state_->window->input() : engine::Input::source());
    engine::Input::setSource(state_->recorder);
}

void GameSession::installPlayerInput() {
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
    state_->autopilot =
        std::make_shared<game::Autopilot>(goal, options_.ads == "watch", options_.seed);
    state_->autopilot->setClinicVisits(static_cast<float>(options_.clinicSeconds),
                                       kClinicEveryHomeVisits);
    if (options_.winRate) state_->autopilot->setWinRate(*options_.winRate);
    engine::Input::setSource(state_->autopilot);
}

std::string GameSession::firstScene() const {
    // A named scene is loaded directly unless the viewer's kind is Game; such a run starts at the
    // launcher, or at main when no launcher is registered.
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
    // On failure the local window is destroyed and state_->window stays null, which is what the
    // later steps test; options_.headless is not changed.
    if (!window->open(windowOptions)) {
        err << "glowfix: " << window->message() << "; running headless\n";
        engine::Settings::set("app.headless", "1");
        return;
    }
    if (auto audio = engine::SdlAudioOutput::open()) {
        engine::AudioOutput::install(std::move(audio));
        // The future is kept because dropping one from std::async would wait right here for the
        // thread. Without an audio output no clips are prepared ahead and the run goes on.
        state_->sounds = std::async(std::launch::async, &game::SoundBank::prepareAll);
    }
    state_->window = std::move(window);
}

// GL where a context can be made (the window's, else a headless one when pictures are
// taken), otherwise the software rasterizer, said in one line.
void GameSession::chooseRenderer(std::ostream& err) {
    if (options_.renderer != "gl") return;
    std::string why;
    // Falling out of this chain means that GL was wanted and not had. A headless context is tried
    // only when pictures are asked for, as the test before it settles the other case.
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
    // While recording, the window's pointer reaches the game through the recorder that
    // installInput() made the source, so the driver must not use the window's input itself.
    driver.useWindowInput = options_.autopilot.empty() && !state_->recorder;
    // A recorded run lets its web requests finish on the frames a replay will see them.
    NetworkPacer pacer;
    if (state_->recorder) driver.beforeFrame = [&pacer] { pacer.beforeFrame(); };
    driver.afterFrame = [this] {
        state_->viewer->afterFrame();
        state_->summary->afterFrame();
        // The flag is not cleared again, so one true answer is enough; the camera below still gets
        // this frame.
        if (observer_ && observer_()) observerStop_ = true;
        if (state_->camera) state_->camera->afterFrame();
    };
    driver.shouldStop = [this] {
        // A trace that can no longer be written ends the run early, and reportOutputFaults() then
        // fails it.
        if (engine::Application::quitRequested() || !state_->trace.error().empty() ||
            autopilotGaveUp() || observerStop_)
            return true;
        return options_.days && state_->summary->daysCompleted() >= *options_.days;
    };
    return driver.run(options_.frames ? *options_.frames : -1,
                      options_.seconds ? *options_.seconds : 0.0);
}

long GameSession::drive() {
    engine::HeadlessDriver driver(*state_->world);
    NetworkPacer pacer;
    if (state_->server.running()) pacer.setOwnServer(state_->server.url("/"));
    driver.beforeFrame = [&pacer] { pacer.beforeFrame(); };
    // A frame count beats a length in seconds, which is turned into frames at 60 a second and
    // rounded: 1.01 s is 60.6, plus 0.5, cut to 61.
    const long maxFrames = options_.frames    ? *options_.frames
                           : options_.seconds ? static_cast<long>(*options_.seconds * 60.0 + 0.5)
                                              : -1;
    driver.afterFrame = [this] {
        state_->viewer->afterFrame();
        state_->summary->afterFrame();
        if (observer_ && observer_()) observerStop_ = true;
        if (state_->camera) state_->camera->afterFrame();
    };
    driver.shouldStop = [this] {
        if (engine::Application::quitRequested() || !state_->trace.error().empty() ||
            autopilotGaveUp() || observerStop_)
            return true;
        return options_.days && state_->summary->daysCompleted() >= *options_.days;
    };
    // The replay drives the world itself with the same three hooks. maxFrames is not passed on, so
    // limits in frames or seconds do not shorten it here.
    if (state_->replay)
        return state_->replay->run(*state_->world, driver.beforeFrame, driver.afterFrame,
                                   driver.shouldStop);
    return driver.run(maxFrames);
}

void GameSession::finish(std::ostream& out) {
    state_->summary->setMoneyAfter(engine::PlayerPrefs::GetInt("data_money"));
    // Saved before the two calls below, so the summary can tell what reached the store, not just
    // what the game holds in memory.
    engine::PlayerPrefs::Save();
    state_->summary->setSaving(engine::PlayerPrefs::savingProblem(),
                               engine::PlayerPrefs::savedInt("data_money"));
    if (state_->recorder) state_->recorder->finish();
    state_->summary->print(out);
    if (state_->replay)
        out << "replayed frames: " << state_->replay->frames()
            << (state_->replay->complete() ? "" : " (the recording stops there)") << "\n";
}

}  // namespace glowfix
