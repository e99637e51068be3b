#pragma once
// What a pointer handler is told about the press it takes part in.
#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"

namespace engine {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0.0f, 0.0f};       // screen pixels now
    glm::vec2 pressPosition{0.0f, 0.0f};  // where the press began
    glm::vec2 delta{0.0f, 0.0f};          // movement since the last event
    ObjectHandle pointerPress;            // the object that took the press
    ObjectHandle pointerCurrent;          // topmost UI object under the pointer
};

}  // namespace engine
