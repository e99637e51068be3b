#pragma once
// Downloads the data package at every start and writes it into DataCode,
// moving the loading gauge as the day rows go in. Progress is one integer,
// connection_status, that the loading scene polls.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/scene/Component.h"
#include "game/data/PackageFault.h"

namespace engine {
class WebRequest;
}

namespace game {

class MainCode;
class DataCode;

class ConnectionCode : public engine::Component {
  public:
    static constexpr int CONNECTION_NULL = 0;
    static constexpr int CONNECTION_START = 1000;
    static constexpr int CONNECTION_SUCCESS = 2000;
    static constexpr int CONNECTION_ERROR = 3000;

    // The package address is a deployment setting; the server and leading folder vary,
    // the path always ends in "glowfix/data_idle_v7.json".
    static constexpr std::string_view kUrlSetting = "data.url";
    static constexpr std::string_view kDefaultUrl =
        "https://data.glowfix.invalid/packages/glowfix/data_idle_v7.json";
    [[nodiscard]] static std::string apiOutData();

    void Awake() override;
    void Start() override;
    // A download that ends by an exception is a failed download, not one still running.
    void OnCoroutineFailed(std::string_view name, std::string_view what) override;

    // Starts the download sequence (a download still running is dropped first).
    void connectionDataTable();
    // The loading scene has taken the result.
    void connectionNull() { connection_status = CONNECTION_NULL; }

    engine::Coroutine HttpAccess(std::string api);
    // Finishes when the request is done, or after timeout seconds of engine time.
    engine::Coroutine CheckTimeOut(const engine::WebRequest& www, float timeout);

    std::string API_OUT_DATA;
    MainCode* mainCode = nullptr;  // set in the scene
    DataCode* dataCode = nullptr;  // set in the scene
    float timeoutsec = 30.0f;
    int connection_status = CONNECTION_NULL;
    int count = 0;
    int max = 64;

  private:
    void moveGauge();
    void reportFaults(const std::vector<PackageFault>& faults);
};

}  // namespace game
