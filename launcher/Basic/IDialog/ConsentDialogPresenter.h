#pragma once
// Shows the consent dialog from its template and waits for the answer. The
// instance stays until its scene is unloaded.
#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace KV::KVL {

class ConsentDialogPresenter {
  public:
    using Prefab = std::function<engine::GameObject*()>;

    explicit ConsentDialogPresenter(Prefab consentDialogPrefab)
        : _consentDialogPrefab(std::move(consentDialogPrefab)) {}

    // Fails when the template is missing or holds no IDialog.
    engine::Task<bool> ShowDialog(std::string text, std::string developerText);

  private:
    Prefab _consentDialogPrefab;
};

}  // namespace KV::KVL
