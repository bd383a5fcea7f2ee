#pragma once
// The random generator each engine owns: s = s * 214013 + 2531011 (modulo 2^32), each draw
// (s >> 16) & 0x7FFF, from 0 to 32767. Seeded once from the system's entropy by default; given a seed,
// the whole sequence, and so the run, is reproducible.

#include <cstdint>
#include <random>

namespace quorvan {

class EngineRandom {
  public:
    static constexpr int kMax = 32767;

    EngineRandom() : state_(std::random_device{}()) {}
    explicit EngineRandom(uint32_t seed) : state_(seed) {}

    void Seed(uint32_t seed) { state_ = seed; }
    uint32_t State() const { return state_; }

    // The next draw, 0 to kMax.
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

  private:
    uint32_t state_;
};

}  // namespace quorvan
