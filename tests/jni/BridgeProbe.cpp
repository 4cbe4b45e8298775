// Native side of the JNI round trip: the Java host class calls these to drive the game's bridge
// as the game itself would (GetSound at start-up, QuitGame on the back key).
#include <jni.h>

#include "app/HostBridge.h"
#include "engine/director/Director.h"

extern "C" {

JNIEXPORT jint JNICALL Java_com_velmarisk_sdk_SdkManager_probeGetSound(JNIEnv*, jclass) {
  return GetSound();
}

JNIEXPORT void JNICALL Java_com_velmarisk_sdk_SdkManager_probeQuitGame(JNIEnv*, jclass) {
  QuitGame();
}

JNIEXPORT jboolean JNICALL Java_com_velmarisk_sdk_SdkManager_probeHasEnded(JNIEnv*, jclass) {
  return engine::Director::instance().hasEnded() ? JNI_TRUE : JNI_FALSE;
}
}
