#pragma once
// The clinic's stylised figure made in code: legs and arms on joints, a head
// with a face, the outfits (the torso pieces carrying skin and cloth
// materials), hair styles and accessories, and the animator states that pose
// it. Every figure shares the meshes (made for a scene's first figure, gone
// with its last) and the materials (made once), so a figure costs only its objects.
#include <array>
#include <memory>

#include "engine/render/Material.h"
#include "scenes/prefabs/ClinicFigureRig.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace scenes {

class ClinicFigureBuilder {
  public:
    struct Palette {
        std::array<engine::MaterialPtr, 10> hairs;
        std::array<engine::MaterialPtr, 5> skins;
        std::array<engine::MaterialPtr, 3> wears;  // 0, 1 customers; 2 hired doctors
        engine::MaterialPtr gown, coat, shoe, eye, mouth, glasses, ribbon, gold, stethoscope;
        engine::MaterialPtr stickBase, stickKnob, arrow;
    };

    struct Figure {
        engine::GameObject* body = nullptr;
        std::array<engine::GameObject*, 7> wears{};  // outfits 0..5, the gown at 6
        std::array<engine::GameObject*, 5> hairs{};
        std::array<engine::GameObject*, 3> accs{};
        std::shared_ptr<ClinicFigureRig> rig;
    };

    [[nodiscard]] static const Palette& palette();

    // A customer's or hired doctor's body under `holder`: every outfit, hair style and
    // accessory, all hidden until the game dresses the figure.
    static Figure buildPerson(engine::GameObject* holder);
    // The player's doctor: white coat, dark hair, stethoscope.
    static Figure buildDoctor(engine::GameObject* holder);

    // "IDLE" (the default), "WALKING", "FLAT", "OPE", "UP".
    static void addPersonStates(engine::Animator& animator, std::shared_ptr<ClinicFigureRig> rig);
    // "IDLE" (the default), "WALKING", "WALKING_MASK_OPE", "IDLE_MASK_OPE".
    static void addDoctorStates(engine::Animator& animator, std::shared_ptr<ClinicFigureRig> rig);
};

}  // namespace scenes
