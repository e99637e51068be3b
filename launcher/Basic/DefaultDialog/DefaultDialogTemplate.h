#pragma once
// The package's consent dialog template: a full-screen canvas that blocks the
// scene below, a window with the message and the developer's links (both rich
// texts that open their links), and the disagree and agree buttons.
//   ConsentDialog (Canvas, DefaultDialog)
//     Background
//     Window / MessageText, DeveloperText, DisagreeButton/Text, AgreeButton/Text
namespace engine {
class GameObject;
}

namespace KV::KVL {

class DefaultDialogTemplate {
  public:
    static constexpr int SortingOrder = 100;  // above every scene canvas
    static constexpr const char* DisagreeCaption = "Disagree";
    static constexpr const char* AgreeCaption = "Agree";

    // Builds one instance (use as the template of Object::Instantiate).
    static engine::GameObject* Build();
};

}  // namespace KV::KVL
