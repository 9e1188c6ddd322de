// The summaries bench/run.sh turns into its table: medians and quartiles of series of figures.
#pragma once

#include <string>
#include <vector>

namespace bench {

// The value below which a fraction q of the sorted values lies (linear between neighbours);
// 0 for no values.
double Quantile(const std::vector<double>& sorted, double q);

// RESULT <series> <n> <median> <first quartile> <third quartile> <min> <max>
void PrintSeries(const std::string& name, std::vector<double> values);

// RESULT lines of the element-wise ratios a/b (where b > 0) and differences a-b of two series
// taken at the same rounds: ratio.<name> and diff.<name>.
void PrintComparison(const std::string& name, const std::vector<double>& a,
                     const std::vector<double>& b);

} // namespace bench
