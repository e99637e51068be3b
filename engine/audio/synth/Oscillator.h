#pragma once
// A periodic waveform with its own phase. Saw and square are band-limited
// (polyBLEP at each jump), so high notes stay free of harsh aliasing.
namespace engine::synth {

enum class Waveform { Sine, Triangle, Saw, Square };

class Oscillator {
  public:
    Oscillator(Waveform shape, int sampleRate, double phase = 0.0);

    // The next sample (-1..1) at `hertz`; the phase moves on by hertz / rate.
    float next(double hertz);

  private:
    [[nodiscard]] float shape(double step) const;

    Waveform shape_;
    double rate_;
    double phase_;  // 0..1
};

}  // namespace engine::synth
