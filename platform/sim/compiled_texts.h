// The programs' string tables as the resource compiler built them (.res files), read once: the
// simulated desktop answers with the very entries the real programs carry.
#pragma once

#include <map>
#include <string>

#include "platform/types.h"

namespace platform::sim {

// Every entry of every .res file the native build lists (KELVARA_TEXT_RESOURCES, split at
// '|'), by id: the programs' ids are apart.
const std::map<UINT, std::u16string>& CompiledTexts();

// The entries of one compiled resource file's string tables; false when it is no such file.
bool ReadStringTables(const std::string& bytes, std::map<UINT, std::u16string>* entries);

} // namespace platform::sim
