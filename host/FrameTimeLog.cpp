/*
 * Keeps one entry per frame in memory and writes them all out in one go. An entry holds an index
 * into a list of distinct screen and board pairs, and the last pair is remembered, so frames that
 * stay on one screen skip building and searching names. A log copies its board namer when it is
 * made, so setting another later does not reach it.
 */
#include "host/FrameTimeLog.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <typeinfo>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "host/StateDump.h"

namespace host {
namespace {

// The node whose class names the screen (see runningScreenName).
const engine::Node* screenNode() {
  const engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (!scene) return nullptr;
  // The exact type is compared, so a class derived from Scene names itself; so does a plain scene
  // without children.
  if (typeid(*scene) == typeid(engine::Scene) && !scene->getChildren().empty())
    return scene->getChildren().front().get();
  return scene;
}

FrameTimeLog::BoardNamer& boardNamer() {
  static FrameTimeLog::BoardNamer namer;
  return namer;
}

bool sameBoard(const char* a, const char* b) {
  return a == b || (a && b && std::strcmp(a, b) == 0);
}

}  // namespace

void setFrameTimeBoardNamer(FrameTimeLog::BoardNamer namer) {
  boardNamer() = std::move(namer);
}

const FrameTimeLog::BoardNamer& frameTimeBoardNamer() {
  return boardNamer();
}

std::string runningScreenName() {
  const engine::Node* node = screenNode();
  return node ? readableTypeName(typeid(*node)) : "none";
}

int FrameTimeLog::screenIndex() {
  const engine::Node* node = screenNode();
  const char* board = boardNamer_ ? boardNamer_() : nullptr;
  if (node == lastScreenNode_ && sameBoard(board, lastBoard_) && lastScreen_ >= 0)
    return lastScreen_;
  // A board opening or closing over the same node reuses the screen's name.
  if (node != lastScreenNode_ || lastScreen_ < 0) lastScreenName_ = runningScreenName();
  lastScreenNode_ = node;
  lastBoard_ = board;
  // A screen that is a board itself (the results) shows no board over it.
  const bool over = board && lastScreenName_ != board;
  const std::string name = lastScreenName_ + '\t' + (over ? board : "-");
  // Minus one keeps the search below going and, if it remains, marks the pair as new.
  lastScreen_ = -1;
  for (size_t i = 0; i < screens_.size() && lastScreen_ < 0; ++i)
    if (screens_[i] == name) lastScreen_ = int(i);
  if (lastScreen_ < 0) {
    screens_.push_back(name);
    lastScreen_ = int(screens_.size()) - 1;
  }
  return lastScreen_;
}

void FrameTimeLog::record(uint64_t tick, double workSeconds) {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  frames_.push_back(
      {tick, workSeconds * 1000, screenIndex(), std::chrono::duration<double>(now).count()});
}

bool FrameTimeLog::write(const std::string& path, std::string& error) const {
  std::ofstream out(path);
  // Six significant digits would turn 12345.678901 seconds into 12345.7, so that column is printed
  // fixed, and the format is put back for the next line's milliseconds.
  for (const Frame& frame : frames_)
    out << frame.tick << '\t' << frame.milliseconds << '\t' << screens_[frame.screen] << '\t'
        << std::fixed << std::setprecision(6) << frame.recordedAt << std::defaultfloat
        << std::setprecision(6) << '\n';
  // A failed open leaves the stream bad too, so this one test covers it.
  if (!out) {
    error = "cannot write the frame times to " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace host
