#pragma once
// The showcase scene "demoC": the face model, the lip syringe as an In and a
// Slide object, the screen with the slider and buttons, and "DemoCCode".
namespace scenes {

void registerDemoCScene();

}  // namespace scenes
