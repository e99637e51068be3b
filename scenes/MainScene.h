#pragma once
// The scene "main": the components that live for the whole run, each on its
// own surviving object ("MainCode", "DataCode", "ConnectionCode",
// "RemoteConfigCode", "SoundCode", "UtilityCode", "LangCode", "MaxCode",
// "UICamera"), and the shared screen layer "MainCanvas".
//
// Screen objects other scenes may wire (paths from "MainCanvas"):
//   "SafeArea/PlayIcons"  "Set0".."Set7" with "On", "Off", "Mark", "Check";
//                         "Bar_2icons".."Bar_5icons" with "Bar"
//   "SafeArea/OkButton", "SafeArea/Mugen", "SafeArea/Money" (text "TMP")
//   "SettingsWindow/Window/ButtonClose", ".../ButtonInfo" (bound to MainCode),
//   "SettingsWindow/Window/ButtonSoundOn", "ButtonSoundOff", "ButtonVibOn",
//   "ButtonVibOff" (no handlers: the scene that opens the window binds them;
//   the window outlives that scene, so a handler must find its controller by
//   name when it fires rather than keep a pointer)
//   "SystemWindow/Window/Text", ".../Button"; "ErrorWindow/Window/Text", ".../Button"
//   "Fade", "LoadingLogo", "LoadingGauge/LoadingGaugeIn", "DebugText"
#include <string_view>

#include "engine/render/Sprite.h"

namespace scenes {

inline constexpr std::string_view kMainCanvasName = "MainCanvas";

void registerMainScene();

// Paints play icon number `piece` (each kind lit, then grey) ahead of the main
// scene, which then only looks it up, and returns it; null when there is no such piece.
engine::SpritePtr paintPlayIconAhead(int piece);

}  // namespace scenes
