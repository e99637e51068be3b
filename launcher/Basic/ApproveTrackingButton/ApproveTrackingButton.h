#pragma once
// Settings-screen toggle of the tracking approval, for players who made a
// decision and whose consent is not managed by a consent-management string.
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace KV::KVL {
class IPrivacyTrackingConsent;
}

namespace KV::PTT {

class ApproveTrackingButton : public engine::Component {
  public:
    // Editor-set.
    engine::GameObject* _btnOnObject = nullptr;
    engine::GameObject* _btnOffObject = nullptr;
    engine::GameObject* _toggleObject = nullptr;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnCheckDisplay();
    void DrawToggle();
    void OnClick();

  private:
    // The consent object whose events we listen to, and our listener ids.
    std::weak_ptr<KVL::IPrivacyTrackingConsent> _listenedConsent;
    int _optInListener = 0;
    int _optOutListener = 0;
};

}  // namespace KV::PTT
