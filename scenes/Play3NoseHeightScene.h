#pragma once
// The scene "play3_nose_height": the customer in play mode with her nose
// guides, the pliers with their three skins under "body" (each with its close
// and open clips), the probe on the tool handle that casts down onto the face
// so the pliers sit on the nose, the touch rig and the nose-height play
// controller (the object "Play3_NoseHeightCode").
namespace scenes {

void registerPlay3NoseHeightScene();

}  // namespace scenes
