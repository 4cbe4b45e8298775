#include "tools/mapcheck/CrossingSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "run/EnemyRules.h"
#include "run/RunnerPhysics.h"
#include "tools/mapcheck/MapHazards.h"
#include "tools/mapcheck/RunWorld.h"

namespace mapcheck {
namespace {

constexpr float kFrameTime = 1.0f / 60;
/// The checked map is the run's second, after plain floor; presses start to matter a little
/// before it. It is crossed once the runner stands on the floor past its end, within the plain
/// columns that every map opens with: whatever map follows, the runner meets it as it met this
/// one, settled and with its jumps. (A runner falling past the map's last edge above y 0 is set
/// onto that floor.) One still in the air beyond those columns might come down into the next
/// map's first gap with no jump left.
constexpr float kMapLeft = kMapWidth;
constexpr float kPressesFromX = kMapLeft - 200;
constexpr float kCrossedX = 2 * kMapWidth;
constexpr float kNextMapPlainStart = 3 * 64;

/// On the ground with every jump at hand: gravity's first step since the last landing test.
bool isStanding(const run::RunnerBody& body) {
  return body.jumpCount == 0 && body.dropSpeed <= 0.4f;
}

/// Successors that are out of play: the runner died, or the action cannot be taken.
constexpr int32_t kDead = -1;
constexpr int32_t kCrossed = -2;
/// The world is recorded until it has scrolled this far: a runner not across by then is left
/// behind.
constexpr float kLastContainerX = -(kCrossedX + 400);
constexpr int kIdle = 0, kPress = 1, kDefend = 2;
constexpr int kActions = 3;
/// Hazards of one map that the search tells apart (each hurts at most once).
constexpr std::size_t kMaxHazards = 16;
constexpr std::size_t kMaxCoins = 64;
/// How far behind the runner a hazard or coin must lie to be forgotten: a runner held by a wall
/// is set back against it, a little behind where it was.
constexpr float kForgetBehind = 100;
constexpr uint16_t kUnbounded = UINT16_MAX;

/// A runner state between frames; everything else of the body keeps its initial value.
struct State {
  float x, y, dropSpeed;
  float stunTime, slowTime;  ///< negative while not stunned / not slowed
  int16_t jumpCount;
  uint16_t rects;     ///< which solid rectangle list the world holds for this runner
  uint16_t spent;     ///< hazards that have hurt or been deflected and could still meet the runner
  uint8_t damage;     ///< stamina lost to hazards so far
  uint8_t coins = 0;  ///< coins taken so far
  uint32_t padding = 0;
  uint64_t touched = 0;  ///< coins taken that are still within the runner's reach
  bool operator==(const State& o) const { return std::memcmp(this, &o, sizeof(State)) == 0; }
};
static_assert(sizeof(State) == 40, "State is hashed and compared as bytes");

/// Runners whose feet are less than this far apart in x, and alike in everything else, are
/// followed as one (the one further ahead). Being held back by furniture and catching up again
/// leaves every runner at a slightly different x; without merging them the search would follow
/// each of those histories apart.
constexpr float kMergeX = 2;

/// Stamina lost and coins taken are left out too: of two such runners the one that lost less is
/// followed, then the one with more coins (so the coins counted are those of a run that exists,
/// not always the most a run could take). Which hazards have hurt and which coins in reach have
/// been taken are kept, so that what runners merged as one lose and take from there on does not
/// depend on which of them is followed. A hit that stuns or slows starts a timer of its own in
/// every runner it meets; those timers are told apart only by the sixth of a second, or each hit
/// frame would be followed apart.
constexpr float kMergeSeconds = 1.0f / 6;

State mergeKey(State s) {
  s.x = std::floor(s.x / kMergeX);
  s.damage = 0;
  s.coins = 0;
  s.stunTime = std::floor(s.stunTime / kMergeSeconds);
  s.slowTime = std::floor(s.slowTime / kMergeSeconds);
  return s;
}

/// Which of two merged runners is followed.
bool isBetter(const State& a, const State& b) {
  if (a.damage != b.damage) return a.damage < b.damage;
  if (a.coins != b.coins) return a.coins > b.coins;
  return a.x > b.x;
}

uint64_t hashOf(const State& s) {
  uint64_t words[sizeof(State) / 8];
  std::memcpy(words, &s, sizeof(State));
  auto mix = [](uint64_t z) {  // splitmix64's finaliser
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  uint64_t h = 0;
  for (uint64_t w : words) h = mix(h ^ w);
  return h;
}

/// The states of one layer, found by their merge key: open addressing over indices into the
/// layer's state list (a node-based map spends most of the search allocating).
class LayerIndex {
 public:
  /// The index of the state merged with `s`, which is added when new; a merged state keeps the
  /// runner further ahead.
  int32_t insert(const State& s, std::vector<State>& states) {
    if ((states.size() + 1) * 2 > slots_.size()) grow(states);
    State key = mergeKey(s);
    for (std::size_t slot = hashOf(key) & mask_;; slot = (slot + 1) & mask_) {
      int32_t& index = slots_[slot];
      if (index < 0) {
        index = static_cast<int32_t>(states.size());
        states.push_back(s);
        return index;
      }
      if (mergeKey(states[index]) == key) {
        if (isBetter(s, states[index])) states[index] = s;
        return index;
      }
    }
  }

 private:
  void grow(const std::vector<State>& states) {
    slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), -1);
    mask_ = slots_.size() - 1;
    for (std::size_t i = 0; i < states.size(); ++i) {
      std::size_t slot = hashOf(mergeKey(states[i])) & mask_;
      while (slots_[slot] >= 0) slot = (slot + 1) & mask_;
      slots_[slot] = static_cast<int32_t>(i);
    }
  }

  std::vector<int32_t> slots_;
  std::size_t mask_ = 0;
};

/// The narrowest press window met so far on a route, and where.
struct Margin {
  uint16_t frames = kUnbounded;
  float x = 0;
  bool operator<(const Margin& o) const { return frames < o.frames; }
};

/// Where an action leads: a state of a later layer, or out of play (index kDead or kCrossed).
struct Successor {
  int32_t layer = 0;
  int32_t index = kDead;
  uint8_t damage = 0;         ///< stamina lost by the crossing, when it crosses
  uint8_t coins = 0;          ///< coins taken by the crossing, when it crosses
  uint8_t hurt = 0;           ///< stamina lost on the way
  uint64_t coinsTouched = 0;  ///< coins the runner took on the way
};

/// Where a missile flies in one frame: its hit rectangle and which hazard it is.
struct FlyingMissile {
  uint16_t hazard;
  engine::Rect hit;
};

/// The world of one frame as every runner meets it; only the solid list, built with the runner's
/// x when a map is created, differs between runners.
struct WorldFrame {
  float containerX;
  bool mapCreated;
  int liveSet;  ///< into the recorded sets of live maps
  std::vector<FlyingMissile> missiles;
};

struct LiveMaps {
  std::vector<run::MapSolids> solids;
  std::vector<engine::Rect> furniture;
};

/// What the coin route on from a state is worth (see `CrossingReport::route`).
struct RouteValue {
  bool wide = false;  ///< every press window at least the route's least
  uint8_t damage = UINT8_MAX;
  uint8_t coins = 0;
  uint8_t jumps = UINT8_MAX;
  uint16_t margin = 0;  ///< its narrowest press window
  auto key() const { return std::make_tuple(wide, -int(damage), coins, -int(jumps), margin); }
  bool operator<(const RouteValue& o) const { return key() < o.key(); }
  bool operator==(const RouteValue& o) const { return key() == o.key(); }
};

struct Layer {
  std::vector<State> states;
  LayerIndex index;                                   ///< while states still arrive
  std::vector<std::array<Successor, kActions>> next;  ///< successor per action
  std::vector<uint8_t> wins;
  std::vector<uint16_t> windowAhead, windowBehind;
  std::vector<Margin> best;
  std::vector<uint8_t> leastDamage;  ///< of a crossing from here
  std::vector<uint8_t> mostCoins;    ///< most coins a crossing through here takes
  std::vector<RouteValue> route;     ///< of the coin route on from here
  std::vector<uint8_t> routeBest;    ///< the actions that lead on it, a bit per action
  /// Frames in a row, doing nothing in between, in which a press is as good as the route's
  /// action, counted ahead and behind.
  std::vector<uint16_t> pressAhead, pressBehind;
};

/// Orders rectangle lists, so that runners holding the same list share it.
struct RectListLess {
  bool operator()(const std::vector<engine::Rect>& a, const std::vector<engine::Rect>& b) const {
    auto key = [](const engine::Rect& r) {
      return std::array<float, 4>{r.origin.x, r.origin.y, r.size.width, r.size.height};
    };
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](const engine::Rect& l, const engine::Rect& r) { return key(l) < key(r); });
  }
};

uint16_t saturatingAdd(uint16_t a, uint16_t b) {
  return static_cast<uint16_t>(std::min<uint32_t>(uint32_t(a) + b, kUnbounded - 1));
}

class CrossingSearch {
 public:
  CrossingSearch(const MapGeometry& map, Furniture furniture, int stamina, int routeWindow)
      : map_(map),
        stamina_(stamina),
        routeWindow_(static_cast<uint16_t>(std::clamp(routeWindow, 0, int(kUnbounded)))),
        floor_(plainFloorMap()),
        furniture_(furniture),
        standing_(standingHazards(map, kMapLeft)),
        coins_(coinBoxes(map, kMapLeft)) {
    if (coins_.size() > kMaxCoins) coins_.resize(kMaxCoins);
  }

  CrossingReport run() {
    CrossingReport report;
    report.coinsOnMap = static_cast<int>(coins_.size());
    if (standing_.size() + map_.fires.size() > kMaxHazards) {
      report.tooManyHazards = true;
      return report;
    }
    expand();
    markWins();
    measureWindows();
    sumDamageAndCoins();
    chooseCoinRoute();
    report.furthestX = furthestX_ - kMapLeft;
    report.stoppedBy = lastStop_.how;
    report.stopX = lastStop_.x - kMapLeft;
    for (const Layer& layer : layers_) report.states += layer.states.size();
    report.crossed = layers_[0].wins[0] != 0;
    if (report.crossed) {
      Margin m = layers_[0].best[0];
      if (m.frames != kUnbounded) report.marginFrames = m.frames;
      report.marginX = m.x - kMapLeft;
      report.leastDamage = layers_[0].leastDamage[0];
      report.coinsInReach = std::popcount(coinsInReach_);
      report.perfectCoins = layers_[0].mostCoins[0];
      report.route = replayCoinRoute(report.routeCoins);
    }
    return report;
  }

 private:
  const MapGeometry& mapAt(int n) const { return n == 1 ? map_ : floor_; }

  uint16_t internRects(std::vector<engine::Rect> rects) {
    auto [it, added] = rectIds_.try_emplace(rects, static_cast<uint16_t>(rectLists_.size()));
    if (added) rectLists_.push_back(std::move(rects));
    return it->second;
  }

  /// The world does not depend on the runner: scrolled and chained once, frame by frame, with
  /// the checked map's missiles (made with it, as the second map of a run).
  void recordWorld() {
    RunWorld world([this](int n) -> const MapGeometry& { return mapAt(n); }, furniture_);
    liveSets_.push_back({world.liveSolids(), world.furnitureRects()});
    frames_.push_back({0, false, 0, {}});
    std::vector<MissileReplay> missiles(map_.fires.begin(), map_.fires.end());
    const double step = run::worldStep(1, 1);
    while (world.containerX() > kLastContainerX) {
      bool created = world.scroll();
      if (created) liveSets_.push_back({world.liveSolids(), world.furnitureRects()});
      WorldFrame frame{world.containerX(), created, static_cast<int>(liveSets_.size()) - 1, {}};
      for (std::size_t m = 0; m < missiles.size(); ++m)
        if (std::optional<engine::Rect> hit = missiles[m].frame(step, world.containerX()))
          frame.missiles.push_back({static_cast<uint16_t>(standing_.size() + m), *hit});
      frames_.push_back(std::move(frame));
    }
  }

  /// Follows every choice of presses, one frame at a time, until no runner is left in play.
  void expand() {
    recordWorld();
    layers_.resize(frames_.size());
    uint16_t first = internRects(run::buildSolidRects(liveSets_[0].solids, 0));
    layers_[0].states.push_back({0, 280, 0, -1, -1, 0, first, 0, 0});
    for (std::size_t t = 0; t < layers_.size(); ++t) {
      Layer& layer = layers_[t];
      layer.index = LayerIndex();
      layer.next.resize(layer.states.size());
      for (std::size_t i = 0; i < layer.states.size(); ++i) {
        for (int action : {kIdle, kPress, kDefend})
          layer.next[i][action] = advance(layers_[t].states[i], action, t);
      }
    }
  }

  /// A defence press at frame t: deflects every missile within the runner's reach. Offered only
  /// when it deflects something (the search gives the defence no other use).
  bool defend(State& s, std::size_t t) const {
    const engine::Rect reach = run::runnerFightRect({s.x, s.y});
    bool deflected = false;
    for (const FlyingMissile& m : frames_[t].missiles) {
      if (s.spent & (1u << m.hazard) || !m.hit.intersectsRect(reach)) continue;
      s.spent |= static_cast<uint16_t>(1u << m.hazard);
      deflected = true;
    }
    return deflected;
  }

  /// The hazards the runner meets in frame f; false when they leave it no stamina.
  bool takeHits(State& s, run::RunnerBody& body, const WorldFrame& frame) const {
    const engine::Rect runner = run::runnerRect(body.position);
    auto hurt = [&](std::size_t hazard, int damage) {
      s.spent |= static_cast<uint16_t>(1u << hazard);
      s.damage = static_cast<uint8_t>(std::min(s.damage + damage, 255));
    };
    for (const FlyingMissile& m : frame.missiles)
      if (!(s.spent & (1u << m.hazard)) && m.hit.intersectsRect(runner))
        hurt(m.hazard, kMissileDamage);
    for (std::size_t h = 0; h < standing_.size(); ++h) {
      const StandingHazard& hazard = standing_[h];
      // A trap spares a runner coming down from a jump and stays live for it.
      if (s.spent & (1u << h) || !run::hazardHurts(hazard, runner, body.jumpCount, body.dropSpeed))
        continue;
      hurt(h, kStandingHazardDamage);
      if (hazard.type == kStunningTrap) body.isStunned = true, body.stunTime = 0;
      if (hazard.type == kSlowingTrap) body.isSlowed = true, body.slowTime = 0;
    }
    // Hazards wholly behind the runner can never meet it again: forget them, so that runners
    // alike in all else are followed as one.
    for (std::size_t h = 0; h < standing_.size(); ++h)
      if (standing_[h].hit.maxX() < runner.minX() - kForgetBehind)
        s.spent &= static_cast<uint16_t>(~(1u << h));
    uint16_t flying = 0;
    for (const FlyingMissile& m : frame.missiles)
      if (m.hit.maxX() >= runner.minX() - kForgetBehind)
        flying |= static_cast<uint16_t>(1u << m.hazard);
    const uint16_t standingBits = static_cast<uint16_t>((1u << standing_.size()) - 1);
    s.spent &= static_cast<uint16_t>(standingBits | flying);
    return s.damage < stamina_;
  }

  /// The coins the runner's body touches this frame: each is taken once. Coins wholly behind the
  /// runner are forgotten, as hazards are.
  void takeCoins(State& s, const engine::Rect& runner, uint64_t& touched) const {
    for (std::size_t c = 0; c < coins_.size(); ++c) {
      const uint64_t bit = uint64_t{1} << c;
      if (coins_[c].maxX() < runner.minX() - kForgetBehind) {
        s.touched &= ~bit;
        continue;
      }
      if (s.touched & bit || !coins_[c].intersectsRect(runner)) continue;
      s.touched |= bit;
      touched |= bit;
      s.coins = static_cast<uint8_t>(std::min(s.coins + 1, 255));
    }
  }

  /// Where a runner followed from a choice goes: to its next choice, across, or out of play.
  struct Run {
    enum Kind { Choice, Crossed, Out } kind = Out;
    std::size_t frame = 0;  ///< of the next choice
    State state{};          ///< at the next choice, or as it crossed
    uint64_t coinsTouched = 0;
  };

  /// The runner of state `s` at frame t takes `action`, then is followed frame by frame (each
  /// frame's feet go to `trail` when given). A runner with no jump left cannot choose anything
  /// until it lands, so it is followed straight to its landing (or its end).
  Run follow(State s, int action, std::size_t t, std::vector<CrossingFrame>* trail) {
    Run run;
    if (action == kDefend && !defend(s, t)) return run;
    run::RunnerBody body;
    body.position = {s.x, s.y};
    body.dropSpeed = s.dropSpeed;
    body.jumpCount = s.jumpCount;
    body.isStunned = s.stunTime >= 0;
    body.stunTime = std::max(s.stunTime, 0.0f);
    body.isSlowed = s.slowTime >= 0;
    body.slowTime = std::max(s.slowTime, 0.0f);
    if (action == kPress) {
      // Presses beyond the jumps change nothing that moves the runner.
      if (s.x < kPressesFromX || body.jumpCount >= body.maxJumpCount) return run;
      run::pressJump(body);
    }
    if (trail && !trail->empty()) trail->back().action = static_cast<RunnerAction>(action);
    for (std::size_t f = t + 1; f < frames_.size(); ++f) {
      const WorldFrame& frame = frames_[f];
      const LiveMaps& live = liveSets_[frame.liveSet];
      if (frame.mapCreated)
        s.rects = internRects(run::buildSolidRects(live.solids, body.position.x));
      run::RunnerWorld around;
      around.containerX = frame.containerX;
      around.solidRects = rectLists_[s.rects];
      around.furnitureRects = live.furniture;
      run::RunnerFrameResult result = run::stepRunningFrame(body, around, kFrameTime);
      if (result.died) {
        stopped(body.position.y < 0 ? RunnerStop::Fell : RunnerStop::HeldBack, body);
        return run;
      }
      if (!takeHits(s, body, frame)) {
        stopped(RunnerStop::Hurt, body);
        return run;
      }
      if (result.landed) run::landAndResetJumps(body);
      takeCoins(s, run::runnerRect(body.position), run.coinsTouched);
      if (trail)
        trail->push_back({static_cast<int>(f), {body.position.x - kMapLeft, body.position.y}});
      if (body.position.x > kCrossedX) {
        if (isStanding(body)) {
          run.kind = Run::Crossed;
          run.state = s;
          return run;
        }
        if (body.position.x > kCrossedX + kNextMapPlainStart) {
          stopped(RunnerStop::NotLanded, body);
          return run;
        }
      }
      furthestX_ = std::max(furthestX_, body.position.x);
      if (body.jumpCount >= body.maxJumpCount) continue;
      run.kind = Run::Choice;
      run.frame = f;
      run.state = {body.position.x,
                   body.position.y,
                   body.dropSpeed,
                   body.isStunned ? body.stunTime : -1,
                   body.isSlowed ? body.slowTime : -1,
                   static_cast<int16_t>(body.jumpCount),
                   s.rects,
                   s.spent,
                   s.damage,
                   s.coins,
                   0,
                   s.touched};
      return run;
    }
    return run;  // still not across when the world has scrolled past: left behind
  }

  /// The state a runner reaches from frame t by `action`, added to its layer.
  Successor advance(const State& s, int action, std::size_t t) {
    Run run = follow(s, action, t, nullptr);
    Successor to;
    to.coinsTouched = run.coinsTouched;
    if (run.kind != Run::Out) to.hurt = static_cast<uint8_t>(run.state.damage - s.damage);
    if (run.kind == Run::Crossed) {
      to.index = kCrossed;
      to.damage = run.state.damage;
      to.coins = run.state.coins;
    } else if (run.kind == Run::Choice) {
      to.layer = static_cast<int32_t>(run.frame);
      to.index = layers_[run.frame].index.insert(run.state, layers_[run.frame].states);
    }
    return to;
  }

  /// A runner out of play: the one that ended furthest along says why the map was not crossed.
  void stopped(RunnerStop how, const run::RunnerBody& body) {
    if (body.position.x >= lastStop_.x) lastStop_ = {how, body.position.x};
  }

  bool leadsToCrossing(Successor to) const {
    return to.index == kCrossed || (to.index >= 0 && layers_[to.layer].wins[to.index]);
  }
  const Margin& bestAt(Successor to) const { return layers_[to.layer].best[to.index]; }

  void markWins() {
    for (std::size_t t = layers_.size(); t-- > 0;) {
      Layer& layer = layers_[t];
      layer.wins.assign(layer.states.size(), 0);
      for (std::size_t i = 0; i < layer.states.size(); ++i)
        layer.wins[i] = std::any_of(layer.next[i].begin(), layer.next[i].end(),
                                    [&](Successor to) { return leadsToCrossing(to); });
    }
  }

  bool pressWins(std::size_t t, std::size_t i) const {
    return leadsToCrossing(layers_[t].next[i][kPress]);
  }

  /// A press window is a run of frames, one after the other while the runner does nothing, in
  /// each of which a press still leads to a crossing. Counted ahead (backwards over the layers)
  /// and behind (forwards); the most forgiving route then keeps its narrowest window widest.
  void measureWindows() {
    for (std::size_t t = layers_.size(); t-- > 0;) {
      Layer& layer = layers_[t];
      layer.windowAhead.assign(layer.states.size(), 0);
      for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (!pressWins(t, i)) continue;
        Successor idle = layer.next[i][kIdle];
        uint16_t later = idle.index == kCrossed ? kUnbounded - 1
                         : idle.index >= 0      ? layers_[idle.layer].windowAhead[idle.index]
                                                : 0;
        layer.windowAhead[i] = saturatingAdd(1, later);
      }
    }
    for (Layer& layer : layers_) layer.windowBehind.assign(layer.states.size(), 0);
    for (std::size_t t = 0; t < layers_.size(); ++t) {
      Layer& layer = layers_[t];
      for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (!pressWins(t, i)) {
          layer.windowBehind[i] = 0;
          continue;
        }
        layer.windowBehind[i] = saturatingAdd(layer.windowBehind[i], 1);
        Successor idle = layer.next[i][kIdle];
        if (idle.index >= 0) {
          uint16_t& carried = layers_[idle.layer].windowBehind[idle.index];
          carried = std::max(carried, layer.windowBehind[i]);
        }
      }
    }
    for (std::size_t t = layers_.size(); t-- > 0;) chooseRoutes(t);
  }

  void chooseRoutes(std::size_t t) {
    Layer& layer = layers_[t];
    layer.best.assign(layer.states.size(), Margin{0, 0});
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
      if (!layer.wins[i]) continue;
      Margin best{0, 0};
      bool found = false;
      // Doing nothing and defending cost no press window of their own.
      for (int action : {kIdle, kDefend}) {
        Successor to = layer.next[i][action];
        if (!leadsToCrossing(to)) continue;
        Margin via = to.index == kCrossed ? Margin{} : bestAt(to);
        if (!found || best < via) best = via;
        found = true;
      }
      Successor press = layer.next[i][kPress];
      if (leadsToCrossing(press)) {
        uint16_t width = saturatingAdd(layer.windowAhead[i], layer.windowBehind[i]) - 1;
        Margin here{width, layer.states[i].x};
        Margin after = press.index == kCrossed ? Margin{} : bestAt(press);
        Margin viaPress = std::min(here, after);
        if (!found || best < viaPress) best = viaPress;
      }
      layer.best[i] = best;
    }
  }

  /// Over the routes that cross: the least stamina lost, the most coins taken, and every coin
  /// that some crossing touches.
  void sumDamageAndCoins() {
    for (std::size_t t = layers_.size(); t-- > 0;) {
      Layer& layer = layers_[t];
      layer.leastDamage.assign(layer.states.size(), UINT8_MAX);
      layer.mostCoins.assign(layer.states.size(), 0);
      for (std::size_t i = 0; i < layer.states.size(); ++i) {
        for (const Successor& to : layer.next[i]) {
          if (!leadsToCrossing(to)) continue;
          coinsInReach_ |= to.coinsTouched;
          const bool crosses = to.index == kCrossed;
          const uint8_t damage = crosses ? to.damage : layers_[to.layer].leastDamage[to.index];
          const uint8_t coins = crosses ? to.coins : layers_[to.layer].mostCoins[to.index];
          layer.leastDamage[i] = std::min(layer.leastDamage[i], damage);
          layer.mostCoins[i] = std::max(layer.mostCoins[i], coins);
        }
      }
    }
  }

  /// Stamina and coins are summed over the way, not read from the crossing's state: a state
  /// stands for runners merged as one, which lost and took alike from there on but not before.
  RouteValue routeVia(Successor to, int action, uint16_t window) const {
    RouteValue v{true, 0, 0, 0, kUnbounded};
    if (to.index != kCrossed) v = layers_[to.layer].route[to.index];
    v.damage = static_cast<uint8_t>(std::min(v.damage + to.hurt, 255));
    v.coins = static_cast<uint8_t>(v.coins + std::popcount(to.coinsTouched));
    v.jumps = static_cast<uint8_t>(std::min(v.jumps + (action == kPress), 255));
    v.margin = std::min(v.margin, window);
    v.wide = v.margin >= routeWindow_;
    return v;
  }

  static bool isBest(uint8_t bits, int action) { return bits & (1u << action); }

  /// The coin route's worth from every state, backwards over the layers like the other routes;
  /// then how long a press stays as good as the route's way on, ahead and behind.
  void chooseCoinRoute() {
    for (std::size_t t = layers_.size(); t-- > 0;) {
      Layer& layer = layers_[t];
      layer.route.assign(layer.states.size(), RouteValue{});
      layer.routeBest.assign(layer.states.size(), 0);
      layer.pressAhead.assign(layer.states.size(), 0);
      for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (!layer.wins[i]) continue;
        const uint16_t window = saturatingAdd(layer.windowAhead[i], layer.windowBehind[i]) - 1;
        std::array<std::optional<RouteValue>, kActions> via;
        for (int action : {kIdle, kPress, kDefend})
          if (leadsToCrossing(layer.next[i][action]))
            via[action] =
                routeVia(layer.next[i][action], action, action == kPress ? window : kUnbounded);
        RouteValue best;
        for (const std::optional<RouteValue>& v : via)
          if (v && best < *v) best = *v;
        layer.route[i] = best;
        for (int action : {kIdle, kPress, kDefend})
          if (via[action] && *via[action] == best) layer.routeBest[i] |= uint8_t(1u << action);
        const Successor idle = layer.next[i][kIdle];
        if (isBest(layer.routeBest[i], kPress)) {
          const bool goesOn = isBest(layer.routeBest[i], kIdle) && idle.index >= 0;
          layer.pressAhead[i] =
              saturatingAdd(1, goesOn ? layers_[idle.layer].pressAhead[idle.index] : 0);
        }
      }
    }
    for (Layer& layer : layers_) layer.pressBehind.assign(layer.states.size(), 0);
    for (Layer& layer : layers_) {
      for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (!isBest(layer.routeBest[i], kPress)) {
          layer.pressBehind[i] = 0;
          continue;
        }
        layer.pressBehind[i] = saturatingAdd(layer.pressBehind[i], 1);
        const Successor idle = layer.next[i][kIdle];
        if (isBest(layer.routeBest[i], kIdle) && idle.index >= 0) {
          uint16_t& carried = layers_[idle.layer].pressBehind[idle.index];
          carried = std::max(carried, layer.pressBehind[i]);
        }
      }
    }
  }

  /// What the coin route does at a state: nothing when that is as good, but a press as good as
  /// waiting comes in the middle of the frames in which it is; a press before a defence.
  int routeAction(const Layer& layer, std::size_t i) const {
    const uint8_t best = layer.routeBest[i];
    if (isBest(best, kPress) &&
        (!isBest(best, kIdle) || layer.pressBehind[i] >= layer.pressAhead[i]))
      return kPress;
    return isBest(best, kIdle) ? kIdle : kDefend;
  }

  /// The coin route's presses, taken from the search's states, then run again from the entry
  /// with nothing but those presses: the search follows runners that meet as one, the replay
  /// is the one run a player pressing there makes. Empty when the replay does not get across.
  std::vector<CrossingFrame> replayCoinRoute(int& coins) {
    std::vector<std::pair<std::size_t, int>> presses;
    for (Successor at{0, 0}; at.index >= 0;) {
      const int action = routeAction(layers_[at.layer], at.index);
      if (action != kIdle) presses.emplace_back(at.layer, action);
      at = layers_[at.layer].next[at.index][action];
    }
    State s = layers_[0].states[0];
    std::vector<CrossingFrame> trail{{0, {s.x - kMapLeft, s.y}}};
    std::size_t t = 0;
    for (auto press = presses.begin();;) {
      int action = kIdle;
      if (press != presses.end() && press->first <= t) action = (press++)->second;
      Run run = follow(s, action, t, &trail);
      if (run.kind == Run::Crossed) {
        coins = run.state.coins;
        return trail;
      }
      if (run.kind != Run::Choice) return {};
      s = run.state;
      t = run.frame;
    }
  }

  const MapGeometry& map_;
  int stamina_;
  uint16_t routeWindow_;
  MapGeometry floor_;
  Furniture furniture_;
  std::vector<StandingHazard> standing_;
  std::vector<engine::Rect> coins_;
  uint64_t coinsInReach_ = 0;
  std::vector<WorldFrame> frames_;
  std::vector<LiveMaps> liveSets_;
  std::vector<Layer> layers_;
  std::vector<std::vector<engine::Rect>> rectLists_;
  std::map<std::vector<engine::Rect>, uint16_t, RectListLess> rectIds_;
  float furthestX_ = 0;
  struct Stop {
    RunnerStop how = RunnerStop::None;
    float x = 0;
  } lastStop_;
};

}  // namespace

CrossingReport checkCrossing(const MapGeometry& map, Furniture furniture, int stamina,
                             int routeWindow) {
  return CrossingSearch(map, furniture, std::clamp(stamina, 1, 255), routeWindow).run();
}

}  // namespace mapcheck
