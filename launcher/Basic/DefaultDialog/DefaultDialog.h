#pragma once
// The package's consent dialog: the message, the developer's links block and
// agree / disagree buttons (connected to OnAgree / OnDisagree by the template).
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "launcher/Basic/IDialog/IDialog.h"

namespace engine {
class Text;
}

namespace KV::KVL {

class DefaultDialog : public engine::Component, public IDialog {
  public:
    static constexpr float PollIntervalSec = 0.1f;
    static constexpr const char* JapaneseDisagreeCaption = "同意しない";
    static constexpr const char* JapaneseAgreeCaption = "同意する";

    // Editor-set texts of the template.
    engine::Text* _messageText = nullptr;
    engine::Text* _developerText = nullptr;
    engine::Text* _disagreeText = nullptr;
    engine::Text* _agreeText = nullptr;

    void SetText(const std::string& messageText, const std::string& developerText) override;
    // Fails if the dialog goes away unanswered.
    engine::Task<bool> WaitConsent() override;
    void OnAgree() { Select(true); }
    void OnDisagree() { Select(false); }
    void OnDestroy() override;

    [[nodiscard]] bool isSelected() const { return _choice->isSelected; }

  private:
    struct Choice {
        bool isSelected = false;
        bool isAgree = false;
        bool gone = false;
    };
    void Select(bool agree);
    static engine::Task<bool> WaitFor(std::shared_ptr<Choice> choice);

    // Shared with the waiting task, which may outlive this component.
    std::shared_ptr<Choice> _choice = std::make_shared<Choice>();
};

}  // namespace KV::KVL
