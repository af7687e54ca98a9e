#include "platform/basic/random.h"

#include <chrono>
#include <random>

namespace kv {

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(5489u);
    return gen;
}
}  // namespace

float Rnd() {
    // 24 random bits make every value exact in single precision and keep it below 1.
    return static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f);
}

void Randomize(uint32_t seed) { Generator().seed(seed); }

void RandomizeFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    Randomize(static_cast<uint32_t>(ns ^ (ns >> 32)));
}

}  // namespace kv
