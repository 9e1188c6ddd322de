// Telling what a marked copy of a program shows (tools/mark_texts) apart: every entry of its
// string table comes between "[[" and "]]" (an entry put into another entry as its insert nests
// inside it), so whatever stands outside every mark was written in code. Plain C++: the native
// tests check the rule itself.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The lines of `text` (split at line feeds, a carriage return before one dropped) that hold
// something besides marked entries and white space. A line may also be one whole insert that
// `inserts` allows (a value the program shows as it is, such as a path, or a line of the launch
// log), white space around it apart; an insert beside a mark on the same line is not allowed,
// since it belongs inside the entry. A stray "]]" makes its line unmarked, and an unclosed "[["
// is reported as a line of its own.
std::vector<std::string> UnmarkedLines(const std::string& text,
                                       const std::vector<std::string>& inserts = {});

// "" when the text shows something and every line of it is marked (or an allowed insert, as
// above); else what is not, for a failure's message. A text of white space only is "nothing
// shown", so that a check of an empty control cannot pass.
std::string DescribeUnmarked(const std::string& text, const std::vector<std::string>& inserts = {});

} // namespace testsupport
