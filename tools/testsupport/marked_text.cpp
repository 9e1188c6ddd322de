#include "tools/testsupport/marked_text.h"

#include <algorithm>

namespace testsupport {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string Trimmed(const std::string& text) {
    size_t first = 0;
    while (first < text.size() && IsSpace(text[first]))
        ++first;
    size_t last = text.size();
    while (last > first && IsSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// One line as the scan saw it: what stood outside every mark, whether a mark stood on it, and
// whether a "]]" closed nothing.
struct Line {
    std::string whole;
    std::string outside;
    bool marked = false;
    bool stray = false;
};

bool Allowed(const Line& line, const std::vector<std::string>& inserts) {
    if (line.stray)
        return false;
    std::string rest = Trimmed(line.outside);
    if (rest.empty())
        return true;
    return !line.marked && std::find(inserts.begin(), inserts.end(), rest) != inserts.end();
}

} // namespace

std::vector<std::string> UnmarkedLines(const std::string& text,
                                       const std::vector<std::string>& inserts) {
    std::vector<std::string> unmarked;
    Line line;
    int depth = 0;
    auto endLine = [&] {
        if (!line.whole.empty() && line.whole.back() == '\r')
            line.whole.pop_back();
        if (!Allowed(line, inserts))
            unmarked.push_back(line.whole);
        line = Line();
        // A mark that goes on past the line end marks the next line too.
        line.marked = depth > 0;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            endLine();
            continue;
        }
        if (c == '[' && i + 1 < text.size() && text[i + 1] == '[') {
            line.whole += "[[";
            ++i;
            ++depth;
            line.marked = true;
            continue;
        }
        if (c == ']' && i + 1 < text.size() && text[i + 1] == ']') {
            // A run of brackets: pairs close marks, and an odd one out is the text's own, ending
            // the text inside its mark (" [Undefined]" marked is "[[ [Undefined]]]").
            size_t run = 0;
            while (i + run < text.size() && text[i + run] == ']')
                ++run;
            if (run % 2 == 1) {
                line.whole += ']';
                if (depth == 0)
                    line.outside += ']';
            }
            for (size_t pair = 0; pair < run / 2; ++pair) {
                line.whole += "]]";
                if (depth > 0)
                    --depth;
                else
                    line.stray = true;
            }
            i += run - 1;
            continue;
        }
        line.whole += c;
        if (depth == 0)
            line.outside += c;
    }
    endLine();
    if (depth > 0)
        unmarked.push_back("(a \"[[\" that nothing closes)");
    return unmarked;
}

std::string DescribeUnmarked(const std::string& text, const std::vector<std::string>& inserts) {
    if (Trimmed(text).empty())
        return "nothing shown";
    std::string described;
    for (const std::string& line : UnmarkedLines(text, inserts))
        described += (described.empty() ? "not from the string table: \"" : "; \"") + line + "\"";
    return described;
}

} // namespace testsupport
