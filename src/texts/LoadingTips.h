#pragma once
// The hints shown on the loading screen, stored in GBK: pass them through GBKToUTF8 before display.

namespace texts {

inline constexpr int kLoadingTipCount = 15;
/// Tip 0…14.
const char* loadingTip(int index);

}  // namespace texts
