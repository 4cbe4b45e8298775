/*
 * Runs the director in a plain loop with a fixed time step and no waiting between ticks. The
 * observer frames each tick: it may stop the loop before or after it, and decides whether a
 * picture is drawn. The renderer is attached to the director only while a wanted picture's tick
 * runs.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

int HeadlessPlatform::run(Application& app, LoopObserver& observer) {
  auto target = OffscreenTarget::create(settings_.width, settings_.height);
  if (!target) {
    logError(std::string("cannot create the headless picture: ") + SDL_GetError());
    return 1;
  }
  Director& director = Director::instance();
  director.setRenderer(nullptr);  // drawn only when a picture is wanted
  if (!app.applicationDidFinishLaunching()) {
    logError("the application did not launch");
    return 1;
  }
  // Made after the launch, so that it starts from the visible size the director has by then.
  Renderer renderer(target->sdl(), director.getVisibleSize(), target->surface());
  uint64_t tick = 0;
  // The tick is captured by reference, so each picture is reported under the tick then running.
  renderer.setBeforePresent([&] { observer.onPicture(tick, renderer); });
  // Negative until a frame has run: the first has no interval to record.
  double previousStart = -1;
  while (!director.hasEnded()) {
    ++tick;
    if (!observer.beforeTick(tick)) break;
    // Timed from here: the wait for background loads a fixed step makes is not the frame's work.
    const double start = monotonicSeconds();
    const bool picture = observer.wantsPicture(tick);
    renderer.setDesignSize(director.getVisibleSize());
    if (director.isAnimating()) {
      if (picture) director.setRenderer(&renderer);
      director.mainLoop(float(settings_.step));
      director.setRenderer(nullptr);
    } else if (picture) {
      // With the loop stopped the scene is drawn as it stands, without advancing it.
      director.drawScene(renderer);
    }
    const double work = monotonicSeconds() - start;
    if (previousStart >= 0) {
      stats_.addFrame(start - previousStart, work, 1);
    } else {
      stats_.addFirstFrame(work, 1);
    }
    observer.onFrameTimed(tick, work);
    previousStart = start;
    if (!observer.afterTick(tick, settings_.step)) break;
  }
  return 0;
}

}  // namespace engine
