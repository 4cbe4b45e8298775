package com.velmarisk.sdk;

// A host whose methods do not match: GetSound has the wrong signature and QuitGame is missing.
// The game must fall back (sound preference 1, no quitting) without a pending Java exception.
public class SdkManager {
  public static long GetSound() {
    return 0;
  }

  public static native void ExitApp();

  static native int probeGetSound();
  static native void probeQuitGame();
  static native boolean probeHasEnded();

  static void check(boolean ok, String what) {
    if (!ok) {
      System.out.println("FAILED: " + what);
      System.exit(1);
    }
  }

  public static void main(String[] args) {
    System.load(args[0]);
    check(probeGetSound() == 1, "a GetSound of the wrong signature gives the fallback 1");
    probeQuitGame();
    check(!probeHasEnded(), "a missing QuitGame does nothing");
    System.out.println("ok");
  }
}
