/*
 * Runs decodeUtf8 over valid and broken byte strings and compares the code points, expecting one
 * replacement character for each byte outside a valid sequence.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using engine::decodeUtf8;
using engine::kReplacementCharacter;

TEST(Utf8Test, DecodesCharactersAndReplacesEachBadByte) {
  constexpr uint32_t R = kReplacementCharacter;
  struct Case {
    const char* what;
    std::string text;
    std::vector<uint32_t> expected;
  };
  // Some literals are split because a hex escape takes every hex digit after it, and "A" is one.
  const Case cases[] = {
      {"ascii", "A1", {'A', '1'}},
      {"two, three and four bytes",
       "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80",
       {0xE9, 0x4E2D, 0x1F600}},
      {"truncated at the end", "A\xE4\xB8", {'A', R, R}},
      {"stray continuation",
       "\x80"
       "A",
       {R, 'A'}},
      {"overlong", "\xC0\xAF", {R, R}},
      {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
      {"surrogate", "\xED\xA0\x80", {R, R, R}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"broken middle",
       "\xE4"
       "A",
       {R, 'A'}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.expected) << c.what;
}
