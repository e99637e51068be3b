#pragma once
// The device vibration facility: one short pulse.
#include <memory>

namespace services {

class Vibration {
  public:
    static constexpr int kPulseMilliseconds = 50;

    virtual ~Vibration() = default;
    virtual void Vibrate(int milliseconds = kPulseMilliseconds) = 0;

    static Vibration& instance();
    static void install(std::unique_ptr<Vibration> service);
    static void resetInstance();
};

}  // namespace services
