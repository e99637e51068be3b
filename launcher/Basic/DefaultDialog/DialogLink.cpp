/*
 * Turns a tap into an opened web page: the click position is matched against the links of the Text
 * on the same object, and the link's id is itself the address. A missing text, a tap beside the
 * links or an unusable address returns false.
 */
#include "launcher/Basic/DefaultDialog/DialogLink.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

namespace KV::KVL {

void DialogLink::OnPointerClick(engine::PointerEventData& event) {
    OpenLinkAt(event.position);
}

bool DialogLink::OpenLinkAt(glm::vec2 screenPoint) const {
    const engine::Text* text = GetComponent<engine::Text>();
    if (!text) return false;
    const int index = text->FindIntersectingLink(screenPoint);
    if (index < 0) return false;
    const std::vector<std::string> ids = text->linkIds();
    // The index comes from a separate call, so it is checked against this list before use.
    if (index >= static_cast<int>(ids.size())) return false;
    // Only web addresses are handed to the system opener; it refuses anything else.
    if (!engine::Application::isOpenableUrl(ids[index])) {
        engine::Debug::LogWarning("#KVL: link is not a web address");
        return false;
    }
    return engine::Application::OpenURL(ids[index]);
}

}  // namespace KV::KVL
