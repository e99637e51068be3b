#pragma once
// The showcase scene "demoD": the face model with its own looping animation
// (a brush sweeps the cheek and the face smiles with it), the screen with the
// disabled slider, the mode-0 and scene buttons, and "DemoDCode".
namespace scenes {

void registerDemoDScene();

}  // namespace scenes
