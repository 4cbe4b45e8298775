#pragma once
// Images by asset path, decoded once and shared: from the baked picture beside the file when there
// is a sound one (BakedPicture, "gui/welcome.png.baked"), else PNG and JPEG through SDL_image. The
// cache holds a reference to each texture; sprites and sprite frames hold their own.
//
// Asynchronous loading decodes on a worker thread; the completion callbacks run on the main thread
// inside the director's frame loop (with the interval callbacks of the frame) and nowhere else —
// never inside addImageAsync, even for a texture already cached. While the director is paused no
// completions are delivered; they wait for the resume.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/BackgroundWorker.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class TextureCache {
 public:
  /// Called on the main thread with the texture (owned by the cache), or null when it failed.
  using Completion = std::function<void(Texture*)>;

  static TextureCache& instance();

  /// The texture of `path`, decoded now if not cached. Null (and one warning) when the file is
  /// missing or not a picture.
  Ptr<Texture> addImage(const std::string& path);
  /// Decodes `path` on the worker and calls `done` from a later frame.
  void addImageAsync(const std::string& path, Completion done);
  /// Adds a texture made elsewhere under `key` (replacing what was there).
  void addTexture(const std::string& key, Ptr<Texture> texture);
  /// The cached texture of `path`, or null; never loads.
  Texture* textureForKey(const std::string& path) const;

  void removeTexture(Texture* texture);
  void removeTextureForKey(const std::string& path);
  /// Drops the textures that only the cache holds.
  void removeUnusedTextures();
  /// What a frame uploads ahead at most: about half a millisecond of copying here.
  static constexpr size_t kUploadBytesPerFrame = size_t(4) << 20;
  /// Uploads for `renderer`, oldest first, the textures loaded in the background and not uploaded
  /// since, as far as `byteBudget` goes (a large one over several calls), so that the first frame
  /// drawing them finds them there. A window platform calls it once a frame; from its first call
  /// on, the pictures loaded in the background wait for it (uploadsAheadPending), and for a
  /// software renderer the decoding thread also prepares the block each upload will copy into.
  void uploadAhead(SDL_Renderer* renderer, size_t byteBudget = kUploadBytesPerFrame);
  /// Textures loaded in the background that uploadAhead has not finished yet (0 where nothing
  /// uploads ahead: headless runs draw from the pixels).
  size_t uploadsAheadPending() const { return toUpload_.size(); }
  /// Takes the textures that only the cache holds out of it and hands them to the caller, who
  /// decides when their pixels are freed (freeing many at once is a frame's work of its own).
  std::vector<Ptr<Texture>> takeUnusedTextures();
  void removeAllTextures();
  size_t textureCount() const { return textures_.size(); }
  /// Asynchronous loads asked for whose callbacks have not run yet.
  size_t pendingAsyncCount() const { return pendingCallbacks_.size(); }
  /// Blocks until the worker has decoded everything asked for so far, so that the completions
  /// all arrive in the next frame. Fixed-step loops call it before each frame: their frames run
  /// faster than real time, and without the wait a completion would land in a frame that depends
  /// on the machine's speed. Main thread only.
  void waitUntilIdle();
  /// Completions arrive only in the frame after a waitUntilIdle (see BackgroundWorker).
  void holdCompletionsForWaits(bool hold) { worker_.holdResultsForWaits(hold); }

  ~TextureCache();

 private:
  TextureCache();
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
  };
  struct Decoded {
    std::string path;
    std::unique_ptr<SDL_Surface, FreeSurface> surface;  ///< null when it failed or was cached
    std::unique_ptr<AlphaRuns> runs;                    ///< the surface's, every row measured
  };
  static Decoded decode(std::string& path);
  /// Registered with the director's scheduler while asynchronous loads are waiting.
  void deliverCompletions();
  void ensureFrameHook();

  std::map<std::string, Ptr<Texture>> textures_;
  // Main thread only: callbacks waiting per path.
  std::map<std::string, std::vector<Completion>> pendingCallbacks_;
  std::deque<std::string> toUpload_;  // loaded in the background, by key, oldest first
  bool uploadsAhead_ = false;         // a window's frames call uploadAhead

  // Two threads: a screen's pictures decode side by side (the title's background beside its
  // atlas), and a large one does not hold up the small ones behind it for long.
  BackgroundWorker<std::string, Decoded> worker_{&TextureCache::decode, 2};
};

}  // namespace engine
