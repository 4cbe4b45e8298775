#pragma once
// The Chinese texts of the daily boards and the info panels, stored in GBK like every Chinese
// literal of the game: pass them through GBKToUTF8 before they reach a label.

namespace texts {

/// The text of daily task 0…11 ("" for any other number).
const char* dailyTaskText(int id);
/// The help page: twelve questions, each with its answer on indented lines.
extern const char* const kHelpText;
/// The about page: name, version, licence and the fonts' licence.
extern const char* const kAboutText;
/// The player's own name in the ranking.
extern const char* const kRankSelfName;

}  // namespace texts
