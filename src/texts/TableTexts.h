#pragma once
// The Chinese texts of the data tables, stored in GBK like every Chinese literal of the game:
// pass them through GBKToUTF8 before they reach a label.

namespace texts {

/// The description of target 2 or 3 (`which`) of level 1…24.
const char* levelTargetText(int level, int which);
/// The description of temporary task 1…9.
const char* temporaryTaskText(int task);

}  // namespace texts
