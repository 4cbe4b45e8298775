#pragma once
// The host bridge over JNI: the game calls the static methods of the host class
// "com/velmarisk/sdk/SdkManager" through the Java VM that loaded the library. A method that cannot
// be found by its name and signature (or that throws) gives the call's fallback.

#include <jni.h>

#include "app/HostBridge.h"

class JniHostBridge : public HostBridge {
 public:
  static constexpr const char* kHostClass = "com/velmarisk/sdk/SdkManager";

  explicit JniHostBridge(JavaVM* vm) : vm_(vm) {}

  /// "GetSound" "()I"; 1 when it cannot be called.
  int getSound() override;
  /// "QuitGame" "()V"; nothing when it cannot be called.
  void quitGame() override;

 private:
  /// The environment of the calling thread (attached when it is not a Java thread), or null.
  JNIEnv* environment();
  /// The static method, or null (with any pending exception cleared).
  jmethodID findStatic(JNIEnv* env, jclass* cls, const char* name, const char* signature);

  JavaVM* vm_;
};
