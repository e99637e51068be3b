#pragma once
// The scene "play1_lips": the customer in play mode with her lips guide, the
// filler syringe with its three skins aimed at the upper lip, the touch rig
// and the lips play controller (the object "Play1_LipsCode").
namespace scenes {

void registerPlay1LipsScene();

}  // namespace scenes
