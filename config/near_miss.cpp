/*
 * Measures how far a typed word lies from each candidate and picks the single nearest one within
 * reach. NearMiss calls EditDistance once per candidate, and EditDistance fills its table row by
 * row in fixed stack buffers. Both use kFar for a distance no suggestion can have.
 */
#include "config/near_miss.h"

#include <cstring>

namespace config {
namespace {

constexpr int kLongestWord = 32;
// Two words within the limit differ by at most 32 edits, so 33 is above every real distance.
constexpr int kFar = kLongestWord + 1;

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int Smallest(int a, int b) {
    return a < b ? a : b;
}

} // namespace

int EditDistance(const char* a, const char* b) {
    const int lengthA = static_cast<int>(std::strlen(a));
    const int lengthB = static_cast<int>(std::strlen(b));
    if (lengthA > kLongestWord || lengthB > kLongestWord)
        return kFar;
    // Three rows of the table: the one before last (for a swap), the last and this one.
    int rows[3][kLongestWord + 1] = {};
    int* twoBack = rows[0];
    int* last = rows[1];
    int* row = rows[2];
    for (int j = 0; j <= lengthB; ++j)
        last[j] = j;
    for (int i = 1; i <= lengthA; ++i) {
        row[0] = i;
        for (int j = 1; j <= lengthB; ++j) {
            const bool same = Folded(a[i - 1]) == Folded(b[j - 1]);
            row[j] = Smallest(Smallest(last[j] + 1, row[j - 1] + 1), last[j - 1] + (same ? 0 : 1));
            // A swap costs one edit, not two: for "teh" and "the", twoBack[1] is 0 at i = 3, j =
            // 3, which gives 1.
            if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) &&
                Folded(a[i - 2]) == Folded(b[j - 1]))
                row[j] = Smallest(row[j], twoBack[j - 2] + 1);
        }
        // The oldest row is reused without clearing, because each cell up to lengthB is written
        // before it is read.
        int* reused = twoBack;
        twoBack = last;
        last = row;
        row = reused;
    }
    return last[lengthB];
}

const char* NearMiss(const char* typed, const char* const* words, int count) {
    const char* best = nullptr;
    int bestDistance = kFar;
    bool tied = false;
    for (int i = 0; i < count; ++i) {
        const int reach = std::strlen(words[i]) <= 4 ? 1 : 2;
        const int distance = EditDistance(typed, words[i]);
        if (distance > reach || distance > bestDistance)
            continue;
        if (best && distance == bestDistance) {
            // The tie holds only at this distance; a nearer word later in the list clears it.
            tied = tied || std::strcmp(best, words[i]) != 0; // a word listed twice is one word
            continue;
        }
        tied = false;
        best = words[i];
        bestDistance = distance;
    }
    return tied ? nullptr : best;
}

} // namespace config
