#pragma once
// The result screen "result".
//   "ResultCode"; "Main Camera"; the customer (use type "RESULT");
//   "EffectRainbow0", "EffectRainbow1"; "Canvas" with "Logo", "Photo",
//   "ResultBase" ("Star0".."Star4" each with "On" and "Off", "Gauge/In"),
//   "GaugeText", "Faces" ("Face1".."Face5", clip "anim_face_icon_in"),
//   "ButtonNext" and "ButtonNoThanks".
namespace scenes {

void registerResultScene();

}  // namespace scenes
