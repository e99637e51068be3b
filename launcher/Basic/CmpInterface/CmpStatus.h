#pragma once
// What the consent-management string says about this player (1 is not used).

namespace KV::CMP {

enum class CmpStatus : int {
    OutOfScope = 0,  // no consent string: the framework does not apply
    Rejection = 2,
    Consent = 3,
};

}  // namespace KV::CMP
