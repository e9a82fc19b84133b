/*
 * Reduces a run of samples to one figure that is itself one of the samples, or to 0 for an empty
 * run.
 */
#pragma once

#include <algorithm>
#include <vector>

// Order statistics of a run of samples.
namespace bench {

inline double Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Adding 0.5 rounds to the nearest rank: four samples at q 0.5 give index 2, the upper middle
    // one.
    const auto at = static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(at, samples.size() - 1)];
}

inline double Median(const std::vector<double>& samples) {
    return Quantile(samples, 0.5);
}

inline double Max(const std::vector<double>& samples) {
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

}  // namespace bench
