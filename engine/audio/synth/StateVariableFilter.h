#pragma once
// A resonant two-pole filter (trapezoidal state-variable form): stable at any
// cutoff below half the sample rate and smooth when the cutoff sweeps.
namespace engine::synth {

class StateVariableFilter {
  public:
    enum class Mode { LowPass, BandPass, HighPass };

    StateVariableFilter(Mode mode, int sampleRate, float cutoff, float resonance = 0.707f);

    // Moves the cutoff (Hz) and resonance (Q); the state carries over.
    void tune(float cutoff, float resonance);
    float process(float in);

  private:
    Mode mode_;
    float rate_;
    float k_ = 1.0f;
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace engine::synth
