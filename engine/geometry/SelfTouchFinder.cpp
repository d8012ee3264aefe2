/*
 * Decides whether a closed ring meets itself at a point, running the cheap tests first. The
 * bounding box is taken, then coordinates outside the exact range answer yes at once, then a sort
 * looks for repeated points. Only a ring that passes these is put into a uniform grid over that
 * box, where each corner is compared with the edges filed under its own cell plus a short list of
 * long edges. The grid lives for one call, so nothing is shared between calls.
 */
#include "engine/geometry/SelfTouchFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Coordinates up to 2^25 keep every cross product below 2^53, so the sign tests in doubles are exact.
// Larger ones are not proven touch-free and are handed to the strictly-simple pass.
constexpr std::int64_t kExactRange = std::int64_t{1} << 25;
// An edge spanning more cells than this is checked against every corner instead of being gridded.
constexpr std::int64_t kMaxCellsPerEdge = 64;

// Sorts a copy, since the edges depend on the order of the ring itself. A closing point that
// repeats the first one counts as a repeat too.
bool hasRepeatedPoint(const IntPath& ring) {
    IntPath sorted = ring;
    const auto less = [](const IntPoint& a, const IntPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(sorted.begin(), sorted.end(), less);
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

// p lies on the segment a-b, strictly between its ends.
bool onEdgeInterior(const IntPoint& p, const IntPoint& a, const IntPoint& b) {
    if (p == a || p == b) return false;
    const double cross = double(b.x - a.x) * double(p.y - a.y) - double(b.y - a.y) * double(p.x - a.x);
    if (cross != 0.0) return false;
    // A zero cross product only puts p on the infinite line, so the box test bounds it: for a
    // (0,0) and b (4,2), p (2,1) passes, while (6,3) is also collinear but fails because 6 > 4.
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

class EdgeGrid {
  public:
    // Needs a non-empty ring with its exact bounding box, or cell indices would fall outside the
    // array. The ring is held by reference and must outlive the grid.
    EdgeGrid(const IntPath& ring, IntPoint lo, IntPoint hi) : ring_(ring), lo_(lo) {
        const std::int64_t extent = std::max<std::int64_t>({hi.x - lo.x, hi.y - lo.y, 1});
        // Gives roughly one cell per point: 100 points over a 1000 by 1000 box make side 100 and
        // 11 by 11 cells.
        side_ = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(std::ceil(double(extent) / std::sqrt(double(ring.size())))));
        columns_ = (hi.x - lo.x) / side_ + 1;
        const std::int64_t rows = (hi.y - lo.y) / side_ + 1;
        starts_.assign(static_cast<std::size_t>(columns_ * rows + 1), 0);
        // Two passes (count, then fill) keep the cells in one array.
        forEachEdgeCell(true, [&](std::size_t cell, std::size_t) { ++starts_[cell + 1]; });
        for (std::size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
        edges_.resize(starts_.back());
        // Write cursors are a copy, so starts_ keeps the cell boundaries that lookups read.
        std::vector<std::size_t> fill(starts_.begin(), starts_.end() - 1);
        forEachEdgeCell(false, [&](std::size_t cell, std::size_t edge) { edges_[fill[cell]++] = edge; });
    }

    bool cornerOnAnEdge() const {
        const std::size_t n = ring_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const IntPoint& p = ring_[i];
            const std::size_t cell = cellOf(p.x, p.y);
            // One cell is enough: an edge is filed under every cell its bounding box touches,
            // which includes the cell of any point on it.
            for (std::size_t k = starts_[cell]; k < starts_[cell + 1]; ++k)
                if (onEdge(p, edges_[k])) return true;
            for (std::size_t edge : longEdges_)
                if (onEdge(p, edge)) return true;
        }
        return false;
    }

  private:
    bool onEdge(const IntPoint& p, std::size_t edge) const {
        return onEdgeInterior(p, ring_[edge], ring_[(edge + 1) % ring_.size()]);
    }

    std::size_t cellOf(std::int64_t x, std::int64_t y) const {
        return static_cast<std::size_t>(((y - lo_.y) / side_) * columns_ + (x - lo_.x) / side_);
    }

    template <typename Visit>
    void forEachEdgeCell(bool collectLongEdges, Visit visit) {
        const std::size_t n = ring_.size();
        for (std::size_t e = 0; e < n; ++e) {
            const IntPoint& a = ring_[e];
            const IntPoint& b = ring_[(e + 1) % n];
            const std::int64_t c0 = (std::min(a.x, b.x) - lo_.x) / side_,
                               c1 = (std::max(a.x, b.x) - lo_.x) / side_;
            const std::int64_t r0 = (std::min(a.y, b.y) - lo_.y) / side_,
                               r1 = (std::max(a.y, b.y) - lo_.y) / side_;
            // Counts the cells of the edge's box, not those it crosses: 8 by 8 is still gridded, 9
            // by 8 is not.
            if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerEdge) {
                if (collectLongEdges) longEdges_.push_back(e);
                continue;
            }
            for (std::int64_t r = r0; r <= r1; ++r)
                for (std::int64_t c = c0; c <= c1; ++c) visit(static_cast<std::size_t>(r * columns_ + c), e);
        }
    }

    const IntPath& ring_;
    IntPoint lo_;
    std::int64_t side_ = 1;
    std::int64_t columns_ = 1;
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> edges_;
    std::vector<std::size_t> longEdges_;
};

}  // namespace

bool SelfTouchFinder::touchesItself(const IntPath& ring) {
    if (ring.size() < 3) return false;
    IntPoint lo = ring.front(), hi = ring.front();
    for (const IntPoint& p : ring) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    if (std::max({std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y)}) > kExactRange) return true;
    // Must be checked separately, because the edge test ignores points equal to an edge's ends.
    if (hasRepeatedPoint(ring)) return true;
    return EdgeGrid(ring, lo, hi).cornerOnAnEdge();
}

}  // namespace engine
