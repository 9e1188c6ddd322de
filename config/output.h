// What KelvaraConfig tells its user: results on standard output, complaints on standard error.
// Every sentence comes from the string table (config/config_texts.rc).
#pragma once

#include <initializer_list>

#include "platform/cstring.h"
#include "platform/types.h"

namespace config {

// The string table's entry with its inserts, %1 first ("%%" gives "%").
CString Text(UINT id, std::initializer_list<const char*> inserts = {});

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
void ShowCommandUsage(const CString& usage);

} // namespace config
