// The only file that sees the triangulation library: it is slow to compile and its types stay here.
#include "engine/geometry/Triangulator.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct FaceInfo {
    int nesting = -1;  // -1: not reached yet
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_2<Kernel>;
using FaceBaseWithInfo = CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel, FaceBaseWithInfo>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Exact_predicates_tag lets crossing edges (which the input should never have, but untrusted geometry
// may) be split at a computed point instead of throwing.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;
using Point = Cdt::Point;

// Breadth-first flood from the infinite face; crossing a constrained edge adds one nesting level.
void markNesting(Cdt& cdt) {
    std::vector<Cdt::Face_handle> current{cdt.infinite_face()};
    std::vector<Cdt::Face_handle> next;
    cdt.infinite_face()->info().nesting = 0;
    for (int level = 0; !current.empty(); ++level) {
        std::vector<Cdt::Face_handle> frontier = std::move(current);
        current.clear();
        next.clear();
        // Spread within the level first, collecting faces across constraints for the next level.
        while (!frontier.empty()) {
            Cdt::Face_handle face = frontier.back();
            frontier.pop_back();
            for (int i = 0; i < 3; ++i) {
                Cdt::Face_handle neighbour = face->neighbor(i);
                if (neighbour->info().nesting != -1) continue;
                if (cdt.is_constrained(Cdt::Edge(face, i))) {
                    next.push_back(neighbour);
                } else {
                    neighbour->info().nesting = level;
                    frontier.push_back(neighbour);
                }
            }
        }
        for (Cdt::Face_handle face : next) {
            if (face->info().nesting == -1) {
                face->info().nesting = level + 1;
                current.push_back(face);
            }
        }
    }
}

}  // namespace

bool Triangulator::triangulate(std::span<const IntPath* const> rings, std::vector<Triangle>& out) {
    out.clear();

    // Canonical input: every distinct point once, in sorted order, and every edge once as a sorted
    // index pair. The triangulation's tie-breaking between co-circular points follows insertion
    // order, so this is what makes the result a function of the shape alone.
    std::vector<IntPoint> points;
    for (const IntPath* ring : rings) points.insert(points.end(), ring->begin(), ring->end());
    auto lexicographic = [](const IntPoint& a, const IntPoint& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    };
    std::sort(points.begin(), points.end(), lexicographic);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return true;

    auto indexOf = [&](const IntPoint& p) {
        return static_cast<std::size_t>(std::lower_bound(points.begin(), points.end(), p, lexicographic) -
                                        points.begin());
    };
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    for (const IntPath* ring : rings) {
        const std::size_t n = ring->size();
        if (n < 2) continue;
        std::size_t previous = indexOf((*ring)[n - 1]);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t current = indexOf((*ring)[i]);
            // Zero-length constraints must never reach the triangulation: they crash it.
            if (current != previous)
                edges.emplace_back(std::min(previous, current), std::max(previous, current));
            previous = current;
        }
    }
    std::sort(edges.begin(), edges.end());
    // An edge used by two rings bounds nothing under even-odd filling: keep it only if its count is odd.
    std::vector<std::pair<std::size_t, std::size_t>> constraints;
    constraints.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size();) {
        std::size_t j = i;
        while (j < edges.size() && edges[j] == edges[i]) ++j;
        if ((j - i) % 2 == 1) constraints.push_back(edges[i]);
        i = j;
    }

    try {
        std::vector<Point> cgalPoints;
        cgalPoints.reserve(points.size());
        for (const IntPoint& p : points) {
            cgalPoints.emplace_back(static_cast<double>(p.x), static_cast<double>(p.y));
        }
        Cdt cdt;
        // Bulk insertion sorts the points spatially and then adds the constraints by vertex handle,
        // several times faster than inserting constraint by constraint.
        cdt.insert_constraints(cgalPoints.begin(), cgalPoints.end(), constraints.begin(), constraints.end());
        if (cdt.dimension() < 2) return true;  // all points on one line: nothing to fill
        markNesting(cdt);

        out.reserve(static_cast<std::size_t>(cdt.number_of_faces()));
        for (Cdt::Finite_faces_iterator face = cdt.finite_faces_begin(); face != cdt.finite_faces_end();
             ++face) {
            if (face->info().nesting % 2 != 1) continue;
            const Point& a = face->vertex(0)->point();
            const Point& b = face->vertex(1)->point();
            const Point& c = face->vertex(2)->point();
            out.push_back({{a.x(), a.y()}, {b.x(), b.y()}, {c.x(), c.y()}});
        }
        return true;
    } catch (const std::exception& e) {
        Log::error(std::string("[Geometry] triangulation failed: ") + e.what());
    } catch (...) {
        Log::error("[Geometry] triangulation failed");
    }
    out.clear();
    return false;
}

}  // namespace engine
