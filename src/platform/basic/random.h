#pragma once
// The program's one pseudo-random source. Start-up seeds it once from the clock; tests seed it with a
// number so that random run orders and dummy readings repeat.
#include <cstdint>

namespace kv {

float Rnd();                    // next number in [0, 1)
void Randomize(uint32_t seed);  // restart the sequence from a seed
void RandomizeFromClock();      // seed from the current time

}  // namespace kv
