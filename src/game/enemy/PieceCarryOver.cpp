/*
 * Compares the pieces before and after a cut so that finished work can be reused. Rings are
 * matched by hash and then by exact comparison; a match passes on the id and, where the holes
 * agree too, the triangles with their triangulator. The triangulators left over are then shared
 * out by counting common vertices. The `taken` flags link the two stages: a triangulator changes
 * when it is used, so the second stage must not hand out one that is already claimed.
 */
#include "game/enemy/PieceCarryOver.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Game {
namespace {

struct PointHash {
    std::size_t operator()(const engine::IntPoint& p) const {
        return std::hash<std::int64_t>()(p.x) * 1000003u ^ std::hash<std::int64_t>()(p.y);
    }
};

// The clipper may start an unchanged ring at another vertex, so rings are compared from their
// smallest vertex on.
std::size_t StartOf(const engine::IntPath& ring) {
    auto less = [](const engine::IntPoint& a, const engine::IntPoint& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    };
    // For the ring (5,5), (0,3), (0,1) this gives 2. An empty ring gives 0, since the search then
    // returns its beginning.
    return static_cast<std::size_t>(std::min_element(ring.begin(), ring.end(), less) - ring.begin());
}

// The hash depends on vertex order, so both rings have to be read from their smallest vertex: the
// same ring read from another start would normally hash differently and not even be compared.
std::uint64_t RingHash(const engine::IntPath& ring, std::size_t start) {
    std::uint64_t hash = 1469598103934665603ull ^ ring.size();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const engine::IntPoint& p = ring[(start + i) % ring.size()];
        hash = (hash ^ static_cast<std::uint64_t>(p.x)) * 1099511628211ull;
        hash = (hash ^ static_cast<std::uint64_t>(p.y)) * 1099511628211ull;
    }
    return hash;
}

bool SameRing(const engine::IntPath& a, std::size_t startA, const engine::IntPath& b, std::size_t startB) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[(startA + i) % a.size()] != b[(startB + i) % b.size()]) return false;
    }
    return true;
}

// For every fresh piece, the index of the previous piece with exactly the same ring, or -1.
std::vector<int> MatchRings(const PieceMap& previous, const PieceMap& fresh) {
    // A multimap, because different rings may share a hash; SameRing settles each candidate.
    std::unordered_multimap<std::uint64_t, std::size_t> byHash;
    std::vector<std::size_t> previousStart(previous.size());
    for (std::size_t i = 0; i < previous.size(); ++i) {
        previousStart[i] = StartOf(previous[i].contour);
        byHash.emplace(RingHash(previous[i].contour, previousStart[i]), i);
    }
    std::vector<int> match(fresh.size(), -1);
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const std::size_t start = StartOf(fresh[i].contour);
        auto [begin, end] = byHash.equal_range(RingHash(fresh[i].contour, start));
        for (auto it = begin; it != end; ++it) {
            const BodyPiece& old = previous[it->second];
            if (old.isHole == fresh[i].isHole &&
                SameRing(old.contour, previousStart[it->second], fresh[i].contour, start)) {
                match[i] = static_cast<int>(it->second);
                break;
            }
        }
    }
    return match;
}

// Each changed outline takes over the triangulator of the old outline it shares most vertices with
// (holes included), so that only what changed near the cut is triangulated again.
void HandOnTriangulators(const PieceMap& previous, PieceMap& fresh, std::vector<char>& taken) {
    std::unordered_map<engine::IntPoint, std::size_t, PointHash> ownerOf;
    for (std::size_t i = 0; i < previous.size(); ++i) {
        const BodyPiece& old = previous[i];
        if (!old.triangulator || taken[i]) continue;
        // emplace keeps the first entry, so a vertex shared by two old pieces counts for the one
        // with the lower index.
        for (const engine::IntPoint& p : old.contour) ownerOf.emplace(p, i);
        for (int hole : old.holes) {
            for (const engine::IntPoint& p : previous[static_cast<std::size_t>(hole)].contour)
                ownerOf.emplace(p, i);
        }
    }
    if (ownerOf.empty()) return;
    for (BodyPiece& piece : fresh) {
        if (piece.isHole || piece.triangles) continue;
        std::unordered_map<std::size_t, std::size_t> votes;
        auto vote = [&](const engine::IntPath& ring) {
            for (const engine::IntPoint& p : ring) {
                auto owner = ownerOf.find(p);
                // Checked again here because an earlier piece in this loop may have claimed the
                // owner. If a cut splits an outline in two, the half that comes first in the map
                // gets the triangulator, even if the other shares more vertices; a piece left
                // without votes gets a new one in MeshBuilder.
                if (owner != ownerOf.end() && !taken[owner->second]) ++votes[owner->second];
            }
        };
        vote(piece.contour);
        for (int hole : piece.holes) vote(fresh[static_cast<std::size_t>(hole)].contour);
        std::size_t best = 0, bestVotes = 0;
        for (const auto& [index, count] : votes) {
            // The iteration order of an unordered map is unspecified, so ties go to the lower
            // index to keep the choice repeatable: with 8 votes each for pieces 3 and 1, piece 1
            // wins.
            if (count > bestVotes || (count == bestVotes && index < best)) {
                best = index;
                bestVotes = count;
            }
        }
        if (bestVotes == 0) continue;
        taken[best] = 1;
        piece.triangulator = previous[best].triangulator;
    }
}

}  // namespace

// Ids follow unchanged rings; triangles follow outlines whose holes are all unchanged too (the
// triangulation depends on nothing else).
void PieceCarryOver::Apply(const PieceMap& previous, PieceMap& fresh) {
    const std::vector<int> match = MatchRings(previous, fresh);
    std::vector<char> taken(previous.size(), 0);
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (match[i] < 0) continue;
        BodyPiece& piece = fresh[i];
        const BodyPiece& old = previous[static_cast<std::size_t>(match[i])];
        piece.id = old.id;
        // The counts must agree because the check below looks only at the fresh holes: if the old
        // outline had three and one is gone, the other two would still match, and triangles that
        // leave the third open would be kept.
        if (piece.isHole || !old.triangles || old.holes.size() != piece.holes.size()) continue;
        const bool sameHoles = std::all_of(piece.holes.begin(), piece.holes.end(), [&](int hole) {
            const int oldHole = match[static_cast<std::size_t>(hole)];
            return oldHole >= 0 && previous[static_cast<std::size_t>(oldHole)].parent == match[i];
        });
        if (sameHoles) {
            piece.triangles = old.triangles;
            piece.triangulator = old.triangulator;
            taken[static_cast<std::size_t>(match[i])] = 1;
        }
    }
    HandOnTriangulators(previous, fresh, taken);
}

}  // namespace Game
