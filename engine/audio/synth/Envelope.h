#pragma once
// Attack, decay, sustain and release as a function of time, for a note held
// `held` seconds. Every segment starts and ends on the level of its
// neighbours, so an enveloped sound never clicks on or off.
namespace engine::synth {

class Envelope {
  public:
    Envelope(float attack, float decay, float sustain, float release);
    // A percussive shape: rise in `attack`, fall to silence over `decay`.
    [[nodiscard]] static Envelope hit(float attack, float decay);

    // The level (0..1) `t` seconds after the note began.
    [[nodiscard]] float at(float t, float held) const;
    // How long the note sounds in all, release included.
    [[nodiscard]] float length(float held) const;

  private:
    [[nodiscard]] float heldLevel(float t) const;

    float attack_;
    float decay_;
    float sustain_;
    float release_;
};

}  // namespace engine::synth
