// The sentences KelvaraConfig and Kelvara Settings share (what the set-up steps, the settings and
// the import report): the numbers of their string table (setup/setup_texts.rc), 2000 to 2999,
// apart from each program's own. Each names its inserts, %1 first.
#pragma once

// --- Why a file could not be written, after "cannot write PATH: " (one for each FileStatus)

// It was written after all (a status that is no failure).
#define IDS_WRITE_WRITTEN 2000
// The file's folder does not exist.
#define IDS_WRITE_NO_FOLDER 2001
// Access is denied.
#define IDS_WRITE_DENIED 2002
// The file is read-only.
#define IDS_WRITE_READ_ONLY 2003
// Another program has the file open.
#define IDS_WRITE_IN_USE 2004
// Every temporary name beside the file is taken.
#define IDS_WRITE_NO_TEMPORARY_NAME 2005
// A folder has the file's name.
#define IDS_WRITE_IS_FOLDER 2006
// The disk is full.
#define IDS_WRITE_DISK_FULL 2007
// Any other refusal of the system.
#define IDS_WRITE_REFUSED 2008
// A folder has the placement file's name, and who may remove it: %1 the path (twice).
#define IDS_FOLDER_IN_PLACE 2009
// A file not written: %1 the path, %2 why (IDS_WRITE_...).
#define IDS_CANNOT_WRITE 2010

// --- Why a window's placement is not captured

// The Pro Tools window is hidden.
#define IDS_CAPTURE_HIDDEN 2020
// The Pro Tools window is minimised.
#define IDS_CAPTURE_MINIMISED 2021

// --- The elevated step that writes the placement file, as the waiting program tells it

// A capture not written: %1 why, %2 the placement file's path.
#define IDS_STEP_NOT_CAPTURED 2030
// A removal not written: %1 why, %2 the placement file's path.
#define IDS_STEP_NOT_REMOVED 2031
// Why: a placement no monitor of its own desktop shows.
#define IDS_STEP_OFF_DESKTOP 2032
// Why: any other placement the step would refuse.
#define IDS_STEP_CANNOT_STORE 2033
// Why: the step itself refused what it was given.
#define IDS_STEP_REFUSED 2034
// Why: the step could not write the file: %1 why (IDS_WRITE_...).
#define IDS_STEP_CANNOT_WRITE 2035
// Why: the step ended with none of its codes: %1 the exit code.
#define IDS_STEP_UNEXPECTED_CODE 2036
// The step wrote the file: %1 its path, %2 its size in bytes.
#define IDS_STEP_WROTE 2037
// The user refused the administrator's approval: %1 the placement file's path.
#define IDS_STEP_CANCELLED 2038
// The step could not be started: %1 the placement file's path (twice), %2 the system's message.
#define IDS_STEP_NOT_STARTED 2039

// --- The launcher named with --app, and the program rule

// The launcher's name is empty.
#define IDS_APP_NAME_EMPTY 2100
// The launcher's name is too long: %1 the most characters it may have.
#define IDS_APP_NAME_TOO_LONG 2101
// The launcher's name is "." or "..".
#define IDS_APP_NAME_DOTS 2102
// The launcher's name holds a path or a reserved character.
#define IDS_APP_NAME_NOT_FILE_NAME 2103
// The launcher's name ends with a dot or a space.
#define IDS_APP_NAME_ENDS 2104
// The executable name is empty.
#define IDS_PROGRAM_NAME_EMPTY 2110
// The executable name holds a path.
#define IDS_PROGRAM_NAME_HAS_PATH 2111
// The executable name is no Pro Tools program's.
#define IDS_PROGRAM_NAME_NOT_PRO_TOOLS 2112
// The folder is not a full path.
#define IDS_PROGRAM_FOLDER_NOT_FULL 2113
// The folder does not end with a backslash.
#define IDS_PROGRAM_FOLDER_NO_BACKSLASH 2114
// The folder holds a character no path may hold.
#define IDS_PROGRAM_FOLDER_CHARACTER 2115
// The folder steps through "." or "..".
#define IDS_PROGRAM_FOLDER_DOTS 2116
// The whole path is too long.
#define IDS_PROGRAM_TOO_LONG 2117
// Where the administrator's values stand: %1 the policy's key.
#define IDS_POLICY_WHERE 2120

// --- Export and import of the settings as a registry file

// The settings were exported: %1 the launcher's name, %2 the file's path.
#define IDS_EXPORT_DONE 2200
// A stored name is no text in the code page, so nothing is exported.
#define IDS_EXPORT_NOT_TEXT 2201
// Import: %1 the path, which names nothing.
#define IDS_IMPORT_NO_FILE 2210
// Import: %1 the path, which names a folder.
#define IDS_IMPORT_FOLDER 2211
// Import: %1 the path, %2 the system's message.
#define IDS_IMPORT_CANNOT_OPEN 2212
// Import: %1 the path, %2 the system's message.
#define IDS_IMPORT_CANNOT_READ 2213
// Import: %1 the path, %2 the largest size taken, in KiB.
#define IDS_IMPORT_TOO_LARGE 2214
// Import refused for a line: %1 the path, %2 the line's number, %3 the line (quoted where it has no
// quotes or brackets of its own), %4 why (IDS_IMPORT_... below).
#define IDS_IMPORT_REFUSED_LINE 2215
// Import refused for the file as a whole: %1 the path, %2 why.
#define IDS_IMPORT_REFUSED_FILE 2216
// A text in quotes: %1 the text (a line of a file, a value's name).
#define IDS_QUOTED 2217
// The file's program breaks the program rule: %1 the path, %2 the value's name, %3 its value (cut
// short), %4 why (IDS_PROGRAM_...).
#define IDS_IMPORT_NOT_PROGRAM 2218
// A value to keep could not be read: %1 the value's name, %2 the key, %3 the system's message.
#define IDS_IMPORT_NOT_READ 2220
// A value was refused and putting the others back failed: %1 the value's name, %2 the key, %3 the
// system's message.
#define IDS_IMPORT_PUT_BACK_FAILED 2221
// A value was refused and the others were put back: %1 the value's name, %2 the key, %3 the
// system's message.
#define IDS_IMPORT_STORE_REFUSED 2222
// What an import stored, its first line: %1 the path, %2 the key.
#define IDS_IMPORT_REPORT 2230
// One value of the report, for a console: %1 the value's name, %2 the spaces that line the values
// up, %3 the value.
#define IDS_IMPORT_REPORT_COLUMN 2231
// One value of the report, for a message box: %1 the value's name, %2 the value.
#define IDS_IMPORT_REPORT_LINE 2232
// After a value the policy sets: %1 where (IDS_POLICY_WHERE).
#define IDS_IMPORT_NOT_STORED 2233
// Maximize, set.
#define IDS_MAXIMIZE_ON 2234
// Maximize, not set.
#define IDS_MAXIMIZE_OFF 2235
// Maximize, set to another number than 1: %1 the number.
#define IDS_MAXIMIZE_ON_NUMBER 2236

// --- Why a registry file is refused (settings::ImportFault), after "refused PATH, line N, LINE: "

// A line is not valid UTF-8.
#define IDS_IMPORT_NOT_UTF8 2300
// A zero character.
#define IDS_IMPORT_ZERO 2301
// A character the code page cannot hold: %1 the character ("U+03A9").
#define IDS_IMPORT_NOT_IN_CODE_PAGE 2302
// Half of a UTF-16 pair: %1 the unit ("U+D800").
#define IDS_IMPORT_LONE_SURROGATE 2303
// The last line has no line end.
#define IDS_IMPORT_NO_LINE_END 2304
// UTF-16 with an odd number of bytes.
#define IDS_IMPORT_ODD_UTF16 2305
// UTF-16 big-endian.
#define IDS_IMPORT_BIG_ENDIAN 2306
// A line the registry editor never writes.
#define IDS_IMPORT_NOT_REGISTRY_LINE 2307
// The first line is no header: %1 and %2 the two headers.
#define IDS_IMPORT_WRONG_HEADER 2308
// A key deleted.
#define IDS_IMPORT_DELETES_KEY 2309
// A key's name without its bracket.
#define IDS_IMPORT_KEY_NOT_CLOSED 2310
// Another key: %1 the launcher's key.
#define IDS_IMPORT_OTHER_KEY 2311
// A key's default value.
#define IDS_IMPORT_DEFAULT_VALUE 2312
// A value's name without its closing quote.
#define IDS_IMPORT_NAME_NOT_CLOSED 2313
// A value Kelvara does not have: %1 the names it takes, each in quotes (IDS_QUOTED, IDS_LIST_...).
#define IDS_IMPORT_UNKNOWN_NAME 2314
// A value before any key: %1 the launcher's key.
#define IDS_IMPORT_BEFORE_KEY 2315
// A value under a key above the launcher's: %1 the launcher's key.
#define IDS_IMPORT_OUTSIDE_KEY 2316
// A value set twice.
#define IDS_IMPORT_SET_TWICE 2317
// No "=" after a value's name.
#define IDS_IMPORT_NO_EQUALS 2318
// A value deleted.
#define IDS_IMPORT_DELETES_VALUE 2319
// A string given another type: %1 the value's name.
#define IDS_IMPORT_NOT_STRING 2320
// A number given another type: %1 the value's name.
#define IDS_IMPORT_NOT_NUMBER 2321
// A string not closed.
#define IDS_IMPORT_STRING_NOT_CLOSED 2322
// Hexadecimal data that is not pairs of digits.
#define IDS_IMPORT_HEX_NOT_PAIRS 2323
// A hex(1): string that is no text the code page can hold.
#define IDS_IMPORT_HEX_NOT_TEXT 2324
// A dword without eight digits.
#define IDS_IMPORT_DWORD_DIGITS 2325
// A hex(4): number without four bytes.
#define IDS_IMPORT_HEX4_BYTES 2326
// An empty file.
#define IDS_IMPORT_EMPTY 2327
// Data going on past the end.
#define IDS_IMPORT_VALUE_CUT_SHORT 2328
// A value the file does not set: %1 the value's name.
#define IDS_IMPORT_MISSING_VALUE 2329
// A list of three or more, all but its last: %1 the list so far, %2 the next item.
#define IDS_LIST_MORE 2340
// A list and its last item: %1 the list so far (or its first item), %2 the last item.
#define IDS_LIST_LAST 2341

// --- Capture: the placements kept, the desktops they were captured on, the placement file

// A capture took the place of one from the same desktop.
#define IDS_MERGE_REPLACES 2400
// The oldest placement gave way: %1 how many are kept, %2 its desktop (IDS_DESKTOP_...).
#define IDS_MERGE_DROPPED 2401
// Two sentences one after the other: %1 the first, %2 the second.
#define IDS_TWO_SENTENCES 2402
// How many placements, one: %1 the number.
#define IDS_PLACEMENTS_ONE 2403
// How many placements, other than one: %1 the number.
#define IDS_PLACEMENTS_MANY 2404
// A placement: %1 its desktop (IDS_DESKTOP_...), %2 what a start applies (IDS_APPLIED...).
#define IDS_CAPTURED_ON 2405
// A placement on a desktop of several monitors: %1 the desktop, %2 which monitor (IDS_MONITOR_...),
// %3 what a start applies.
#define IDS_CAPTURED_ON_MONITOR 2406
// Which monitor of a desktop holds the placement, in the order captured.
#define IDS_MONITOR_FIRST 2410
// Which monitor of a desktop holds the placement, in the order captured.
#define IDS_MONITOR_SECOND 2411
// Which monitor of a desktop holds the placement, in the order captured.
#define IDS_MONITOR_THIRD 2412
// Which monitor of a desktop holds the placement, in the order captured.
#define IDS_MONITOR_FOURTH 2413
// Which monitor of a desktop holds the placement, in the order captured.
#define IDS_MONITOR_FIFTH 2414
// Which monitor of a desktop holds the placement, in the order captured.
#define IDS_MONITOR_SIXTH 2415
// Which monitor of a desktop holds the placement, in the order captured.
#define IDS_MONITOR_SEVENTH 2416
// Which monitor of a desktop holds the placement, in the order captured.
#define IDS_MONITOR_EIGHTH 2417
// A desktop of one monitor: %1 the number (1), %2 its size (IDS_MONITOR_SIZE).
#define IDS_DESKTOP_ONE 2420
// A desktop of several monitors: %1 how many, %2 their sizes (IDS_MONITOR_SIZE, IDS_LIST_...).
#define IDS_DESKTOP_MANY 2421
// A monitor's size: %1 its width, %2 its height, in the placement's pixels.
#define IDS_MONITOR_SIZE 2422
// A rectangle: %1 its top left corner, %2 its bottom right (IDS_POINT).
#define IDS_RECTANGLE 2423
// A point: %1 its x, %2 its y.
#define IDS_POINT 2424
// The placement file is missing.
#define IDS_FILE_MISSING 2430
// A folder has the placement file's name.
#define IDS_FILE_FOLDER 2431
// The placement file cannot be opened.
#define IDS_FILE_LOCKED 2432
// The placement file cannot be read.
#define IDS_FILE_READ_ERROR 2433
// The placement file is too short: %1 its size, %2 a record's size, in bytes.
#define IDS_FILE_TOO_SHORT 2434
// A start applies the file: %1 what it applies (IDS_APPLIED...).
#define IDS_FILE_APPLIES 2435
// What a start applies: %1 the rectangle (IDS_RECTANGLE), %2 the show command ("SW_SHOWNORMAL
// (1)").
#define IDS_APPLIED 2440
// What a start applies in place of a show command that hides: %1 what it applies (IDS_APPLIED), %2
// the stored show command.
#define IDS_APPLIED_HIDES 2441
// The same, for a show command that minimises.
#define IDS_APPLIED_MINIMISES 2442
// The same, for a show command Windows does not know.
#define IDS_APPLIED_UNKNOWN 2443

// --- The Pro Tools programs found on this machine

// One program found: %1 its edition ("Pro Tools", "Pro Tools LE"), %2 its version ("23.12.0.105",
// or IDS_NO_VERSION), %3 its path.
#define IDS_FOUND_PROGRAM 2500
// A program found whose file has no version block.
#define IDS_NO_VERSION 2501
