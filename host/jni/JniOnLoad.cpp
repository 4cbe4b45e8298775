// The Java VM loads the game's library: from here on the game talks to the host through it.
#include <jni.h>

#include <memory>

#include "host/jni/JniHostBridge.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  setHostBridge(std::make_shared<JniHostBridge>(vm));
  return JNI_VERSION_1_6;
}
