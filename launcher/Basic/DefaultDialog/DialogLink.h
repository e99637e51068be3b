#pragma once
// On a rich text of the consent dialog: a tap on one of its links opens the
// link's web address in the system browser; elsewhere it does nothing.
#include "engine/scene/Component.h"
#include "engine/ui/PointerClickHandler.h"

namespace KV::KVL {

class DialogLink : public engine::Component, public engine::PointerClickHandler {
  public:
    void OnPointerClick(engine::PointerEventData& event) override;
    // Opens the link under the point; returns whether one was opened.
    bool OpenLinkAt(glm::vec2 screenPoint) const;
};

}  // namespace KV::KVL
