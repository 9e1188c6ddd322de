// Basic Win32-compatible types for code that never sees <windows.h>.
// The typedefs repeat the ones in the Windows headers exactly, so a backend file may include both
// (Windows headers first); the constants are guarded macros with the same values and spelling.
#pragma once

#include <cstdint>

typedef int BOOL;
typedef unsigned int UINT;
struct HWND__; // NOLINT(bugprone-reserved-identifier): the Windows headers' own name
typedef HWND__* HWND;
struct HICON__; // NOLINT(bugprone-reserved-identifier): the Windows headers' own name
typedef HICON__* HICON;
typedef HICON HCURSOR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef IDOK
#define IDOK 1
#endif
#ifndef IDCANCEL
#define IDCANCEL 2
#endif

// Timer identifiers travel as pointer-sized integers on Win32.
using TimerId = std::uintptr_t;

// Message box styles that the program uses.
enum MessageBoxStyle : unsigned {
    kMbOk = 0x0,
    kMbIconStop = 0x10,
    kMbIconExclamation = 0x30,
    kMbIconInformation = 0x40,
};

// Show commands and menu flags, under names of our own so they never meet the Windows macros.
enum ShowCommand : int { kSwHide = 0, kSwShowNormal = 1 };
enum MenuFlags : UINT { kMfString = 0x0, kMfSeparator = 0x800 };

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The 44-byte window placement record, field for field as Win32 lays it out.
struct PlacementRecord {
    std::uint32_t length;
    std::uint32_t flags;
    std::uint32_t showCmd;
    std::int32_t minX, minY;
    std::int32_t maxX, maxY;
    std::int32_t left, top, right, bottom;
};
static_assert(sizeof(PlacementRecord) == 44, "placement record must be 44 bytes");
