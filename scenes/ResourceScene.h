#pragma once
// The loading scene "resource": its controller alone; the logo and the gauge
// belong to the main scene's screen layer, which survives into it.
namespace scenes {

void registerResourceScene();

}  // namespace scenes
