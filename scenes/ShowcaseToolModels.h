#pragma once
// The tools of the showcase scenes, each dressed into a "Model" object with
// its tip at the origin and its handle along local +Z: the nose hook, the
// cotton swab (menbo) and the syringe (with its "push" plunger shape).
#include "engine/core/Color.h"

namespace engine {
class GameObject;
}

namespace scenes {

class ShowcaseToolModels {
  public:
    static void dressHook(engine::GameObject& model);
    static void dressMenbo(engine::GameObject& model);
    static void dressSyringe(engine::GameObject& model, engine::Color colour);
    // The syringe's plunger, 0 (out) to 1 (fully in).
    static void pushSyringe(engine::GameObject& model, float push);
};

}  // namespace scenes
