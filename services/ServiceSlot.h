#pragma once
// Holds the one installed implementation of a service interface; the simulated
// Default is made on first use. Tests install their own or reset between cases.
#include <memory>

namespace services {

template <typename Interface, typename Default>
class ServiceSlot {
  public:
    static Interface& get() {
        auto& p = ptr();
        if (!p) p = std::make_unique<Default>();
        return *p;
    }
    static void install(std::unique_ptr<Interface> service) { ptr() = std::move(service); }
    static void reset() { ptr().reset(); }

  private:
    static std::unique_ptr<Interface>& ptr() {
        static std::unique_ptr<Interface> p;
        return p;
    }
};

}  // namespace services
