#pragma once
// The game's application object. The platform calls these from its main thread.

namespace engine {

class Application {
 public:
  virtual ~Application() = default;
  /// Set up the first scene. Returning false ends the program.
  virtual bool applicationDidFinishLaunching() = 0;
  /// The window was minimised or hidden.
  virtual void applicationDidEnterBackground() = 0;
  /// The window came back.
  virtual void applicationWillEnterForeground() = 0;
  /// The player's attention went elsewhere while the window stays up (it lost the keyboard focus,
  /// a controller in use was unplugged): a game in play pauses itself. Nothing comes back on its
  /// own afterwards, the player resumes.
  virtual void applicationShouldPause() {}
};

}  // namespace engine
