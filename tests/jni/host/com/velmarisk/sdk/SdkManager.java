package com.velmarisk.sdk;

// A host that answers (sound off, and the player agrees to leave), then throws when asked for the
// sound again.
public class SdkManager {
  static int soundAsked = 0;
  static boolean quitOffered = false;

  public static int GetSound() {
    soundAsked++;
    if (soundAsked > 1) throw new IllegalStateException("the host is not ready");
    return 0;
  }

  public static void QuitGame() {
    quitOffered = true;
    ExitApp();
  }

  public static native void ExitApp();
  public static native void GetLotteryResult(int a, int b);
  public static native void GetInfoResult(int result);
  public static native void GetRedeemResult(int result);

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
    check(!probeHasEnded(), "the loop runs before anyone quits");
    check(probeGetSound() == 0 && soundAsked == 1, "GetSound reaches the host and returns its answer");
    // Were the exception left pending, it would surface here as the native call returns.
    check(probeGetSound() == 1 && soundAsked == 2, "a GetSound that throws gives the fallback 1");
    probeQuitGame();
    check(quitOffered, "QuitGame reaches the host");
    check(probeHasEnded(), "ExitApp, called back by the host, ends the loop");
    GetLotteryResult(1, 2);
    GetInfoResult(3);
    GetRedeemResult(4);
    System.out.println("ok");
  }
}
