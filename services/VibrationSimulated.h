#pragma once
// Vibration without a motor: counts pulses and traces each as "vibrate".
#include "services/Vibration.h"

namespace services {

class VibrationSimulated : public Vibration {
  public:
    void Vibrate(int milliseconds = kPulseMilliseconds) override;

    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] int lastMilliseconds() const { return last_; }

  private:
    int count_ = 0;
    int last_ = 0;
};

}  // namespace services
