#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// One side of a case: its set-up, then a `for (auto _ : state)` loop around the work.
using Side = std::function<void(benchmark::State&)>;

/// How a reference is timed. One that runs in another process reports through `State::SetIterationTime`.
enum class Clock { Wall, Manual };

/// A static object of this class registers a case whose ratio is our time over the reference's.
struct Comparison {
  Comparison(const std::string& name, double bound, const Side& ours, const Side& reference,
             Clock referenceClock = Clock::Wall);
};

/// A static object of this class registers a case whose ratio is the time at four times `size` over that at `size`.
struct Growth {
  Growth(const std::string& name, double bound, std::size_t size, void (*side)(benchmark::State&, std::size_t));
};

}  // namespace bench
