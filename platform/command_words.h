// The words a windowed program was started with, as the C runtime splits its command line.
#pragma once

namespace platform {

// The words after the program's own name; they live as long as the process.
const char* const* CommandWords(int* count);

} // namespace platform
