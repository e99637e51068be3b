#pragma once
// The showcase scene "demoB": the face model, the syringe (mode 0) aimed at
// the cheek and the step syringe (mode 1) with one scrubbed state "SLIDE0"
// .. "SLIDE3" per injection point, each as an In and a Slide object, the
// screen with the slider, mode, step and scene buttons, and "DemoBCode".
namespace scenes {

void registerDemoBScene();

}  // namespace scenes
