#pragma once
// The scene "play4_face_line": the customer in play mode with her jaw areas
// and face-line guides, the bone drill with its three skins and the contact
// sensor on its tip, the sparks, the (hidden) tutorial arrows, the touch rig
// and the face-line play controller (the object "Play4_FaceLineCode").
namespace scenes {

void registerPlay4FaceLineScene();

}  // namespace scenes
