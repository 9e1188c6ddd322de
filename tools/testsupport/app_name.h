// The launcher's application name: its caption, the file name it is built under and the key
// of its settings. Every test program takes it from here.
#pragma once

namespace testsupport {

constexpr char kAppName[] = "Kelvara";

} // namespace testsupport
