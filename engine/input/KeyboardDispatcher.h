#pragma once
// Keys for nodes of the running scene. The platform queues key events (SDL keycodes); the director
// delivers them with the touches, once per frame.
//
// Every key handler whose owner is in the running scene gets every key, in registration order. A
// press of the back key (Escape, or Android's back) also goes to exactly one back-key handler: the
// most recently added one whose owner is in the running scene. Owners are retained while they are
// called; handlers may be added or removed during delivery (added ones take part from the next
// event, removed ones are never called again). A node's handlers go when the node is destroyed.

#include <functional>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class KeyboardDispatcher {
 public:
  using KeyHandler = std::function<void(int keycode, bool pressed)>;
  using BackKeyHandler = std::function<void()>;

  void addKeyHandler(Node* owner, KeyHandler handler);
  void addBackKeyHandler(Node* owner, BackKeyHandler handler);
  /// Removes both kinds of handler of `owner`.
  void removeKeyHandlers(Node* owner);
  void removeAllHandlers();

  /// Platform side: a key went down (pressed) or up.
  void queueKey(int sdlKeycode, bool pressed);
  /// Delivers the queued keys in order; `scene` is the running scene (may be null).
  void dispatchQueued(Node* scene);
  void clearQueue() { queue_.clear(); }

  static bool isBackKey(int sdlKeycode);

  /// Game-controller buttons travel as keys: the keycode that stands for SDL game-controller
  /// button `button` (an SDL_GameControllerButton). It lies outside every SDL keycode.
  static constexpr int controllerButtonKey(int button) { return kControllerKeyBase + button; }
  static constexpr int kControllerKeyBase = 0x20000000;

 private:
  struct KeyEntry {
    Node* owner;
    KeyHandler handler;
    bool removed = false;
  };
  struct BackEntry {
    Node* owner;
    BackKeyHandler handler;
    bool removed = false;
  };
  struct QueuedKey {
    int keycode;
    bool pressed;
  };
  void deliverKey(const QueuedKey& key, Node* scene);
  void deliverBack(Node* scene);
  void sweep();

  std::vector<KeyEntry> keyHandlers_;
  std::vector<BackEntry> backHandlers_;
  std::vector<KeyEntry> addedKeyHandlers_;  // added during delivery
  std::vector<BackEntry> addedBackHandlers_;
  std::vector<QueuedKey> queue_;
  int delivering_ = 0;
};

}  // namespace engine
