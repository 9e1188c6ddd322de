// KelvaraConfig's sentences: the numbers of its string table (config/config_texts.rc), 3000 to
// 3999, apart from the other programs' so that one table can hold every program's. Each names
// its inserts, %1 first.
#pragma once

// A word of the command line holds a character the ANSI code page cannot hold exactly: %1 the
// character ("U+03A9"), %2 the code page's number.
#define IDS_NOT_IN_CODE_PAGE 3000
// A word of the command line holds half of a UTF-16 pair alone: %1 the unit ("U+D800").
#define IDS_LONE_SURROGATE 3001
// A complaint on standard error: %1 the command's words ("set delay"), %2 what is wrong.
#define IDS_COMPLAINT 3002
// A complaint that belongs to no command: %1 what is wrong.
#define IDS_COMPLAINT_WITHOUT_COMMAND 3003
// The usage text of --help, lines ending in \n: %1 the longest delay, %2 the placement file's path.
#define IDS_USAGE 3004
// After a complaint about the command line: where the usage is.
#define IDS_SEE_HELP 3005
// One command's usage after a complaint about its operand: %1 that usage (IDS_USAGE_...).
#define IDS_COMMAND_USAGE 3006
// set delay's usage, ending in \n: %1 the longest delay.
#define IDS_USAGE_SET_DELAY 3007
// set maximize's usage, ending in \n.
#define IDS_USAGE_SET_MAXIMIZE 3008
// set autostart's usage, ending in \n.
#define IDS_USAGE_SET_AUTOSTART 3009
// find's usage, ending in \n.
#define IDS_USAGE_FIND 3010
// log's usage, ending in \n.
#define IDS_USAGE_LOG 3011
// placement remove's usage, ending in \n: %1 the placement file's path.
#define IDS_USAGE_PLACEMENT_REMOVE 3012
// What set delay takes, as a complaint names it: %1 the longest delay.
#define IDS_OPERAND_SECONDS 3013
// What set maximize and set autostart take.
#define IDS_OPERAND_ON_OFF 3014
// What set exe takes.
#define IDS_OPERAND_PROGRAM_PATH 3015
// What placement show, placement check, export and import take.
#define IDS_OPERAND_FILE 3016
// What placement remove takes.
#define IDS_OPERAND_PLACEMENT_NUMBER 3017
// %1 the option given twice.
#define IDS_OPTION_TWICE 3018
// %1 the option given last, without its value.
#define IDS_OPTION_NEEDS_VALUE 3019
// %1 the word that looks like an option.
#define IDS_UNKNOWN_OPTION 3020
// %1 the most words a command line may have.
#define IDS_TOO_MANY_WORDS 3021
// A command line of options only.
#define IDS_NO_COMMAND 3022
// %1 the command's words, %2 what it takes (IDS_OPERAND_...).
#define IDS_NEEDS_OPERAND 3023
// %1 a command that takes no operand, %2 the word too many.
#define IDS_NOTHING_MORE 3024
// %1 the command's words, %2 what it takes (IDS_OPERAND_...), %3 the word too many.
#define IDS_ONE_OPERAND_ONLY 3025
// A path split at its spaces: %1 the command's words, %2 the number of words.
#define IDS_ONE_PATH 3026
// The suggestion after IDS_ONE_PATH: %1 the command line with the path in quotes.
#define IDS_PATH_IN_QUOTES 3027
// The suggestion for a near miss: %1 the command line mended.
#define IDS_DID_YOU_MEAN 3028
// %1 the option, %2 the command it belongs to, %3 the command given.
#define IDS_OPTION_BELONGS 3029
// %1 the option (--app), %2 its value, %3 what is wrong with it.
#define IDS_OPTION_VALUE_FAULT 3030
// %1 the command's first word, %2 the second words it takes (IDS_CHOICE_...).
#define IDS_NEEDS_SECOND_WORD 3031
// %1 the command's first word, %2 the second words it takes, %3 the word given.
#define IDS_SECOND_WORD_NOT 3032
// %1 the first word given.
#define IDS_UNKNOWN_COMMAND 3033
// A list of choices, one more added: %1 the list so far, %2 the next.
#define IDS_CHOICE_NEXT 3034
// A list of choices, the last added: %1 the list so far, %2 the last.
#define IDS_CHOICE_LAST 3035
// %1 the value's name, %2 the policy's key, %3 the value the policy sets.
#define IDS_SET_BY_POLICY 3036
// A file of the record's size that is no placement: %1 the record's size, %2 why (IDS_SENSE_...).
#define IDS_NO_PLACEMENT_BYTES 3037
// A larger file whose first bytes are no placement: %1 the record's size, %2 why (IDS_SENSE_...).
#define IDS_NO_PLACEMENT_FIRST_BYTES 3038
// Why the bytes are no placement.
#define IDS_SENSE_NO_RECTANGLE 3039
// Why the bytes are no placement.
#define IDS_SENSE_POINT_OUT_OF_RANGE 3040
// Why the bytes are no placement: %1 the record's size.
#define IDS_SENSE_FOREIGN_FIELDS 3041
// For Kelvara's own file: %1 IDS_NO_PLACEMENT_BYTES or IDS_NO_PLACEMENT_FIRST_BYTES.
#define IDS_NO_PLACEMENT_STILL_APPLIED 3042
// show's first line: %1 the launcher's name, %2 its settings key.
#define IDS_SHOW_SETTINGS_OF 3043
// One value's line: %1 its name, %2 spaces that line the values up, %3 the value in words, %4 where
// it comes from (IDS_ORIGIN_...).
#define IDS_SHOW_VALUE 3044
// %1 the policy's words for where it is set.
#define IDS_ORIGIN_POLICY 3045
// A value of the user's own.
#define IDS_ORIGIN_STORED 3046
// A value not stored.
#define IDS_ORIGIN_DEFAULT 3047
// A value stored with the wrong type.
#define IDS_ORIGIN_UNUSABLE 3048
// A value the registry refused to read.
#define IDS_ORIGIN_UNREADABLE 3049
// %1 the delay stored (0).
#define IDS_DELAY_WAITS 3050
// %1 the delay stored, %2 the delay used (0).
#define IDS_DELAY_WAITS_USED_AS 3051
// %1 the delay stored, %2 the same, used.
#define IDS_DELAY_COUNTS 3052
// %1 the delay stored, %2 the delay used.
#define IDS_DELAY_COUNTS_USED_AS 3053
// %1 the value stored.
#define IDS_MAXIMIZE_VALUE_ON 3054
// %1 the value stored (0).
#define IDS_MAXIMIZE_VALUE_OFF 3055
// %1 the program in words (IDS_PROGRAM_...).
#define IDS_SHOW_PROGRAM 3056
// %1 the stored path, %2 why it is not usable.
#define IDS_PROGRAM_NOT_USABLE 3057
// %1 the Pro Tools LE started instead, %2 the stored path, %3 why it is not usable.
#define IDS_PROGRAM_NOT_USABLE_LE_BESIDE 3058
// %1 the stored path, %2 Pro Tools LE's file name.
#define IDS_PROGRAM_LE_MISSING 3059
// %1 the stored path, %2 Pro Tools LE's file name.
#define IDS_PROGRAM_MISSING 3060
// %1 the Pro Tools LE started instead, %2 the stored path.
#define IDS_PROGRAM_MISSING_LE_BESIDE 3061
// %1 the program's path.
#define IDS_PROGRAM_EXISTS 3062
// %1 the edition in words (IDS_EDITION_...).
#define IDS_SHOW_EDITION 3063
// %1 and %3 the editions' names, %2 and %4 their window classes.
#define IDS_EDITION_AT_PROMPT 3064
// %1 the program's file name.
#define IDS_EDITION_UNKNOWN 3065
// %1 the edition's name (or IDS_EDITION_UNKNOWN), %2 its window class.
#define IDS_EDITION_WATCHED 3066
// %1 the placement file's path, %2 what it holds.
#define IDS_SHOW_PLACEMENT 3067
// The same with Maximize off: %1 the placement file's path, %2 what it holds.
#define IDS_SHOW_PLACEMENT_UNUSED 3068
// %1 a file's size in bytes, %2 what its bytes are.
#define IDS_SIZE_THEN 3069
// %1 whether Pro Tools runs (IDS_PRO_TOOLS_...).
#define IDS_SHOW_PRO_TOOLS 3070
// %1 the window class found.
#define IDS_SHOW_PRO_TOOLS_RUNNING 3071
// No Pro Tools window.
#define IDS_PRO_TOOLS_NOT_RUNNING 3072
// %1 the sign-in start in words (IDS_AUTOSTART_...), with its notes on lines below.
#define IDS_SHOW_AUTOSTART 3073
// %1 the Run key, %2 the command it holds.
#define IDS_AUTOSTART_THIS_USER 3074
// %1 the Run key, %2 the command it holds.
#define IDS_AUTOSTART_EVERY_USER 3075
// %1 IDS_AUTOSTART_THIS_USER, %2 IDS_AUTOSTART_EVERY_USER.
#define IDS_AUTOSTART_ON_BOTH 3076
// %1 IDS_AUTOSTART_THIS_USER or IDS_AUTOSTART_EVERY_USER.
#define IDS_AUTOSTART_ON 3077
// No sign-in start, and this user's Run key unread.
#define IDS_AUTOSTART_OFF_UNREADABLE 3078
// No sign-in start.
#define IDS_AUTOSTART_OFF 3079
// In place of a Run value's command that is no string.
#define IDS_RUN_VALUE_NOT_TEXT 3080
// %1 the value's name, %2 the settings key, %3 the system's message.
#define IDS_CANNOT_STORE_VALUE 3081
// %1 the value's name, %2 the settings key, %3 the system's message.
#define IDS_PROGRAM_NOT_READ 3082
// %1 the value's name, %2 the settings key, %3 the system's message.
#define IDS_PROGRAM_PUT_BACK_FAILED 3083
// %1 the value's name, %2 the settings key, %3 the system's message.
#define IDS_PROGRAM_NOT_STORED 3084
// %1 the word given, %2 the longest delay.
#define IDS_NOT_A_DELAY 3085
// %1 the value's name.
#define IDS_DELAY_STORED_WAITS 3086
// %1 the value's name, %2 the seconds.
#define IDS_DELAY_STORED_COUNTS 3087
// %1 the word given.
#define IDS_NEITHER_ON_NOR_OFF 3088
// %1 the value's name, %2 the placement file's path.
#define IDS_MAXIMIZE_STORED_ON 3089
// %1 the value's name.
#define IDS_MAXIMIZE_STORED_OFF 3090
// %1 the path given, %2 why.
#define IDS_PATH_NOT_USABLE_BECAUSE 3091
// Why a path is not usable.
#define IDS_PATH_HOLDS_CONTROL 3092
// %1 the path given, which the system could not make a full path of.
#define IDS_PATH_NOT_USABLE 3093
// %1 the file name given.
#define IDS_STARTS_ONLY_PRO_TOOLS 3094
// %1 the path, %2 why.
#define IDS_CANNOT_BE_PROGRAM 3095
// %1 the path.
#define IDS_DOES_NOT_EXIST 3096
// %1 the path.
#define IDS_PROGRAM_IS_FOLDER 3097
// %1 the program's path, %2 the folder stored, %3 the file name stored.
#define IDS_PROGRAM_STORED 3098
// find with nothing found.
#define IDS_FIND_NONE 3099
// Above the list of programs found.
#define IDS_FIND_HEADING 3100
// One program found: %1 its number, %2 the program in words.
#define IDS_FIND_ENTRY 3101
// Below the list.
#define IDS_FIND_STORE_ONE 3102
// %1 the number given, %2 the numbers there are (IDS_FIND_RANGE...).
#define IDS_FIND_NOT_AN_ENTRY 3103
// Nothing was found.
#define IDS_FIND_RANGE_NONE 3104
// One was found.
#define IDS_FIND_RANGE_ONE 3105
// %1 the number found.
#define IDS_FIND_RANGE 3106
// %1 the Run key, %2 the value's name.
#define IDS_USER_RUN_VALUE 3107
// What a Run value held: %1 the program it named.
#define IDS_RUN_HELD_MISSING 3108
// What a Run value held.
#define IDS_RUN_HELD_NOTHING 3109
// What a Run value held.
#define IDS_RUN_HELD_NOT_TEXT 3110
// What a Run value held: %1 the program it started.
#define IDS_RUN_HELD_PROGRAM 3111
// %1 IDS_USER_RUN_VALUE.
#define IDS_USER_RUN_WHERE 3112
// %1 the command that removes it.
#define IDS_RUN_OFF_REMOVES 3113
// %1 where the value is, %2 the program it names, %3 how to remove it.
#define IDS_RUN_NOTE_MISSING 3114
// %1 where the value is, %2 how to remove it.
#define IDS_RUN_NOTE_NOTHING 3115
// %1 where the value is, %2 how to remove it.
#define IDS_RUN_NOTE_NOT_TEXT 3116
// %1 where the value is, %2 the program it starts, %3 the launcher beside KelvaraConfig.exe, %4 the
// command that points it there, %5 IDS_RUN_OFF_REMOVES.
#define IDS_USER_RUN_OTHER 3117
// %1 the Run key, %2 the value's name.
#define IDS_MACHINE_RUN_WHERE 3118
// The same in the registry's 32-bit view: %1 the Run key, %2 the value's name.
#define IDS_MACHINE_RUN_WHERE_32 3119
// %1 the reg delete command that removes it.
#define IDS_MACHINE_RUN_ADMIN 3120
// %1 where the value is, %2 the program it starts, %3 the launcher beside KelvaraConfig.exe.
#define IDS_MACHINE_RUN_OTHER 3121
// %1 the value, %2 the system's message.
#define IDS_CANNOT_REMOVE 3122
// %1 the value, %2 the system's message.
#define IDS_CANNOT_WRITE_VALUE 3123
// %1 the value, %2 what it held (IDS_RUN_HELD_...).
#define IDS_AUTOSTART_OFF_REMOVED 3124
// %1 the launcher's name.
#define IDS_AUTOSTART_OFF_DONE 3125
// %1 a note on the machine's sign-in start.
#define IDS_NOTE 3126
// %1 the launcher's name, %2 the Run key.
#define IDS_MACHINE_STILL_STARTS 3127
// %1 the launcher's path beside KelvaraConfig.exe.
#define IDS_LAUNCHER_NOT_BESIDE 3128
// %1 the launcher's path, %2 the value.
#define IDS_AUTOSTART_ON_DONE 3129
// %1 what the value held (IDS_RUN_HELD_...).
#define IDS_RUN_REPLACED 3130
// %1 the program's path, %2 the launcher's name.
#define IDS_CAPTURE_PROGRAM_SOURCE 3131
// %1 why the file cannot be written.
#define IDS_NOTHING_CHANGED_AFTER 3132
// %1 the file, %2 why.
#define IDS_CANNOT_WRITE_FILE 3133
// %1 the file, %2 why.
#define IDS_CANNOT_WRITE_FILE_DENIED 3134
// capture: %1 the machine's placement file, %2 why.
#define IDS_CANNOT_CREATE_AT_ROOT 3135
// placement remove: %1 the machine's placement file, %2 why.
#define IDS_CANNOT_CHANGE_AT_ROOT 3136
// %1 the window class looked for.
#define IDS_CAPTURE_NOT_RUNNING 3137
// %1 the window class looked for, %2 IDS_CAPTURE_PROGRAM_SOURCE.
#define IDS_CAPTURE_NOT_RUNNING_CLASS_OF 3138
// The window's placement could not be read.
#define IDS_CAPTURE_CANNOT_READ 3139
// The monitors could not be read.
#define IDS_CAPTURE_NO_MONITORS 3140
// %1 the window's normal rectangle.
#define IDS_CAPTURE_OUT_OF_SIGHT 3141
// %1 the window class, %2 the normal rectangle, %3 the show command, %4 the desktop.
#define IDS_CAPTURED 3142
// %1 the window class, %2 IDS_CAPTURE_PROGRAM_SOURCE, %3 the normal rectangle, %4 the show command,
// %5 the desktop.
#define IDS_CAPTURED_PROGRAM 3143
// %1 the file, %2 its size in bytes, %3 the placements it keeps.
#define IDS_WROTE_FILE 3144
// The account has no local application data folder.
#define IDS_LOG_NO_FOLDER 3145
// %1 the log's path, %2 the launcher's name.
#define IDS_LOG_MISSING 3146
// %1 the log's path, %2 the launcher's name.
#define IDS_LOG_FOLDER 3147
// %1 the log's path, %2 the system's message.
#define IDS_LOG_UNREADABLE 3148
// %1 the log's path, %2 which runs follow (IDS_LOG_...RUN...).
#define IDS_LOG_HEADING 3149
// Of a log read only at its end: %1 the log's path, %2 which runs follow, %3 its size, %4 the bytes
// read.
#define IDS_LOG_HEADING_END_READ 3150
// The log holds no run.
#define IDS_LOG_NO_RUN 3151
// Which runs follow.
#define IDS_LOG_ITS_ONE_RUN 3152
// %1 the number of runs.
#define IDS_LOG_ALL_RUNS 3153
// %1 the number of runs.
#define IDS_LOG_LAST_OF_RUNS 3154
// %1 the runs shown, %2 the number of runs.
#define IDS_LOG_LAST_N_OF_RUNS 3155
// Which runs follow, of a log read at its end.
#define IDS_LOG_LAST_RUN 3156
// %1 the runs shown.
#define IDS_LOG_LAST_N_RUNS 3157
// A run that reported no event.
#define IDS_LOG_NO_EVENTS 3158
// %1 the events (IDS_LOG_EVENT...), %2 the event source.
#define IDS_LOG_EVENTS 3159
// %1 the event's number, %2 its name.
#define IDS_LOG_EVENT 3160
// %1 the events so far, %2 the next.
#define IDS_LOG_EVENT_NEXT 3161
// In place of the name of an event this version does not know.
#define IDS_LOG_EVENT_UNKNOWN 3162
// %1 the word given.
#define IDS_LOG_NOT_RUNS 3163
// %1 the file.
#define IDS_NO_SUCH_FILE 3164
// %1 the path.
#define IDS_FILE_IS_FOLDER 3165
// %1 the file.
#define IDS_FILE_CANNOT_OPEN 3166
// %1 the file.
#define IDS_FILE_UNREADABLE 3167
// %1 the size (1).
#define IDS_SIZE_ONE_BYTE 3168
// %1 the size.
#define IDS_SIZE_BYTES 3169
// %1 the file, %2 its size (IDS_SIZE_...).
#define IDS_SHOW_FILE 3170
// %1 the record's size.
#define IDS_SHOW_TOO_SHORT 3171
// %1 why the bytes are no placement.
#define IDS_SHOW_VERDICT 3172
// %1 the show command.
#define IDS_SHOW_SHOW 3173
// %1 the normal rectangle, %2 its width, %3 its height.
#define IDS_SHOW_NORMAL 3174
// %1 the point.
#define IDS_SHOW_MINIMIZED 3175
// %1 the point.
#define IDS_SHOW_MAXIMIZED 3176
// %1 the flags.
#define IDS_SHOW_FLAGS 3177
// %1 the length field.
#define IDS_SHOW_LENGTH 3178
// %1 the length field, %2 the record's size.
#define IDS_SHOW_LENGTH_SET 3179
// The verdict on a whole record.
#define IDS_SHOW_APPLIES 3180
// %1 the record's size.
#define IDS_SHOW_APPLIES_FIRST 3181
// %1 how it is applied.
#define IDS_SHOW_APPLIES_AS 3182
// %1 how it is applied, %2 the record's size.
#define IDS_SHOW_APPLIES_FIRST_AS 3183
// %1 what follows the record (IDS_DESKTOPS_...).
#define IDS_SHOW_DESKTOPS 3184
// Nothing follows the record.
#define IDS_DESKTOPS_NONE 3185
// Bytes that are not Kelvara's follow the record.
#define IDS_DESKTOPS_FOREIGN 3186
// A later version's desktops follow the record.
#define IDS_DESKTOPS_NEWER 3187
// %1 the placements it keeps.
#define IDS_DESKTOPS_KEPT 3188
// %1 the placement's number, %2 the placement.
#define IDS_PLACEMENT_ENTRY 3189
// The one captured on this desktop: %1 its number, %2 the placement.
#define IDS_PLACEMENT_ENTRY_HERE 3190
// The monitors could not be read.
#define IDS_THIS_DESKTOP_UNKNOWN 3191
// %1 the desktop, %2 the placement's number.
#define IDS_THIS_DESKTOP_MATCH 3192
// %1 the desktop.
#define IDS_THIS_DESKTOP_NO_MATCH 3193
// %1 the file, %2 its size (IDS_SIZE_...), %3 the record's size.
#define IDS_CHECK_TOO_SHORT 3194
// %1 the file, %2 its size (IDS_SIZE_...), %3 why it is no placement.
#define IDS_CHECK_NO_PLACEMENT 3195
// %1 the file, %2 how it is applied.
#define IDS_CHECK_APPLIES 3196
// %1 the file.
#define IDS_CHECK_NO_MONITORS 3197
// %1 the file, %2 the placements it keeps, %3 this desktop.
#define IDS_CHECK_NO_MATCH 3198
// %1 the file, %2 the placement's number, %3 how many it keeps, %4 this desktop, %5 how it is
// applied.
#define IDS_CHECK_MATCH 3199
// %1 the word given.
#define IDS_NOT_A_PLACEMENT_NUMBER 3200
// %1 the file.
#define IDS_REMOVE_NO_SET 3201
// %1 the file, %2 the number given, %3 the placements it keeps.
#define IDS_REMOVE_NO_SUCH 3202
// %1 the file.
#define IDS_REMOVE_LAST 3203
// %1 the placement's number, %2 the placement.
#define IDS_REMOVED 3204
