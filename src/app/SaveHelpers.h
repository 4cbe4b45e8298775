#pragma once
// Read-modify-write of a saved int (a key never written starts from 0). No flush: every write is
// already durable.

#include <string>

/// Writes the key's value + delta (negative deltas spend).
void saveAndAdd(const std::string& key, int delta);
/// Writes the key's value − delta.
void saveAndRes(const std::string& key, int delta);
