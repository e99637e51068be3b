/*
 * Measures what the current scene shows and returns each problem as a line of text, leaving the
 * verdict to the calling test. Scene objects are projected through the active cameras that draw to
 * the screen, while UI graphics and buttons bring their own screen rectangles. The contrast check
 * also renders a frame and samples its pixels. Nothing here steps the world, so a test must first
 * bring the scene to the moment it wants to judge.
 */
#include "tests/game_pictures/PictureChecks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/draw/FrameRenderer.h"

namespace pictures_test {
namespace {

constexpr float kSlack = 2.0f;  // pixels a rectangle may poke past the edge

std::string describe(const engine::Rect& r) {
    std::ostringstream s;
    s << "(" << std::lround(r.x) << ", " << std::lround(r.y) << ") " << std::lround(r.width)
      << " x " << std::lround(r.height);
    return s.str();
}

bool inside(const engine::Rect& r, const engine::Rect& screen) {
    return r.x >= screen.x - kSlack && r.y >= screen.y - kSlack &&
           r.xMax() <= screen.xMax() + kSlack && r.yMax() <= screen.yMax() + kSlack;
}

// Rectangles that only share an edge count as apart: one ending at x 100 and one starting at 100
// do not overlap. No slack is applied.
bool disjoint(const engine::Rect& a, const engine::Rect& b) {
    return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
}

// Here the slack forgives a gap: a backdrop that stops 2 pixels short of an edge still covers the
// screen.
bool covers(const engine::Rect& r, const engine::Rect& screen) {
    return r.x <= screen.x + kSlack && r.y <= screen.y + kSlack &&
           r.xMax() >= screen.xMax() - kSlack && r.yMax() >= screen.yMax() - kSlack;
}

// The screen rectangle of a box's corners; false when a corner lies behind the camera.
bool project(const engine::Camera& camera, const engine::Bounds& b, engine::Rect& out) {
    // The limits start inverted, so the first corner sets both of them.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the signs: i = 5 is binary 101 and gives +x, -y, +z.
        const glm::vec3 corner =
            b.center + b.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec3 p = camera.WorldToScreenPoint(corner);
        // A point at or behind the near plane has no usable screen position, so a single such
        // corner rejects the whole box. The out rectangle is then left as it was.
        if (p.z <= camera.nearClipPlane) return false;
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    out = engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    return true;
}

// Starts at b's parent, so an object is not its own ancestor.
bool isAncestor(const engine::GameObject* a, const engine::GameObject* b) {
    for (const engine::GameObject* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

// Undoes the sRGB curve, because luminance must be summed in linear light. Bytes 0 to 10 fall on
// the straight part; 128 gives about 0.22, not 0.5.
double linear(std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(engine::Color32 c) {
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

engine::Color32 toBytes(engine::Color c) {
    // Clamped first, since casting a float outside the byte's range is undefined. The fraction is
    // cut off: 0.5 becomes 127. Alpha is dropped, so a partly transparent colour is measured as
    // solid.
    auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

}  // namespace

bool PictureChecks::screenRect(const engine::Renderer& r, engine::Rect& out) {
    // The first camera that draws to the screen and includes the renderer's layer decides. If the
    // box lies behind that one, later cameras are not tried.
    for (const engine::Camera* camera : engine::Camera::allCameras())
        if (!camera->targetTexture && camera->isActiveAndEnabled() &&
            (camera->cullingMask & (1 << (r.gameObject().layer & 31))))
            return project(*camera, r.bounds(), out);
    return false;
}

engine::Rect PictureChecks::screen() {
    return {0.0f, 0.0f, static_cast<float>(engine::Screen::width),
            static_cast<float>(engine::Screen::height)};
}

PictureChecks::Faults PictureChecks::offScreen(const std::string& root) {
    engine::GameObject* top = engine::GameObject::Find(root);
    if (!top || !top->activeInHierarchy()) return {root + " is not shown"};
    Faults faults;
    const engine::Rect view = screen();
    // A root with nothing to look at would also leave the list empty; this count tells the two
    // apart. A renderer seen by two cameras is checked, and may be reported, for both.
    int seen = 0;
    for (const engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera->targetTexture || !camera->isActiveAndEnabled()) continue;
        for (const engine::Renderer* r : top->GetComponentsInChildren<engine::Renderer>(false)) {
            const engine::GameObject& object = r->gameObject();
            if (!r->enabled || !(camera->cullingMask & (1 << (object.layer & 31)))) continue;
            engine::Rect rect;
            ++seen;
            if (!project(*camera, r->bounds(), rect))
                faults.push_back(object.path() + " is behind the camera");
            else if (!inside(rect, view))
                faults.push_back(object.path() + " at " + describe(rect) + " leaves the screen");
        }
    }
    // Effects: where they start from.
    for (const engine::ParticleSystem* effect :
         top->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        ++seen;
        for (const engine::Camera* camera : engine::Camera::allCameras()) {
            const int layer = effect->gameObject().layer & 31;
            if (camera->targetTexture || !camera->isActiveAndEnabled() ||
                !(camera->cullingMask & (1 << layer)))
                continue;
            // Only the effect's own position is tested, not the spread of its particles, and
            // without the slack that renderers get.
            const glm::vec3 p = camera->WorldToScreenPoint(effect->transform().position());
            if (p.z <= camera->nearClipPlane || !view.Contains(glm::vec2(p)))
                faults.push_back(effect->gameObject().path() + " bursts off the screen");
        }
    }
    if (seen == 0) faults.push_back(root + " draws nothing a screen camera sees");
    return faults;
}

PictureChecks::Faults PictureChecks::uiCutByEdge() {
    Faults faults;
    const engine::Rect view = screen();
    for (const engine::UiRaycaster::Entry& e : engine::UiRaycaster::graphicsInDrawOrder()) {
        const engine::Rect& r = e.screenRect;
        // Graphics that fill the screen, such as a backdrop wider than it, may run past the edges
        // and are passed over, as are invisible and empty ones.
        if (e.graphic->color.a <= 0.0f || r.width <= 0.0f || covers(r, view)) continue;
        if (disjoint(r, view) || inside(r, view)) continue;  // pages waiting off screen
        faults.push_back(e.graphic->gameObject().path() + " at " + describe(r) +
                         " is cut by the screen's edge");
    }
    return faults;
}

PictureChecks::Faults PictureChecks::overlappingButtons() {
    std::vector<std::pair<const engine::Button*, engine::Rect>> shown;
    const engine::Rect view = screen();
    for (const auto& object : engine::World::current().objects()) {
        if (object->isDestroyed() || !object->activeInHierarchy()) continue;
        const auto* b = object->GetComponent<engine::Button>();
        const auto* rt = object->GetComponent<engine::RectTransform>();
        if (!b || !rt || !b->IsInteractable()) continue;
        const engine::Rect r = rt->screenRect();
        // Buttons wholly off the screen cannot be pressed by mistake, so they are not compared.
        if (!disjoint(r, view)) shown.emplace_back(b, r);
    }
    Faults faults;
    // The second index starts after the first, so each pair is compared once: four buttons make
    // six comparisons.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const engine::GameObject* a = &shown[i].first->gameObject();
            const engine::GameObject* b = &shown[j].first->gameObject();
            // A button placed inside another lies over it by design.
            if (isAncestor(a, b) || isAncestor(b, a)) continue;
            if (!disjoint(shown[i].second, shown[j].second))
                faults.push_back(a->path() + " " + describe(shown[i].second) + " overlaps " +
                                 b->path() + " " + describe(shown[j].second));
        }
    return faults;
}

PictureChecks::Faults PictureChecks::smallTexts(float pixels) {
    constexpr float kLineHeight = 1.2f;  // of the em, in the text layout
    Faults faults;
    for (const engine::UiRaycaster::Entry& e : engine::UiRaycaster::graphicsInDrawOrder()) {
        const auto* t = dynamic_cast<const engine::Text*>(e.graphic);
        if (!t || t->color.a <= 0.5f || t->displayText().empty()) continue;
        for (const engine::Text::Glyph& g : t->layoutGlyphs()) {
            // A glyph's rectangle is as high as its line, so the em is found by dividing: 36
            // pixels at line spacing 1 make an em of 30.
            const float em = g.screenRect.height / (kLineHeight * t->lineSpacing);
            if (em >= pixels) continue;
            std::ostringstream s;
            s << t->gameObject().path() << " \"" << t->displayText() << "\": " << em
              << " pixels high";
            faults.push_back(s.str());
            // One small letter is enough; the text is reported once.
            break;
        }
    }
    return faults;
}

engine::FrameBuffer PictureChecks::drawFrame() {
    engine::FrameBuffer frame;
    engine::FrameRenderer(engine::FrameRenderer::Backend::Software).render(frame);
    return frame;
}

double PictureChecks::contrast(engine::Color32 a, engine::Color32 b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the divisor above zero for black. White on black gives 1.05 / 0.05 = 21,
    // equal colours give 1, and the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

PictureChecks::Faults PictureChecks::lowContrastTexts(double minimum) {
    // The texts are gathered before any is switched off, and one frame then serves them all. Texts
    // with an alpha of 0.5 or less are not gathered, so they stay in that frame as part of the
    // background.
    std::vector<engine::Text*> texts;
    for (const engine::UiRaycaster::Entry& e : engine::UiRaycaster::graphicsInDrawOrder())
        if (auto* t = dynamic_cast<engine::Text*>(e.graphic);
            t && t->color.a > 0.5f && !t->displayText().empty())
            texts.push_back(t);
    for (engine::Text* t : texts) t->enabled = false;
    const engine::FrameBuffer behind = drawFrame();
    for (engine::Text* t : texts) t->enabled = true;

    Faults faults;
    for (const engine::Text* t : texts) {
        const engine::Color32 ink = toBytes(t->color);
        std::vector<double> ratios;
        // Outlined letters meet their outline, not the picture, so that one ratio stands for the
        // whole text.
        if (t->outlineColor.a > 0.5f) {
            ratios.push_back(contrast(ink, toBytes(t->outlineColor)));
        } else {
            for (const engine::Text::Glyph& g : t->layoutGlyphs()) {
                const int x0 = static_cast<int>(g.screenRect.x);
                const int y0 = static_cast<int>(g.screenRect.y);
                const int x1 = static_cast<int>(g.screenRect.xMax());
                const int y1 = static_cast<int>(g.screenRect.yMax());
                // Clipped to the frame so that pixel is not read outside it. Steps of 2 both ways
                // take about a quarter of the pixels, over the glyph's whole rectangle and not
                // only its strokes.
                for (int y = std::max(0, y0); y < std::min(y1, behind.height()); y += 2)
                    for (int x = std::max(0, x0); x < std::min(x1, behind.width()); x += 2)
                        ratios.push_back(contrast(ink, behind.pixel(x, y)));
            }
        }
        // A text with no glyph on the screen has no samples and is not judged; the indexing below
        // needs at least one.
        if (ratios.empty()) continue;
        // Nine in ten of the pixels behind the letters must stand apart from them.
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 10),
                         ratios.end());
        // With 200 samples this is index 20, so the 20 lowest ratios are forgiven. With fewer than
        // ten, as with an outline, it is the lowest one.
        const double ratio = ratios[ratios.size() / 10];
        if (ratio < minimum) {
            std::ostringstream s;
            s << t->gameObject().path() << " \"" << t->displayText() << "\": contrast " << ratio;
            faults.push_back(s.str());
        }
    }
    return faults;
}

}  // namespace pictures_test
