#include "bench/statistics.h"

#include <algorithm>
#include <cstdio>

namespace bench {

double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty())
        return 0;
    double at = q * static_cast<double>(sorted.size() - 1);
    size_t lo = static_cast<size_t>(at);
    size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}

void PrintSeries(const std::string& name, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("RESULT %s %zu %.4f %.4f %.4f %.4f %.4f\n", name.c_str(), v.size(),
                Quantile(v, 0.5), Quantile(v, 0.25), Quantile(v, 0.75), v.empty() ? 0.0 : v.front(),
                v.empty() ? 0.0 : v.back());
}

void PrintComparison(const std::string& name, const std::vector<double>& a,
                     const std::vector<double>& b) {
    std::vector<double> ratio, diff;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (b[i] > 0)
            ratio.push_back(a[i] / b[i]);
        diff.push_back(a[i] - b[i]);
    }
    PrintSeries("ratio." + name, ratio);
    PrintSeries("diff." + name, diff);
}

} // namespace bench
