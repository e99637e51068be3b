#pragma once
// The home screen "intro".
//   "IntroCode"; "Main Camera"; the customer (use type "INTRO"); "Box".
//   "Canvas" with "Photo", "ButtonSettings", "FaceWindow" ("ButtonStart" with
//   "TMP", "ButtonVipStart" with "TMP" and "TMP_MONEY", "ButtonNoThanks",
//   "EffectSparkleAreaYellow"), "ButtonIdle", "ButtonShop" and "Cover".
// The sound and vibration toggles are the shared settings window's
// "ButtonSoundOn/Off" and "ButtonVibOn/Off"; this builder binds them, and adds
// the two consent controls to that window once.
namespace scenes {

void registerIntroScene();

}  // namespace scenes
