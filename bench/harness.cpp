// Usage: benchmarks <table.tsv> <regex of case names>

#include "bench/harness.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace bench {
namespace {

struct Case {
  std::string name;
  double bound;
};

std::vector<Case>& cases() {
  static std::vector<Case> all;
  return all;
}

/// Keeps each side's best time, because whatever else the machine does can only add to it.
class BestTimes : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      if (run.error_occurred) {
        std::fprintf(stderr, "%s: %s\n", run.run_name.function_name.c_str(), run.error_message.c_str());
        failed = true;
        continue;
      }
      const double time = run.real_accumulated_time / static_cast<double>(run.iterations);
      double& best = seconds.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  std::map<std::string, double> seconds;
  bool failed = false;
};

/// Left to itself, glibc gives large amounts of freed memory back to the system and keeps small ones. Only the larger
/// side of a case would then pay for page faults, on every iteration. This makes it keep the memory for both sides,
/// also for a reference that runs in a child process.
void keepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kLargestHeapBlock = 32 << 20;
  constexpr int kMostIdleBytes = 1 << 30;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kMostIdleBytes);
  setenv("MALLOC_MMAP_THRESHOLD_", std::to_string(kLargestHeapBlock).c_str(), 1);
  setenv("MALLOC_TRIM_THRESHOLD_", std::to_string(kMostIdleBytes).c_str(), 1);
#endif
}

void report(const std::map<std::string, double>& seconds, std::ostream& table) {
  std::printf("%-20s %14s %14s %7s %7s\n", "case", "ours (µs)", "against (µs)", "ratio", "bound");
  for (const auto& [name, bound] : cases()) {
    const auto ours = seconds.find(name + "/ours");
    const auto reference = seconds.find(name + "/reference");
    if (ours == seconds.end() || reference == seconds.end()) continue;
    const double ratio = ours->second / reference->second;
    std::printf("%-20s %13.3f %13.3f %7.2f %7.2f%s\n", name.c_str(), ours->second * 1e6, reference->second * 1e6, ratio,
                bound, ratio > bound ? "  missed" : "");
    table << name << '\t' << ratio << '\t' << bound << '\n';
  }
}

}  // namespace

Comparison::Comparison(const std::string& name, double bound, const Side& ours, const Side& reference,
                       Clock referenceClock) {
  cases().push_back({name, bound});
  benchmark::RegisterBenchmark((name + "/ours").c_str(), ours)->UseRealTime();
  auto* const other = benchmark::RegisterBenchmark((name + "/reference").c_str(), reference);
  referenceClock == Clock::Manual ? other->UseManualTime() : other->UseRealTime();
}

Growth::Growth(const std::string& name, double bound, std::size_t size, void (*side)(benchmark::State&, std::size_t)) {
  const auto at = [side](std::size_t n) { return [side, n](benchmark::State& state) { side(state, n); }; };
  const Comparison registration(name, bound, at(4 * size), at(size));
}

}  // namespace bench

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <table.tsv> <regex of case names>\n", argv[0]);
    return 2;
  }
  // Interleaved repetitions let both sides of a case meet the same changes of load and clock speed.
  std::string flags[] = {argv[0], "--benchmark_repetitions=7", "--benchmark_min_time=0.1",
                         "--benchmark_enable_random_interleaving=true"};
  std::vector<char*> arguments;
  for (std::string& flag : flags) arguments.push_back(flag.data());
  int argumentCount = static_cast<int>(arguments.size());
  benchmark::Initialize(&argumentCount, arguments.data());

  bench::keepFreedMemory();
  bench::BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times, argv[2]);
  std::ofstream table(argv[1]);
  bench::report(times.seconds, table);
  return times.failed || !table.flush() ? 1 : 0;
}
