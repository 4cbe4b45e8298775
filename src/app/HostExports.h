#pragma once
// The native functions the host calls, exported under their JNI names. The environment and class
// arguments are those of JNI (JNIEnv*, jclass) and unused, so they are taken as plain pointers and
// this file needs no JDK; jint is a 32-bit int.

#include <cstdint>

extern "C" {

/// Ends the engine's main loop: the game closes after the current frame.
void Java_com_velmarisk_sdk_SdkManager_ExitApp(void* env, void* cls);
/// No screen waits for a lottery result: logs that and changes nothing.
void Java_com_velmarisk_sdk_SdkManager_GetLotteryResult(void* env, void* cls, int32_t a, int32_t b);
/// No screen waits for an info result: logs that and changes nothing.
void Java_com_velmarisk_sdk_SdkManager_GetInfoResult(void* env, void* cls, int32_t result);
/// Ignored.
void Java_com_velmarisk_sdk_SdkManager_GetRedeemResult(void* env, void* cls, int32_t result);
}
