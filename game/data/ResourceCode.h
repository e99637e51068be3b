#pragma once
// The loading scene "resource": shows the logo and gauge, downloads the data
// package, shows the connection error and retries until the download
// succeeds, then sets the first advert delays and opens "photo".
#include "engine/scene/Component.h"

namespace game {

class MainCode;
class DataCode;
class SoundCode;
class ConnectionCode;

class ResourceCode : public engine::Component {
  public:
    static constexpr float kRetryWait = 2.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void setStatus() {}

    MainCode* mainCode = nullptr;
    DataCode* dataCode = nullptr;
    SoundCode* soundCode = nullptr;
    ConnectionCode* connectionCode = nullptr;

    int state = 0;  // 0 start download, 1 wait for result, 2 success seen, 10 leave
    float timer = 0.0f;

  private:
    [[nodiscard]] bool systemWindowOpen() const;
    void confirmSystemWindow();
    void waitForResult();
    void showConnectionError();
    void leave();

    bool found_ = false;
    bool left_ = false;
};

}  // namespace game
