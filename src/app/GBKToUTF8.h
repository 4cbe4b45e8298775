#pragma once
// The game's Chinese literals are stored in GBK (src/texts/); this turns one into UTF-8 for a
// label.

#include <string>

/// Converts `text` from GBK to UTF-8 in place. 0 on success; −1 (text unchanged) when it is not
/// valid GBK or no converter is available.
int GBKToUTF8(std::string& text);
