#include "engine/input/KeyboardDispatcher.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Appends the handlers added during delivery and moves the removed ones to `dropped`.
template <class Entry>
void settle(std::vector<Entry>& list, std::vector<Entry>& added, std::vector<Entry>& dropped) {
  std::move(added.begin(), added.end(), std::back_inserter(list));
  added.clear();
  auto keep =
      std::stable_partition(list.begin(), list.end(), [](const Entry& e) { return !e.removed; });
  std::move(keep, list.end(), std::back_inserter(dropped));
  list.erase(keep, list.end());
}

}  // namespace

bool KeyboardDispatcher::isBackKey(int sdlKeycode) {
  return sdlKeycode == SDLK_ESCAPE || sdlKeycode == SDLK_AC_BACK;
}

void KeyboardDispatcher::addKeyHandler(Node* owner, KeyHandler handler) {
  if (!owner || !handler) return;
  (delivering_ ? addedKeyHandlers_ : keyHandlers_).push_back({owner, std::move(handler)});
}

void KeyboardDispatcher::addBackKeyHandler(Node* owner, BackKeyHandler handler) {
  if (!owner || !handler) return;
  (delivering_ ? addedBackHandlers_ : backHandlers_).push_back({owner, std::move(handler)});
}

void KeyboardDispatcher::removeKeyHandlers(Node* owner) {
  auto flag = [&](auto& list) {
    for (auto& e : list)
      if (e.owner == owner) e.removed = true;
  };
  flag(keyHandlers_);
  flag(backHandlers_);
  flag(addedKeyHandlers_);
  flag(addedBackHandlers_);
  if (!delivering_) sweep();
}

void KeyboardDispatcher::removeAllHandlers() {
  for (auto* list : {&keyHandlers_, &addedKeyHandlers_})
    for (auto& e : *list) e.removed = true;
  for (auto* list : {&backHandlers_, &addedBackHandlers_})
    for (auto& e : *list) e.removed = true;
  if (!delivering_) sweep();
}

void KeyboardDispatcher::queueKey(int sdlKeycode, bool pressed) {
  queue_.push_back({sdlKeycode, pressed});
}

void KeyboardDispatcher::dispatchQueued(Node* scene) {
  std::vector<QueuedKey> keys;
  keys.swap(queue_);
  for (const auto& key : keys) {
    ++delivering_;
    deliverKey(key, scene);
    if (key.pressed && isBackKey(key.keycode)) deliverBack(scene);
    --delivering_;
    sweep();
  }
}

// The lists keep their size while delivering (additions wait aside, removals are flagged), so a
// running handler is never moved or destroyed.
void KeyboardDispatcher::deliverKey(const QueuedKey& key, Node* scene) {
  for (auto& entry : keyHandlers_) {
    if (entry.removed || !scene || !entry.owner->isInSubtreeOf(scene)) continue;
    Ptr<Node> keepAlive(entry.owner);
    entry.handler(key.keycode, key.pressed);
  }
}

void KeyboardDispatcher::deliverBack(Node* scene) {
  for (auto it = backHandlers_.rbegin(); it != backHandlers_.rend(); ++it) {
    if (it->removed || !scene || !it->owner->isInSubtreeOf(scene)) continue;
    Ptr<Node> keepAlive(it->owner);
    it->handler();
    return;
  }
}

void KeyboardDispatcher::sweep() {
  if (delivering_) return;
  // Handlers dropped here may hold the last reference to a node whose destructor deregisters:
  // destroy them only once the lists are consistent.
  std::vector<KeyEntry> droppedKeys;
  std::vector<BackEntry> droppedBacks;
  settle(keyHandlers_, addedKeyHandlers_, droppedKeys);
  settle(backHandlers_, addedBackHandlers_, droppedBacks);
}

}  // namespace engine
