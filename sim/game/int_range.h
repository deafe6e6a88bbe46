#pragma once

#include <chrono>

namespace brenvale::sim {

using Millis = std::chrono::milliseconds;

// A whole number drawn uniformly from min … max, both inclusive.
struct IntRange {
    int min = 0;
    int max = 0;
};

}  // namespace brenvale::sim
