/*
 * Turns a native preference read that reports an error into a thrown NativeCallError, so the
 * consent string's presence test throws on a failed read instead of answering false.
 */
#include "launcher/Basic/CmpNativePlayerPrefs/CmpNativePlayerPrefs.h"

#include "services/ConsentString.h"
#include "launcher/Basic/Text/Whitespace.h"

namespace KV::CMP {

std::string CmpNativePlayerPrefs::GetString(std::string_view key, std::string_view defValue) {
    services::ConsentString::Read read = services::ConsentString::GetString(key, defValue);
    if (!read.ok()) throw NativeCallError("kv.cmp.CmpNativePlayerPrefs.GetString: " + read.error);
    return std::move(*read.value);
}

bool CmpNativePlayerPrefs::HasTCString() {
    return !Whitespace::IsBlank(GetString(TcStringKey, ""));
}

}  // namespace KV::CMP
