#pragma once
// The nine temporary tasks a run can offer. Row n sits at index n − 1. Texts are GBK.

#include <string>
#include <vector>

struct TemporaryTaskTemplate {
  int taskId = 0;
  int taskKind = 0;  ///< 0 jumps within a time limit, 1 defences in a row, 2 no hurt for a time
  std::string taskText;
  int targetCount = 0;  ///< jumps or defences needed (0 for kind 2)
  int timeLimit = 0;    ///< seconds allowed (0 for kind 1)
};

class TemporaryTaskTemplateManager {
 public:
  TemporaryTaskTemplateManager();
  const TemporaryTaskTemplate& operator[](size_t index) const { return rows_[index]; }
  size_t size() const { return rows_.size(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<TemporaryTaskTemplate> rows_;
};
