#pragma once
// The scene "play9_teeth": the customer in play mode with her mouth open and
// her stain canvas, the tooth brush with its three skins and its foam, the
// touch rig and the teeth play controller (the object "Play9_TeethCode").
namespace scenes {

void registerPlay9TeethScene();

}  // namespace scenes
