#pragma once
// A grid's busy flag (FactorGridBusy, GridUpdating and the like: -1 while code moves the grid's current cell,
// so that the grid's cell-change handler returns at once) set for the guard's lifetime and put back to what it
// was afterwards, also when a failure unwinds the routine that moves the cells.
#include <cstdint>

namespace kv {

class BusyGuard {
  public:
    explicit BusyGuard(int16_t& flag) : flag_(flag), was_(flag) { flag_ = -1; }
    ~BusyGuard() { flag_ = was_; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

  private:
    int16_t& flag_;
    int16_t was_;
};

}  // namespace kv
