/*
 * Entry points the Java host finds by symbol name: one ends the director's loop, the others leave
 * the game's state alone.
 */
#include "app/HostExports.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"

// Keeps the symbols exported even under hidden default visibility and without a caller.
#define FD_EXPORT __attribute__((visibility("default"), used))

extern "C" {

FD_EXPORT void Java_com_velmarisk_sdk_SdkManager_ExitApp(void*, void*) {
  engine::Director::instance().end();
}

FD_EXPORT void Java_com_velmarisk_sdk_SdkManager_GetLotteryResult(void*, void*, int32_t, int32_t) {
  engine::logInfo("getLotteryResult Error : choujiangLayer is Null");
}

FD_EXPORT void Java_com_velmarisk_sdk_SdkManager_GetInfoResult(void*, void*, int32_t) {
  engine::logInfo("sendInfo error: (loadingLayer==null)!");
}

FD_EXPORT void Java_com_velmarisk_sdk_SdkManager_GetRedeemResult(void*, void*, int32_t) {}
}
