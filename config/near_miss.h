// Near misses: the word a mistyped command, setting or option most likely meant.
#pragma once

namespace config {

// The fewest one-letter edits (a letter added, removed or replaced, or two neighbours swapped)
// that turn one word into the other, ASCII letter case aside. Words longer than 32 letters are
// never near: the answer is then above any reach NearMiss allows.
int EditDistance(const char* a, const char* b);

// The one word of the count words that typed most likely meant: the nearest, when it is within one
// edit of a word of up to four letters or two edits of a longer one, and no other is as near.
// Null when none is that near, or two are.
const char* NearMiss(const char* typed, const char* const* words, int count);

} // namespace config
