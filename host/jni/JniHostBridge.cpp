/*
 * Turns the game's two host requests into static Java calls. Each request gets the calling
 * thread's environment, looks up class and method afresh, makes the call, releases the class
 * reference and clears what the call threw. A failure at any step ends in the fallback value or in
 * no action, so callers never handle JNI errors.
 */
#include "host/jni/JniHostBridge.h"

namespace {

constexpr int kSoundFallback = 1;

/// True (and the exception cleared) when the last call threw.
bool threw(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

}  // namespace

JNIEnv* JniHostBridge::environment() {
  void* env = nullptr;
  if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
  if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

jmethodID JniHostBridge::findStatic(JNIEnv* env, jclass* cls, const char* name,
                                    const char* signature) {
  // A failed lookup leaves an exception pending: clear it first, whatever the result.
  *cls = env->FindClass(kHostClass);
  if (threw(env) || !*cls) return nullptr;
  jmethodID method = env->GetStaticMethodID(*cls, name, signature);
  // The class reference is released here on failure, so a caller deletes it only after receiving a
  // method.
  if (threw(env) || !method) {
    env->DeleteLocalRef(*cls);
    return nullptr;
  }
  return method;
}

int JniHostBridge::getSound() {
  JNIEnv* env = environment();
  if (!env) return kSoundFallback;
  jclass cls = nullptr;
  jmethodID method = findStatic(env, &cls, "GetSound", "()I");
  if (!method) return kSoundFallback;
  jint preference = env->CallStaticIntMethod(cls, method);
  // JNI allows DeleteLocalRef while an exception is pending, so the check can follow it.
  env->DeleteLocalRef(cls);
  return threw(env) ? kSoundFallback : preference;
}

void JniHostBridge::quitGame() {
  JNIEnv* env = environment();
  if (!env) return;
  jclass cls = nullptr;
  jmethodID method = findStatic(env, &cls, "QuitGame", "()V");
  if (!method) return;
  env->CallStaticVoidMethod(cls, method);
  env->DeleteLocalRef(cls);
  threw(env);
}
