/*
 * Sets up what the UI tests share: a world, a scripted pointer and a canvas with a scaler. The
 * builders chain, button using image and image using rect, and hang their objects under the canvas
 * unless given a parent. Scripted input takes effect when the world is stepped, so a test queues
 * input, steps, then checks.
 */
#pragma once
// A headless World with one scaled canvas and helpers that build UI rectangles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        input = std::make_shared<ScriptedInput>();
        Input::setSource(input);
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>();
    }

    // Adds the RectTransform itself, so call it once per object.
    static RectTransform* rect(GameObject* o, glm::vec2 anchored, glm::vec2 size) {
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->setAnchoredPosition(anchored);
        return rt;
    }
    Image* image(const std::string& name, GameObject* parent, glm::vec2 anchored, glm::vec2 size) {
        GameObject* o = GameObject::Create(name, parent ? parent : canvasObject);
        rect(o, anchored, size);
        return o->AddComponent<Image>();
    }
    // The counter is captured as a raw pointer and must outlive the button; pass null for no
    // listener.
    Button* button(const std::string& name, GameObject* parent, glm::vec2 anchored, glm::vec2 size,
                   int* clicks) {
        Image* img = image(name, parent, anchored, size);
        auto* b = img->gameObject().AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    void step() { world.step(1.0f / 60.0f); }
    // Press and release get a step each, so the UI sees them in separate frames.
    void tap(glm::vec2 at) {
        input->press(at);
        step();
        input->release();
        step();
    }

    // A member, so it is already there when SetUp creates objects.
    World world;
    std::shared_ptr<ScriptedInput> input;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
