// What KelvaraConfig tells its user: results on standard output, complaints on standard error.
#pragma once

#include "platform/cstring.h"

namespace config {

// One line (or several, separated by "\n") on standard output.
void Say(const CString& text);
// "KelvaraConfig: <command>: <message>" on standard error, one line.
void Complain(const char* command, const CString& message);
// The usage text, on standard output.
void ShowUsage();
// After a complaint about the command line, on standard error: the suggestion when there is one,
// then where the usage is, in place of the whole of it.
void PointToHelp(const CString& suggestion);
// One command's usage on standard error, after a complaint about its operand.
void ShowCommandUsage(const char* usage);

} // namespace config
