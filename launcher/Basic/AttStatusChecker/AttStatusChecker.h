#pragma once
// Whether tracking permission was granted. Android has no such permission;
// setting "att.approved" stands in for a platform that has one.
namespace KV::ATT {

class AttStatusChecker {
  public:
    [[nodiscard]] static bool AttApproved();
};

}  // namespace KV::ATT
