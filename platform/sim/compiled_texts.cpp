// A .res file is a run of resources, each a header (sizes, type, name, language) and its data,
// both aligned to four bytes. A string table resource holds sixteen counted UTF-16 texts: block
// N holds the ids (N - 1) * 16 to N * 16 - 1.
#include "platform/sim/compiled_texts.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace platform::sim {
namespace {

constexpr std::uint16_t kStringTableType = 6;

std::uint32_t Word32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

std::uint16_t Word16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// A type or name field: 0xFFFF and a number, or a zero-terminated UTF-16 name (number -1).
bool ReadId(const std::string& bytes, std::size_t end, std::size_t* at, long* number) {
    if (*at + 2 > end)
        return false;
    if (Word16(bytes, *at) == 0xFFFF) {
        if (*at + 4 > end)
            return false;
        *number = Word16(bytes, *at + 2);
        *at += 4;
        return true;
    }
    *number = -1;
    while (*at + 2 <= end) {
        std::uint16_t unit = Word16(bytes, *at);
        *at += 2;
        if (unit == 0)
            return true;
    }
    return false;
}

} // namespace

bool ReadStringTables(const std::string& bytes, std::map<UINT, std::u16string>* entries) {
    std::size_t at = 0;
    while (at + 8 <= bytes.size()) {
        std::uint32_t dataSize = Word32(bytes, at);
        std::uint32_t headerSize = Word32(bytes, at + 4);
        if (headerSize < 16 || at + headerSize + dataSize > bytes.size())
            return false;
        std::size_t field = at + 8;
        long type = 0;
        long name = 0;
        if (!ReadId(bytes, at + headerSize, &field, &type) ||
            !ReadId(bytes, at + headerSize, &field, &name))
            return false;
        std::size_t data = at + headerSize;
        if (type == kStringTableType && name > 0) {
            std::size_t p = data;
            std::size_t dataEnd = data + dataSize;
            for (UINT i = 0; i < 16 && p + 2 <= dataEnd; ++i) {
                std::size_t length = Word16(bytes, p);
                p += 2;
                if (p + length * 2 > dataEnd)
                    return false;
                std::u16string text;
                for (std::size_t k = 0; k < length; ++k)
                    text.push_back(static_cast<char16_t>(Word16(bytes, p + k * 2)));
                p += length * 2;
                if (length > 0)
                    (*entries)[static_cast<UINT>(name - 1) * 16 + i] = text;
            }
        }
        at = (data + dataSize + 3) & ~static_cast<std::size_t>(3);
    }
    return at >= bytes.size();
}

const std::map<UINT, std::u16string>& CompiledTexts() {
    static const std::map<UINT, std::u16string> kTexts = [] {
        std::map<UINT, std::u16string> all;
        std::stringstream files(KELVARA_TEXT_RESOURCES);
        std::string path;
        while (std::getline(files, path, '|')) {
            std::ifstream in(path, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!in.good() && !in.eof()) {
                std::fprintf(stderr, "cannot read the compiled texts %s\n", path.c_str());
                std::abort();
            }
            if (bytes.empty() || !ReadStringTables(bytes, &all)) {
                std::fprintf(stderr, "no compiled texts in %s\n", path.c_str());
                std::abort();
            }
        }
        return all;
    }();
    return kTexts;
}

} // namespace platform::sim
