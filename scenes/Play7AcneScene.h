#pragma once
// The scene "play7_acne": the customer in play mode with her six pimples
// "Acne0".."Acne5" (each with "Position", "Pus" and "Pus/model"), a pus
// splash per pimple, the pusher with its three skins on the tool handle and
// the trigger on its tip that reports the pimples it meets, the tutorial
// arrows, the touch rig and the acne play controller (the object
// "Play7_AcneCode").
namespace scenes {

void registerPlay7AcneScene();

}  // namespace scenes
