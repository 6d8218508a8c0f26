#pragma once
// Times two pieces of work side by side in each iteration and reports the ratio of their total
// times: slow phases of a shared machine then weigh on both alike. What `ours` returns is
// released after the timed span (freeing what was made is not part of the work measured).
#include <benchmark/benchmark.h>

#include <chrono>

namespace brv::bench {

template <class Ours, class Reference>
void MeasureRatio(benchmark::State& state, Ours ours, Reference reference) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> oursTotal{}, referenceTotal{};
    for (auto _ : state) {
        const auto start = Clock::now();
        auto made = ours();
        const auto middle = Clock::now();
        reference();
        referenceTotal += Clock::now() - middle;
        oursTotal += middle - start;
        benchmark::DoNotOptimize(made);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1000 * oursTotal.count() / n;
    state.counters["reference_ms"] = 1000 * referenceTotal.count() / n;
    state.counters["ratio"] = oursTotal.count() / referenceTotal.count();
}

}  // namespace brv::bench
