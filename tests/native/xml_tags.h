// The tags of an XML file, in order, with their attributes: enough to read what an
// administrative template declares. Well-formedness is checked elsewhere (by an XML parser).
#pragma once

#include <cstddef>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct XmlTag {
    std::string name;         // without a namespace prefix
    bool closing = false;     // </name>
    bool selfClosing = false; // <name ... />
    std::map<std::string, std::string> attributes;
    std::string text; // the character data up to the next tag, for a tag that opens
    std::string Attribute(const std::string& key) const {
        auto found = attributes.find(key);
        return found == attributes.end() ? std::string() : found->second;
    }
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Comments, declarations and processing instructions are left out. Attribute values keep their
// text as written (the templates use no character references).
inline std::vector<XmlTag> XmlTags(const std::string& xml) {
    std::vector<XmlTag> tags;
    std::size_t at = 0;
    while ((at = xml.find('<', at)) != std::string::npos) {
        if (xml.compare(at, 4, "<!--") == 0) {
            at = xml.find("-->", at);
            continue;
        }
        std::size_t end = xml.find('>', at);
        if (end == std::string::npos)
            break;
        if (xml[at + 1] == '?' || xml[at + 1] == '!') {
            at = end;
            continue;
        }
        XmlTag tag;
        std::size_t pos = at + 1;
        if (xml[pos] == '/') {
            tag.closing = true;
            ++pos;
        }
        std::size_t nameEnd = xml.find_first_of(" \t\r\n/>", pos);
        tag.name = xml.substr(pos, nameEnd - pos);
        if (std::size_t colon = tag.name.find(':'); colon != std::string::npos)
            tag.name.erase(0, colon + 1);
        tag.selfClosing = xml[end - 1] == '/';
        pos = nameEnd;
        while (true) {
            pos = xml.find_first_not_of(" \t\r\n", pos);
            if (pos >= end || xml[pos] == '/')
                break;
            std::size_t equals = xml.find('=', pos);
            std::size_t open = xml.find('"', equals);
            std::size_t close = xml.find('"', open + 1);
            if (equals == std::string::npos || open == std::string::npos ||
                close == std::string::npos || close > end)
                break;
            std::string key = xml.substr(pos, equals - pos);
            while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
                key.pop_back();
            tag.attributes[key] = xml.substr(open + 1, close - open - 1);
            pos = close + 1;
        }
        std::size_t next = xml.find('<', end);
        if (!tag.closing && !tag.selfClosing)
            tag.text =
                xml.substr(end + 1, (next == std::string::npos ? xml.size() : next) - end - 1);
        tags.push_back(tag);
        at = end;
    }
    return tags;
}

} // namespace testsupport
