#pragma once
// The showcase scene "demoA": the face model, the nose hook (mode 0) and the
// cotton swab (mode 1) each as an In object that slides in on its clip and a
// Slide object scrubbed by its "SLIDE" state, the emitter at the nose, the
// screen with the slider and buttons, and the controller "DemoACode".
namespace scenes {

void registerDemoAScene();

}  // namespace scenes
