/*
 * Creates an instance from the template, finds its IDialog, fills in the texts and passes on the
 * answer. Problems are thrown as TaskError and so reach whoever awaits the task.
 */
#include "launcher/Basic/IDialog/ConsentDialogPresenter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "launcher/Basic/IDialog/IDialog.h"

namespace KV::KVL {

// The texts are taken by value, so the coroutine owns them whatever becomes of the caller's
// strings.
engine::Task<bool> ConsentDialogPresenter::ShowDialog(std::string text, std::string developerText) {
    if (!_consentDialogPrefab) throw engine::TaskError("#KVL: consent dialog template is missing");
    engine::GameObject* instance = engine::Object::Instantiate(_consentDialogPrefab);
    // A null instance and one without an IDialog end in the same error.
    IDialog* dialog = instance ? instance->GetComponentInChildren<IDialog>(true) : nullptr;
    if (!dialog) throw engine::TaskError("#KVL: consent dialog template has no dialog");
    dialog->SetText(text, developerText);
    co_return co_await dialog->WaitConsent();
}

}  // namespace KV::KVL
