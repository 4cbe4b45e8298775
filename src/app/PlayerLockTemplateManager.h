#pragma once
// How each of the four characters is unlocked. Row n sits at index n − 1.

#include <cstddef>
#include <vector>

struct PlayerLockTemplate {
  int roleId = 0;
  bool costsDiamonds = false;
  int diamondPrice = 0;  ///< only meaningful when costsDiamonds
};

class PlayerLockTemplateManager {
 public:
  PlayerLockTemplateManager();
  const PlayerLockTemplate& operator[](size_t index) const { return rows_[index]; }
  size_t size() const { return rows_.size(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<PlayerLockTemplate> rows_;
};
