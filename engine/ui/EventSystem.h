#pragma once
// Sends the primary pointer to the UI, once per frame in its Update: a press
// goes to the topmost graphic's nearest handler object; a release over the
// same handler object clicks it; drag handlers follow the press until release.
// The most recently created active EventSystem is the current one; a Canvas
// makes a surviving one ("EventSystem") when none exists.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Button;
class GameObject;

class EventSystem : public Component {
  public:
    EventSystem();
    ~EventSystem() override;

    void Awake() override;
    void Update() override;

    [[nodiscard]] static EventSystem* current();
    // Creates the surviving "EventSystem" object when there is no current one.
    static EventSystem* ensureExists();
    // Makes Input::pointerOverUi() answer from the UI hit test.
    static void installOverUiTest();

    // The button that a tap at this point would click: the nearest Button from
    // the topmost hit graphic upwards, if it is interactable; nullptr when none
    // or when something else takes the tap.
    [[nodiscard]] static Button* FindButtonAt(glm::vec2 screenPoint);
    // Every button a tap at its own centre would click, in draw order.
    [[nodiscard]] static std::vector<Button*> clickableButtons();
    // The topmost UI object under the point (the hit graphic's object), or nullptr.
    [[nodiscard]] static GameObject* RaycastObject(glm::vec2 screenPoint);
    [[nodiscard]] static bool IsPointerOverGameObject();

    // The object that took the press in progress, or nullptr.
    [[nodiscard]] GameObject* pressedObject() const;

  private:
    void pointerDown(glm::vec2 at);
    void pointerDrag(glm::vec2 at);
    void pointerUp(glm::vec2 at);

    PointerEventData press_;
    // Handles: a press may outlive the objects it began on.
    ObjectHandle clickTarget_;
    ObjectHandle dragTarget_;
    bool pressing_ = false;
    long sequence_;
};

}  // namespace engine
