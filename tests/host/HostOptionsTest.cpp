/*
 * Feeds word lists to parseHostOptions and reads back what it returns: ok with filled options, ok
 * with helpRequested, or a refusal with a message in error. The lists hold no program name, so an
 * empty list stands for a run without arguments. Usage text and parseIsoTime are called directly,
 * the latter giving seconds since 1970 in UTC. The tests share no state and can run in any order.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>

using host::HostSound;
using host::parseHostOptions;

TEST(HostOptions, DefaultsWithoutArguments) {
  const auto parsed = parseHostOptions({});
  ASSERT_TRUE(parsed.ok);
  EXPECT_EQ(parsed.options.windowWidth, 1280);
  EXPECT_EQ(parsed.options.windowHeight, 768);
  EXPECT_EQ(parsed.options.hostSound, HostSound::Keep);
  EXPECT_FALSE(parsed.options.headless);
  // With no --frames given the field must test false, so a caller can tell "no limit asked for"
  // from a count. Zero cannot be asked for on the command line, since "--frames 0" is refused.
  EXPECT_FALSE(parsed.options.frames);
  EXPECT_TRUE(parsed.options.assetsDir.empty());
}

TEST(HostOptions, EveryOptionReachesItsField) {
  // One long command line sets the options together, so an option that took one word too many or
  // too few would shift the words after it and spoil later fields. Both spellings appear: the
  // value as the next word, and joined as in "--screenshot=20:b:c.png".
  const auto parsed = parseHostOptions({"--assets",
                                        "/a",
                                        "--data-dir",
                                        "/d",
                                        "--window",
                                        "640x384",
                                        "--fullscreen",
                                        "--verbose",
                                        "--host-sound",
                                        "0",
                                        "--headless",
                                        "--frames",
                                        "120",
                                        "--fixed-step",
                                        "--clock",
                                        "2026-03-01T09:30:00Z",
                                        "--record",
                                        "r.txt",
                                        "--replay",
                                        "p.txt",
                                        "--screenshot",
                                        "10:/tmp/a.png",
                                        "--screenshot=20:b:c.png",
                                        "--dump-state",
                                        "s.json",
                                        "--state-log",
                                        "300:log:1.jsonl",
                                        "--autoplay",
                                        "--autoplay-life",
                                        "45",
                                        "--map",
                                        "my maps/a.tmx"});
  // Stops here on a refusal, since the field checks below would then add nothing but noise to the
  // parser's own message.
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const host::HostOptions& o = parsed.options;
  EXPECT_EQ(o.assetsDir, "/a");
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.windowWidth, 640);
  EXPECT_EQ(o.windowHeight, 384);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.verbose);
  EXPECT_EQ(o.hostSound, HostSound::Off);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120u);
  EXPECT_TRUE(o.fixedStep);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.autoplayLifeSeconds, 45);
  EXPECT_EQ(o.mapPath, "my maps/a.tmx");
  // The trailing Z makes this a UTC time, so the number holds whatever zone the machine runs in.
  EXPECT_EQ(o.clockStart, 1772357400);
  EXPECT_EQ(o.recordPath, "r.txt");
  EXPECT_EQ(o.replayPath, "p.txt");
  // the path is everything after the first colon
  const std::vector<host::ScreenshotRequest> shots = {{10, "/tmp/a.png"}, {20, "b:c.png"}};
  // A repeated --screenshot adds a request and does not replace the earlier one; the order given
  // is kept.
  EXPECT_EQ(o.screenshots, shots);
  EXPECT_EQ(o.dumpStatePath, "s.json");
  // The split is at the first colon here too: "300:log:1.jsonl" is frame 300 and the file
  // "log:1.jsonl".
  EXPECT_EQ(o.stateLog, (host::StateLogRequest{300, "log:1.jsonl"}));
}

TEST(HostOptions, RefusesUnknownOptionsAndBadValues) {
  // Each row must be refused as a whole. Numbers have to fill the word ("12x" fails) and counts
  // start at 1. A size needs both sides, neither zero nor huge. FRAME:FILE needs both halves, a
  // clock needs real calendar values and a complete zone ("+5" is not one), and a plain switch
  // such as --headless takes no value.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"game.tmx"},
      {"--frames"},
      {"--frames", "0"},
      {"--frames", "-3"},
      {"--frames", "12x"},
      {"--window", "1280"},
      {"--window", "0x768"},
      {"--window", "1280x"},
      {"--window", "99999x10"},
      {"--host-sound", "3"},
      {"--host-sound", "on"},
      {"--screenshot", "10"},
      {"--screenshot", "0:a.png"},
      {"--screenshot", "10:"},
      {"--state-log", "s.jsonl"},
      {"--state-log", "0:s.jsonl"},
      {"--state-log", "300:"},
      {"--autoplay-life", "0"},
      {"--autoplay-life", "soon"},
      {"--clock", "yesterday"},
      {"--clock", "2026-13-01T00:00:00"},
      {"--clock", "2026-03-01T24:00:00"},
      {"--clock", "2026-03-01T09:30:00+5"},
      {"--assets", ""},
      {"--headless=yes"},
  };
  for (const auto& args : cases) {
    const auto parsed = parseHostOptions(args);
    // Rows have at least one word, so args[0] exists; the second is printed just for rows that
    // have it.
    EXPECT_FALSE(parsed.ok) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    EXPECT_FALSE(parsed.error.empty());
  }
}

TEST(HostOptions, HelpIsNotAnError) {
  const auto parsed = parseHostOptions({"--help"});
  // Asking for help counts as a good parse; the caller has to look at helpRequested besides ok.
  EXPECT_TRUE(parsed.ok);
  EXPECT_TRUE(parsed.helpRequested);
  const std::string usage = host::usageText("flatmate-dash");
  for (const char* option :
       {"--assets", "--data-dir", "--window", "--fullscreen", "--verbose", "--host-sound",
        "--headless", "--frames", "--fixed-step", "--clock", "--record", "--replay", "--screenshot",
        "--dump-state", "--autoplay", "--autoplay-life", "--state-log", "--map"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(HostOptions, IsoTimesWithZonesAndWithout) {
  struct Case {
    const char* text;
    int64_t expected;
  };
  // The middle rows name one moment in four ways: 17:30 at +08:00 and 04:30 at -05:00 are both
  // 09:30 UTC, so the offset is subtracted from the written time. Seconds may be left out, and a
  // space may stand for the T.
  const Case cases[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"2026-03-01T09:30:00Z", 1772357400},
      {"2026-03-01 09:30Z", 1772357400},
      {"2026-03-01T17:30:00+08:00", 1772357400},
      {"2026-03-01T04:30:00-05:00", 1772357400},
      {"2000-02-29T12:00:00Z", 951825600},  // leap day
  };
  for (const Case& c : cases) EXPECT_EQ(host::parseIsoTime(c.text), c.expected) << c.text;

  // without a zone the time is local: it reads back through localtime as written
  const auto local = host::parseIsoTime("2026-07-04T08:15:30");
  ASSERT_TRUE(local);
  std::time_t t = *local;
  std::tm tm{};
  // The same zone rules serve both directions, so the fields match on a machine in any zone.
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, so 2026 is 126 and July is 6.
  EXPECT_EQ(tm.tm_year, 126);
  EXPECT_EQ(tm.tm_mon, 6);
  EXPECT_EQ(tm.tm_mday, 4);
  EXPECT_EQ(tm.tm_hour, 8);
  EXPECT_EQ(tm.tm_min, 15);
  EXPECT_EQ(tm.tm_sec, 30);
  // A date alone is enough, but a T promises a time, and nothing may follow the zone.
  EXPECT_TRUE(host::parseIsoTime("2026-07-04"));
  EXPECT_FALSE(host::parseIsoTime("2026-07-04T"));
  EXPECT_FALSE(host::parseIsoTime("2026-07-04T08:15:30Zjunk"));
}
