/*
 * Three class templates, for one, two and three dimensions, each keep inclusive int bounds beside
 * one flat std::vector. An element access goes through the private Offset, which checks the
 * indices with InBounds and turns them into a slot, the last index running fastest. A table built
 * without bounds holds nothing and refuses every index until ReDim gives it a range.
 */
#pragma once
// Bounded tables indexed exactly as the record describes them (InnerArray(c, t), c 1..63, t 1..81).
// An index outside the bounds raises run-time error 9 "Subscript out of range"; nothing is ever read
// or written outside the storage. ReDim re-creates a table with new bounds (old contents discarded).
#include <cstddef>
#include <vector>

#include "platform/basic/vb_error.h"

namespace kv {

template <typename T>
class Table {
  public:
    Table() = default;
    Table(int lo, int hi) { ReDim(lo, hi); }

    void ReDim(int lo, int hi) {
        // The smallest range accepted is a single element, hi == lo. The test stands before the
        // first assignment, so that a refused range leaves the old bounds and storage matching
        // each other.
        if (hi < lo) RaiseError(kErrSubscript);
        lo_ = lo;
        hi_ = hi;
        data_.assign(static_cast<size_t>(hi - lo + 1), T{});
    }
    // The size stays as it is, so filling a table that has no bounds yet does nothing.
    void Fill(const T& v) { data_.assign(data_.size(), v); }

    // T cannot be bool: std::vector<bool> hands out proxy objects, to which the T& returned here
    // does not bind.
    T& operator()(int i) { return data_[Offset(i)]; }
    const T& operator()(int i) const { return data_[Offset(i)]; }

    int Lo() const { return lo_; }
    int Hi() const { return hi_; }
    bool Empty() const { return data_.empty(); }
    bool InBounds(int i) const { return !data_.empty() && i >= lo_ && i <= hi_; }

  private:
    size_t Offset(int i) const {
        if (!InBounds(i)) RaiseError(kErrSubscript);
        return static_cast<size_t>(i - lo_);
    }
    // An empty range, so that a loop from Lo() to Hi() over a table without bounds runs zero
    // times.
    int lo_ = 0, hi_ = -1;
    std::vector<T> data_;
};

template <typename T>
class Table2 {
  public:
    Table2() = default;
    Table2(int lo1, int hi1, int lo2, int hi2) { ReDim(lo1, hi1, lo2, hi2); }

    void ReDim(int lo1, int hi1, int lo2, int hi2) {
        if (hi1 < lo1 || hi2 < lo2) RaiseError(kErrSubscript);
        lo1_ = lo1, hi1_ = hi1, lo2_ = lo2, hi2_ = hi2;
        data_.assign(static_cast<size_t>(hi1 - lo1 + 1) * static_cast<size_t>(hi2 - lo2 + 1), T{});
    }
    void Fill(const T& v) { data_.assign(data_.size(), v); }

    T& operator()(int i, int j) { return data_[Offset(i, j)]; }
    const T& operator()(int i, int j) const { return data_[Offset(i, j)]; }

    int Lo1() const { return lo1_; }
    int Hi1() const { return hi1_; }
    int Lo2() const { return lo2_; }
    int Hi2() const { return hi2_; }
    bool InBounds(int i, int j) const {
        return !data_.empty() && i >= lo1_ && i <= hi1_ && j >= lo2_ && j <= hi2_;
    }

  private:
    size_t Offset(int i, int j) const {
        if (!InBounds(i, j)) RaiseError(kErrSubscript);
        // Row by row: with bounds 1..63 and 1..81, (2, 3) lands in slot 1 x 81 + 2 = 83, and (63,
        // 81) in slot 5102, the last of 5103.
        return static_cast<size_t>(i - lo1_) * static_cast<size_t>(hi2_ - lo2_ + 1) +
               static_cast<size_t>(j - lo2_);
    }
    int lo1_ = 0, hi1_ = -1, lo2_ = 0, hi2_ = -1;
    std::vector<T> data_;
};

template <typename T>
class Table3 {
  public:
    Table3() = default;
    Table3(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) { ReDim(lo1, hi1, lo2, hi2, lo3, hi3); }

    void ReDim(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) {
        if (hi1 < lo1 || hi2 < lo2 || hi3 < lo3) RaiseError(kErrSubscript);
        lo1_ = lo1, hi1_ = hi1, lo2_ = lo2, hi2_ = hi2, lo3_ = lo3, hi3_ = hi3;
        data_.assign(Extent(lo1, hi1) * Extent(lo2, hi2) * Extent(lo3, hi3), T{});
    }
    void Fill(const T& v) { data_.assign(data_.size(), v); }

    T& operator()(int i, int j, int k) { return data_[Offset(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return data_[Offset(i, j, k)]; }

    bool InBounds(int i, int j, int k) const {
        return !data_.empty() && i >= lo1_ && i <= hi1_ && j >= lo2_ && j <= hi2_ && k >= lo3_ && k <= hi3_;
    }

  private:
    static size_t Extent(int lo, int hi) { return static_cast<size_t>(hi - lo + 1); }
    size_t Offset(int i, int j, int k) const {
        if (!InBounds(i, j, k)) RaiseError(kErrSubscript);
        // With bounds 1..2, 0..3 and 1..5, (2, 1, 4) lands in slot (1 x 4 + 1) x 5 + 3 = 28 of 40.
        return (static_cast<size_t>(i - lo1_) * Extent(lo2_, hi2_) + static_cast<size_t>(j - lo2_)) *
                   Extent(lo3_, hi3_) +
               static_cast<size_t>(k - lo3_);
    }
    int lo1_ = 0, hi1_ = -1, lo2_ = 0, hi2_ = -1, lo3_ = 0, hi3_ = -1;
    std::vector<T> data_;
};

}  // namespace kv
