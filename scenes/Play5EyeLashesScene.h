#pragma once
// The scene "play5_eye_lashes": the customer in play mode with the six target
// spots on her eyes, the lash tray in front of her with its six lashes (its
// collider baked from its mesh), the tweezers with their three skins (each
// closing by the blend shape "Key 1"), the six lashes held in their tips, the
// two contact sensors, the touch rig and the eyelashes play controller (the
// object "Play5_EyeLashesCode").
namespace scenes {

void registerPlay5EyeLashesScene();

}  // namespace scenes
