/*
 * Carries the button press to a waiting coroutine through a shared Choice: Select records the
 * answer, OnDestroy marks the dialog gone, and WaitFor polls until either has happened.
 */
#include "launcher/Basic/DefaultDialog/DefaultDialog.h"

#include "engine/platform/Device.h"
#include "engine/ui/Text.h"

namespace KV::KVL {

void DefaultDialog::SetText(const std::string& messageText, const std::string& developerText) {
    if (_messageText) _messageText->text = messageText;
    if (_developerText) _developerText->text = developerText;
    // In other languages the captions set by the template stay.
    if (engine::Device::systemLanguage() != engine::SystemLanguage::Japanese) return;
    if (_disagreeText) _disagreeText->text = JapaneseDisagreeCaption;
    if (_agreeText) _agreeText->text = JapaneseAgreeCaption;
}

engine::Task<bool> DefaultDialog::WaitConsent() {
    return WaitFor(_choice);
}

// Static and handed the Choice by value, so it touches no member of a dialog that may be
// destroyed.
engine::Task<bool> DefaultDialog::WaitFor(std::shared_ptr<Choice> choice) {
    const auto settled = [choice] { return choice->isSelected || choice->gone; };
    co_await engine::PollUntil(settled, PollIntervalSec);
    // Tests isSelected rather than gone: an answer given just before the dialog was destroyed
    // still counts.
    if (!choice->isSelected) throw engine::TaskError("#KVL: consent dialog closed unanswered");
    co_return choice->isAgree;
}

void DefaultDialog::Select(bool agree) {
    if (_choice->isSelected) return;  // the first answer counts
    _choice->isSelected = true;
    _choice->isAgree = agree;
}

void DefaultDialog::OnDestroy() {
    _choice->gone = true;
}

}  // namespace KV::KVL
