// Kelvara Settings' sentences: the numbers of its string table (settings_window/settings_texts.rc),
// 4000 to 4999, apart from the other programs' so that one table can hold every program's.
// Each names its inserts, %1 first.
#pragma once

// --- a path or a word the ANSI code page cannot hold

// A path chosen in the file dialog holds a character the ANSI code page cannot hold exactly:
// %1 the character ("U+03A9"), %2 the code page's number.
#define IDS_PATH_NOT_IN_CODE_PAGE 4000
// A path chosen in the file dialog holds half of a UTF-16 pair alone: %1 the unit ("U+D800").
#define IDS_PATH_LONE_SURROGATE 4001
// A word of the command line holds a character the ANSI code page cannot hold exactly: %1 the
// word with '?' in the character's place, %2 the character ("U+03A9"), %3 the code page's number.
#define IDS_WORD_NOT_IN_CODE_PAGE 4002
// A word of the command line holds half of a UTF-16 pair alone: %1 the word with '?' in its
// place, %2 the unit ("U+D800").
#define IDS_WORD_LONE_SURROGATE 4003

// --- the window and its command line

// The window's caption, which names the launcher whose settings it shows; also the title of its
// message boxes: %1 the launcher's name ("Kelvara").
#define IDS_WINDOW_CAPTION 4010
// A command line the program refuses, with its usage: %1 why (one of the entries below).
#define IDS_COMMAND_LINE_REFUSED 4011
// A word on the command line that is no option: %1 the word.
#define IDS_UNKNOWN_WORD 4012
// "--app" as the last word, without the name after it.
#define IDS_APP_NEEDS_NAME 4013
// The name after "--app" is no launcher's name: %1 the name, %2 why (a phrase of setup/).
#define IDS_APP_NAME_REFUSED 4014

// --- what the sections share

// The line under the sections while the administrator's policy sets values: %1 their names (a
// list joined by IDS_NAME_LIST), %2 the policy's key.
#define IDS_POLICY_LINE 4020
// A list of names, one more added: %1 the list so far, %2 the name added.
#define IDS_NAME_LIST 4021
// The registry refused to store a value: %1 the value's name, %2 its key, %3 the system's
// message (a sentence with its full stop).
#define IDS_STORE_REFUSED 4022
// Two sentences one after the other: %1 the first, %2 the second.
#define IDS_SENTENCE_THEN_SENTENCE 4023
// A phrase without its full stop, then a sentence: %1 the phrase, %2 the sentence.
#define IDS_PHRASE_THEN_SENTENCE 4024

// --- the Pro Tools section

// The title of Browse's file dialog.
#define IDS_BROWSE_TITLE 4100
// Browse's file types, each name then its pattern, separated by '|' and ended by "||".
#define IDS_BROWSE_FILTER 4101
// A program chosen with Browse or Use this that is not there: %1 the path, quoted as far as it
// fits.
#define IDS_CHOSEN_MISSING 4102
// The same, a folder: %1 the path.
#define IDS_CHOSEN_FOLDER 4103
// The same, a file named after no edition: %1 the path.
#define IDS_CHOSEN_NOT_PRO_TOOLS 4104
// The same, a path the program rule refuses: %1 the path, %2 why (a phrase of setup/).
#define IDS_CHOSEN_BREAKS_RULE 4105

// The state line beside the program: the program is there.
#define IDS_PROGRAM_THERE 4110
// The stored name is missing and Pro Tools LE stands beside it: %1 the stored file name.
#define IDS_PROGRAM_LE_BESIDE 4111
// The stored location has a type Kelvara cannot use; the program shown is there.
#define IDS_PROGRAM_WRONG_TYPE_SHOWN 4112
// The registry refused to read the stored location; the program shown is there.
#define IDS_PROGRAM_UNREADABLE_SHOWN 4113
// The program is not there; the list of the programs found follows.
#define IDS_PROGRAM_NOT_THERE_FOUND 4114
// The stored program breaks the program rule; the list of the programs found follows.
#define IDS_PROGRAM_NOT_USABLE_FOUND 4115
// The program is not there, and nothing is offered in its place.
#define IDS_PROGRAM_NOT_THERE 4116
// The stored program breaks the program rule, and nothing is offered in its place.
#define IDS_PROGRAM_NOT_USABLE 4117
// The stored location has a type Kelvara cannot use; the list of the programs found follows.
#define IDS_PROGRAM_WRONG_TYPE_FOUND 4118
// The registry refused to read the stored location; the list of the programs found follows.
#define IDS_PROGRAM_UNREADABLE_FOUND 4119
// The stored location has a type Kelvara cannot use, and nothing is offered in its place.
#define IDS_PROGRAM_WRONG_TYPE_ASK 4120
// The registry refused to read the stored location, and nothing is offered in its place.
#define IDS_PROGRAM_UNREADABLE_ASK 4121
// The edition line: %1 the edition's name, %2 the class of the window Kelvara waits for.
#define IDS_EDITION_LINE 4122
// The edition's name when the file name names none.
#define IDS_EDITION_UNNAMED 4123
// The edition line while the program is not there.
#define IDS_EDITION_CHOSEN_THEN 4124
// The edition line's place when a search found no Pro Tools on the machine.
#define IDS_NOTHING_FOUND 4125
// The registry refused to read a value of the program back before writing the program: %1 the
// value's name, %2 its key, %3 the system's message.
#define IDS_PROGRAM_NOT_READ 4135
// The registry refused the program's write, and the program stored before could not be put back:
// %1 the value's name, %2 its key, %3 the system's message.
#define IDS_PROGRAM_PUT_BACK_FAILED 4136
// The registry refused the program's write; the program stored before stays: %1 the value's name,
// %2 its key, %3 the system's message.
#define IDS_PROGRAM_NOT_STORED 4137

// --- the Start section

// What the delay means, beside its field: %1 the highest delay.
#define IDS_DELAY_MEANING 4199
// Beside the delay, while the stored one has a type Kelvara cannot use.
#define IDS_DELAY_WRONG_TYPE 4200
// Beside the delay, while the registry refuses to read it.
#define IDS_DELAY_UNREADABLE 4201
// A typed delay out of its range: %1 what was typed, %2 the highest delay.
#define IDS_DELAY_REFUSED 4202

// --- the Hand-over section: Maximize, Capture, the placements and the picture

// Maximize's own text while the stored value has a type Kelvara cannot use (the '&' marks its key).
#define IDS_MAXIMIZE_WRONG_TYPE 4300
// Maximize's own text while the registry refuses to read the stored value.
#define IDS_MAXIMIZE_UNREADABLE 4301
// Why Capture is greyed: Pro Tools is not running.
#define IDS_CAPTURE_START_PRO_TOOLS 4310
// Why Capture is greyed: the Pro Tools window is minimised.
#define IDS_CAPTURE_RESTORE 4311
// Why Capture is greyed: the Pro Tools window is hidden.
#define IDS_CAPTURE_WAITS_TO_SHOW 4312
// Capture pressed, and the Pro Tools window went before its placement was read.
#define IDS_CAPTURE_WINDOW_GONE 4313
// Capture pressed, and the monitors could not be read.
#define IDS_CAPTURE_NO_MONITORS 4314
// The placement line: %1 the placement file's path, %2 its state (a phrase of setup/).
#define IDS_PLACEMENT_FILE_STATE 4315
// After the placement line, for a placement made for other monitors: %1 the number of the
// monitor the next start uses, %2 where (IDS_RECTANGLE_AT).
#define IDS_PLACEMENT_MADE_ELSEWHERE 4316
// The same, for a placement off every work area: %1 the monitor's number, %2 where.
#define IDS_PLACEMENT_OFF_SCREENS 4317
// After the placement line, for a placement on no monitor of this machine.
#define IDS_PLACEMENT_ON_NO_MONITOR 4318
// Where the next start puts Pro Tools: %1 left, %2 top, %3 right, %4 bottom.
#define IDS_RECTANGLE_AT 4319
// The picture's words after its name, for a placement adapted to this desktop: %1 where Pro
// Tools goes (a phrase of the launch log's), %2 where (IDS_RECTANGLE_AT).
#define IDS_NEXT_START_WORDS 4320
// The same, for a placement captured on another desktop: %1 that desktop (a phrase of the launch
// log's), %2 where Pro Tools goes, %3 where.
#define IDS_CAPTURED_ELSEWHERE_WORDS 4321
// A placement removed: %1 which (IDS_REMOVED_PLACEMENT), %2 the step's report.
#define IDS_PLACEMENT_REMOVED 4322
// Which placement was removed: %1 its number in the list, %2 the placement (a phrase of setup/).
#define IDS_REMOVED_PLACEMENT 4323
// A row of the list of placements: %1 its number, %2 the desktop (a phrase of setup/).
#define IDS_PLACEMENT_ROW 4324
// The row of the placement captured on today's desktop: %1 its number, %2 the desktop.
#define IDS_PLACEMENT_ROW_TODAY 4325

// The picture's labels: the primary monitor, the Pro Tools window now, the stored placement
// (on a monitor, or off every one), and, for a placement made for another desktop, the one
// captured there and the one the next start applies here.
#define IDS_LABEL_PRIMARY 4400
#define IDS_LABEL_PRO_TOOLS_NOW 4401
#define IDS_LABEL_OFF_SCREEN 4402
#define IDS_LABEL_STORED 4403
#define IDS_LABEL_CAPTURED 4404
#define IDS_LABEL_NEXT_START 4405

// The picture's accessible name, first sentence: how many monitors, from none to nine.
#define IDS_MONITORS_0 4410
#define IDS_MONITORS_1 4411
#define IDS_MONITORS_2 4412
#define IDS_MONITORS_3 4413
#define IDS_MONITORS_4 4414
#define IDS_MONITORS_5 4415
#define IDS_MONITORS_6 4416
#define IDS_MONITORS_7 4417
#define IDS_MONITORS_8 4418
#define IDS_MONITORS_9 4419
// More than nine: %1 the number.
#define IDS_MONITORS_MANY 4420
// A rectangle in the picture's words: %1 left, %2 top, %3 right, %4 bottom.
#define IDS_RECT_FROM_TO 4421
// Where a rectangle lies: %1 the rectangle (IDS_RECT_FROM_TO), on the primary monitor.
#define IDS_WHERE_ON_PRIMARY 4422
// The same, on another monitor: %1 the rectangle, %2 the monitor's number.
#define IDS_WHERE_ON_MONITOR 4423
// The same, on no monitor: %1 the rectangle.
#define IDS_WHERE_ON_NO_MONITOR 4424
// The stored placement: %1 where it lies (IDS_WHERE_...).
#define IDS_STORED_AT 4425
// No placement file.
#define IDS_NO_PLACEMENT 4426
// A placement file that cannot be used.
#define IDS_PLACEMENT_UNUSABLE 4427
// Pro Tools is not running.
#define IDS_PRO_TOOLS_NOT_RUNNING 4428
// Pro Tools' window: %1 where it lies (IDS_WHERE_...).
#define IDS_PRO_TOOLS_AT 4429
// The same, where the stored placement puts it: %1 where it lies.
#define IDS_PRO_TOOLS_AT_STORED 4430
// Pro Tools minimised: %1 where its normal place lies.
#define IDS_PRO_TOOLS_MINIMISED 4431
// The same, its normal place where the stored placement puts it: %1 where it lies.
#define IDS_PRO_TOOLS_MINIMISED_STORED 4432
// The picture's accessible name: %1 the monitors (IDS_MONITORS_...), %2 the stored placement's
// sentence, %3 Pro Tools' sentence.
#define IDS_PICTURE_NAME 4433
// The picture's description, the primary monitor: %1 its rectangle, %2 its work area's.
#define IDS_PRIMARY_MONITOR_DESCRIBED 4434
// The same, another monitor: %1 its number, %2 its rectangle, %3 its work area's.
#define IDS_MONITOR_DESCRIBED 4435
// The picture's description when Windows reported no monitor.
#define IDS_NO_MONITOR_REPORTED 4436

// --- the start at sign-in

// The check box, which names the launcher: %1 its name ('&' marks the box's key).
#define IDS_START_WHEN_I_SIGN_IN 4500
// This user's Run value names a program that is not there: %1 the program.
#define IDS_USER_RUN_MISSING 4501
// This user's Run value holds no program: %1 the value's name (the launcher's).
#define IDS_USER_RUN_EMPTY 4502
// This user's Run value is no plain string: %1 the value's name.
#define IDS_USER_RUN_NOT_TEXT 4503
// This user's Run value names another program: %1 that program, %2 the launcher's name.
#define IDS_USER_RUN_OTHER 4504
// The machine's Run value names the same missing program as this user's.
#define IDS_MACHINE_RUN_SAME_MISSING 4505
// The machine's Run value names a program that is not there: %1 the program.
#define IDS_MACHINE_RUN_MISSING 4506
// The machine's Run value holds no program.
#define IDS_MACHINE_RUN_EMPTY 4507
// The machine's Run value is no plain string.
#define IDS_MACHINE_RUN_NOT_TEXT 4508
// The machine's Run value names another program: %1 that program, %2 the launcher's name.
#define IDS_MACHINE_RUN_OTHER 4509
// The machine's Run value starts this launcher: %1 the launcher's name.
#define IDS_MACHINE_RUN_LAUNCHER 4510
// The box ticked, and no launcher beside this program: %1 the launcher's path.
#define IDS_SIGN_IN_NO_LAUNCHER 4511
// The registry refused to write this user's Run value: %1 the value's name, %2 the Run key under
// HKEY_CURRENT_USER, %3 the system's message.
#define IDS_RUN_WRITE_REFUSED 4512
// The same, to remove it: %1 the value's name, %2 the Run key, %3 the system's message.
#define IDS_RUN_REMOVE_REFUSED 4513

// --- the last start, Export and Import

// The last start's line: %1 what the run did (a line of the launch log's summary).
#define IDS_LAST_START 4600
// No start recorded, and no launch log to name: %1 the launcher's name.
#define IDS_NO_START_RECORDED 4601
// No start recorded: %1 the launcher's name, %2 where each start is written.
#define IDS_NO_START_RECORDED_LOG 4602
// Export's and Import's file types, as IDS_BROWSE_FILTER.
#define IDS_REG_FILTER 4610
// The file name Export proposes: %1 the launcher's name, %2 the computer's, %3 today's date
// ("2027-01-03").
#define IDS_EXPORT_FILE_NAME 4611
// The same, when Windows names no computer: %1 the launcher's name, %2 today's date.
#define IDS_EXPORT_FILE_NAME_NO_COMPUTER 4612
// The title of Export's file dialog: %1 the launcher's name.
#define IDS_EXPORT_TITLE 4613
// The title of Import's file dialog: %1 the launcher's name.
#define IDS_IMPORT_TITLE 4614
// Exported: %1 what was written (a sentence of setup/).
#define IDS_EXPORTED 4615
// Not exported: %1 why (a phrase of setup/).
#define IDS_NOT_EXPORTED 4616
// Not imported: %1 why (a phrase of setup/).
#define IDS_NOT_IMPORTED 4617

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
