/*
 * Runs the game inside the test process. boot() fills the settings, starts the server, opens the
 * preferences and creates the world and input, so it must come before stepping or tapping. From
 * then on step() moves the game one fixed-length frame at a time, and both waiting methods are
 * loops over it. Taps only queue pointer actions, which take effect as later frames are stepped.
 */
#include "tests/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BundledPackage.h"
#include "scenes/AllScenes.h"
#include "services/SettingsTable.h"

namespace testing_support {

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : options_(std::move(options)) {
    // mkdtemp writes the final name into this array, so it has to be writable; dataDir_ then keeps
    // its own copy.
    char pattern[] = "/tmp/glowfix-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    dataDir_ = made ? made : "/tmp";
}

GameHarness::~GameHarness() {
    // The world goes first, while the preferences and settings its objects may use still exist.
    world_.reset();
    engine::PlayerPrefs::close();
    server_.stop();
    engine::Settings::reset();
    std::error_code ec;
    // With the error_code overload a failed removal is ignored rather than thrown out of the
    // destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

void GameHarness::boot(const std::string& firstScene) {
    engine::Settings::reset();
    services::SettingsTable::install();
    engine::Settings::set("data.dir", dataDir_.string());
    engine::Settings::set("device.language", options_.language);
    engine::Settings::set("app.headless", "1");
    engine::Settings::set("app.url_opener", "none");
    if (options_.packageText.empty()) {
        server_.addBundledPackage();
    } else {
        server_.addFile(std::string(game::BundledPackage::kPath), options_.packageText);
    }
    server_.start(0);
    // Read only after start(), then passed to the game as data.url.
    packageUrl_ = server_.url(game::BundledPackage::kPath);
    engine::Settings::set("data.url", packageUrl_);
    engine::PlayerPrefs::open((dataDir_ / "prefs.sqlite").string());
    scenes::registerAllScenes();
    world_ = std::make_unique<engine::World>();
    input_ = std::make_shared<engine::ScriptedInput>();
    engine::Input::setSource(input_);
    std::string scene = firstScene;
    // A scene named by the caller wins over skipLauncher.
    if (scene.empty()) scene = options_.skipLauncher ? "main" : "launcher";
    engine::SceneManager::LoadScene(scene);
}

void GameHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        pacer_.beforeFrame();
        world_->step(engine::HeadlessDriver::kStep);
    }
}

bool GameHarness::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        step();
    }
    return condition();
}

bool GameHarness::stepUntilScene(const std::string& name, int maxFrames) {
    // Being loaded is not enough: a load still pending keeps the wait going.
    return stepUntil([&] { return engine::SceneManager::isLoaded(name) && !world_->loadPending(); },
                     maxFrames);
}

engine::GameObject* GameHarness::find(const std::string& nameOrPath) const {
    return engine::GameObject::Find(nameOrPath);
}

bool GameHarness::tapUi(engine::GameObject* object) {
    if (!object) return false;
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    tap(rect->screenCenter());
    // True means the tap was queued, not that the object reacted.
    return true;
}

void GameHarness::tap(glm::vec2 screen) {
    input_->press(screen);
    input_->hold(1);
    input_->release();
}

}  // namespace testing_support
