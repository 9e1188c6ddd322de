// The one line that tells what a run of the launcher did, in words: what `KelvaraConfig log`
// opens each run with and what Kelvara Settings shows as the last start. Its words are the
// entries of setup/run_summary_texts.rc, which both programs take in.
#pragma once

#include "launch_log/run_summary.h"

namespace setup {

// "<date> <time to the second>: <what happened>".
CString RunSummaryText(const RunSummary& run);

} // namespace setup
