// Kelvara Settings' sentences: the numbers of its string table (settings_window/settings_texts.rc),
// 4000 to 4999, apart from the other programs' so that one table can hold every program's.
// Each names its inserts, %1 first.
#pragma once

// A path chosen in the file dialog holds a character the ANSI code page cannot hold exactly:
// %1 the character ("U+03A9"), %2 the code page's number.
#define IDS_PATH_NOT_IN_CODE_PAGE 4000
// A path chosen in the file dialog holds half of a UTF-16 pair alone: %1 the unit ("U+D800").
#define IDS_PATH_LONE_SURROGATE 4001

// --- What the next start does with a placement made for other monitors: the words of the
// adapted placement, composed by launch_log/placement_words, one entry for each PlacementWord in
// its order from IDS_NEXT_MONITOR_SIZE on. The window never says which placement a start uses:
// 4912 and 4919 to 4922 are left out.
#define IDS_NEXT_MONITOR_SIZE 4900      // %1 a monitor's width, %2 its height
#define IDS_NEXT_DESKTOP_ONE 4901       // %1 the count (1), %2 the monitor's size
#define IDS_NEXT_DESKTOP_MANY 4902      // %1 the count, %2 the monitors' sizes
#define IDS_NEXT_LIST_MORE 4903         // %1 the list so far, %2 the next item
#define IDS_NEXT_LIST_LAST 4904         // %1 the list so far, %2 the last item
#define IDS_NEXT_MONITOR 4905           // %1 today's monitor's number, %2 its size
#define IDS_NEXT_PRIMARY_MONITOR 4906   // %1 the primary monitor's number, %2 its size
#define IDS_NEXT_RECTANGLE 4907         // %1 left, %2 top, %3 right, %4 bottom
#define IDS_NEXT_HOLDER 4908            // %1 the desktop, %2 the number of Pro Tools' monitor
#define IDS_NEXT_NEWER_DESKTOP 4909     // the file keeps a desktop in a newer Kelvara's form
#define IDS_NEXT_FOREIGN_DESKTOP 4910   // what follows the record is not Kelvara's
#define IDS_NEXT_NO_DESKTOP 4911        // no desktop kept with the record
#define IDS_NEXT_PLACED_ON 4913         // %1 the monitor (IDS_NEXT_MONITOR...)
#define IDS_NEXT_PLACED_SCALED 4914     // %1 the monitor: its own, moved or resized
#define IDS_NEXT_PLACED_GONE 4915       // %1 the monitor: its own is not there
#define IDS_NEXT_PLACED_BROUGHT_ON 4916 // %1 the monitor, %2 the rectangle it was off screen at
#define IDS_NEXT_FITTED 4917            // %1 where it goes (IDS_NEXT_PLACED_...)
#define IDS_NEXT_CAPTION_BROUGHT 4918   // %1 where it goes (IDS_NEXT_PLACED_...)
