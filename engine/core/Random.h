#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The run's seeded random generator: headless runs with the same seed give the same run.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed) : generator_(seed), seed_(seed) {}

    void reseed(std::uint64_t seed) {
        seed_ = seed;
        generator_.seed(seed);
    }
    std::uint64_t seed() const { return seed_; }

    // Uniform in [0, 1].
    float value() { return std::uniform_real_distribution<float>(0.f, 1.f)(generator_); }
    // Uniform float in [min, max].
    float range(float min, float max) {
        if (max < min) std::swap(min, max);
        return min + (max - min) * value();
    }
    // Uniform int in [min, max) like the engines game code is written against; min when empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator_);
    }
    std::uint64_t next() { return generator_(); }
    std::mt19937_64& generator() { return generator_; }

  private:
    std::mt19937_64 generator_;
    std::uint64_t seed_;
};

}  // namespace engine
