#pragma once
// The part of "main" the loading flow talks to, built by hand: the main
// controller with its system window and loading gauge, the data tables, the
// download, sound and texts, each on its object name and marked to survive.
#include <functional>

#include "engine/core/Time.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ConnectionCode.h"
#include "game/data/DataCode.h"
#include "game/main/LangCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"

struct MiniMain {
    game::MainCode* main = nullptr;
    game::DataCode* data = nullptr;
    game::ConnectionCode* connection = nullptr;
    game::SoundCode* sound = nullptr;
    game::LangCode* lang = nullptr;
    engine::Image* gauge = nullptr;
    engine::Text* windowText = nullptr;

    static MiniMain build(engine::World& world) {
        using engine::GameObject;
        MiniMain m;
        world.beginBatch();
        auto keep = [](GameObject* go) {
            engine::Object::DontDestroyOnLoad(go);
            return go;
        };
        m.main = keep(GameObject::Create("MainCode"))->AddComponent<game::MainCode>();
        m.data = keep(GameObject::Create("DataCode"))->AddComponent<game::DataCode>();
        m.connection =
            keep(GameObject::Create("ConnectionCode"))->AddComponent<game::ConnectionCode>();
        m.sound = keep(GameObject::Create("SoundCode"))->AddComponent<game::SoundCode>();
        m.lang = keep(GameObject::Create("LangCode"))->AddComponent<game::LangCode>();

        GameObject* canvas = keep(GameObject::Create("Canvas"));
        GameObject* window = GameObject::Create("SystemWindow", canvas);
        GameObject* inner = GameObject::Create("Window", window);
        m.windowText = GameObject::Create("Text", inner)->AddComponent<engine::Text>();
        GameObject* logo = GameObject::Create("LoadingLogo", canvas);
        GameObject* gaugeFrame = GameObject::Create("LoadingGauge", canvas);
        GameObject* gaugeIn = GameObject::Create("In", gaugeFrame);
        m.gauge = gaugeIn->AddComponent<engine::Image>();
        m.gauge->setFillAmount(0.0f);
        window->SetActive(false);  // as the main scene leaves it

        m.main->dataCode = m.data;
        m.main->soundCode = m.sound;
        m.main->langCode = m.lang;
        m.main->objectUISystemWindow = window;
        m.main->objectUILoadingLogo = logo;
        m.main->objectUILoadingGauge = gaugeFrame;
        m.main->objectUILoadingGaugeIn = gaugeIn;
        m.connection->mainCode = m.main;
        m.connection->dataCode = m.data;
        world.endBatch();
        return m;
    }

    [[nodiscard]] bool systemWindowOpen() const { return main->objectUISystemWindow->activeSelf(); }
};

// Steps frames until done() holds or maxFrames pass. With realNetwork the wall
// clock waits for a transfer in flight, so the engine clock cannot outrun it.
inline int stepUntil(engine::World& world, const std::function<bool()>& done, int maxFrames,
                     bool realNetwork = true) {
    int frames = 0;
    while (frames < maxFrames && !done()) {
        if (realNetwork && engine::WebRequest::anyInFlight())
            engine::WebRequest::waitForNetwork(5.0);
        world.step(1.0f / 60.0f);
        ++frames;
    }
    return frames;
}
