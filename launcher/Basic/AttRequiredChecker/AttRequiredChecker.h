#pragma once
// Whether the platform requires the tracking-permission prompt. Android does
// not; setting "att.required" stands in for a platform that does.
namespace KV::ATT {

class AttRequiredChecker {
  public:
    [[nodiscard]] static bool AttRequired();
};

}  // namespace KV::ATT
