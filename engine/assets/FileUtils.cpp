/*
 * Resolves asset names to full paths and reads whole files into memory. Lookups and reads by asset
 * name go through fullPathFor, which copies the root under the lock, so the lock is not held while
 * a file is read. The static helpers touch no shared state. A failed read gives nullopt, which
 * callers can tell from the empty result of an empty file.
 */
#include "engine/assets/FileUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <fstream>
#include <iterator>

namespace engine {
namespace {

template <class Container>
std::optional<Container> readWhole(const std::string& fullPath) {
  struct stat info {};
  // Some systems let a folder be opened as a stream, so the type is checked before opening.
  if (stat(fullPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return std::nullopt;
  Container out;
  out.resize(static_cast<size_t>(info.st_size));
  // An empty file skips the read and gives an empty container. A file that shrank after stat
  // yields fewer bytes than asked, which fails the read.
  if (!out.empty() && !in.read(reinterpret_cast<char*>(out.data()), info.st_size)) {
    return std::nullopt;
  }
  return out;
}

}  // namespace

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

void FileUtils::setAssetRoot(std::string root) {
  // "assets" becomes "assets/", as fullPathFor only concatenates. An empty root stays empty; a
  // slash there would make relative paths absolute.
  if (!root.empty() && root.back() != '/') root += '/';
  std::lock_guard lock(mutex_);
  root_ = std::move(root);
}

std::string FileUtils::getAssetRoot() const {
  std::lock_guard lock(mutex_);
  return root_;
}

std::string FileUtils::fullPathFor(const std::string& path) const {
  if (!path.empty() && path.front() == '/') return path;
  return getAssetRoot() + path;
}

bool FileUtils::exists(const std::string& path) const {
  struct stat info {};
  return stat(fullPathFor(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> FileUtils::readText(const std::string& path) const {
  return readWhole<std::string>(fullPathFor(path));
}

std::optional<std::vector<uint8_t>> FileUtils::readBytes(const std::string& path) const {
  return readWhole<std::vector<uint8_t>>(fullPathFor(path));
}

std::optional<std::string> FileUtils::readRegularFile(const std::string& fullPath, size_t maxBytes,
                                                      std::string& reason) {
  struct stat info {};
  if (stat(fullPath.c_str(), &info) != 0) {
    reason = errno == ENOENT ? "no such file" : std::strerror(errno);
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    reason = "a folder, not a file";
    return std::nullopt;
  }
  // Devices and pipes could be read for ever.
  if (!S_ISREG(info.st_mode)) {
    reason = "not a regular file";
    return std::nullopt;
  }
  // The limit is tested before a buffer of the file's size is allocated.
  if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
    reason = "larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(fullPath, std::ios::binary);
  std::string text(static_cast<size_t>(info.st_size), '\0');
  if (!in || (!text.empty() && !in.read(text.data(), info.st_size))) {
    reason = errno ? std::strerror(errno) : "cannot be read";
    return std::nullopt;
  }
  return text;
}

std::string FileUtils::directoryOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileUtils::joinPath(const std::string& directory, const std::string& relative) {
  if (!relative.empty() && relative.front() == '/') return relative;
  std::string dir = directory;
  std::string rest = relative;
  // "a/b/" with "../c.png" gives "a/c.png". Steps left over once the directory is used up stay in
  // the result: "a/" with "../../c.png" gives "../c.png".
  while (rest.rfind("../", 0) == 0 && !dir.empty()) {
    // Drop the last folder of dir ("a/b/" → "a/"), unless it is itself a "../".
    auto cut = dir.find_last_of('/', dir.size() - 2);
    // The search began before the trailing slash; "a/" has no other slash, so the whole of it is
    // the last folder.
    std::string last = dir.substr(cut == std::string::npos ? 0 : cut + 1);
    if (last == "../") break;
    dir.erase(cut == std::string::npos ? 0 : cut + 1);
    rest.erase(0, 3);
  }
  while (rest.rfind("./", 0) == 0) rest.erase(0, 2);
  return dir + rest;
}

}  // namespace engine
