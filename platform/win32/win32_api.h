// <windows.h> for the Win32 backend, included before any header of ours. The name macros that
// would rename our own members (SetWindowText to SetWindowTextA, ...) are removed; the backend
// calls the ANSI functions by their full names.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef AppendMenu
#undef FindWindow
#undef GetWindowText
#undef LoadString
#undef SetWindowText
