// The only file that sees the triangulation library: it is slow to compile and its types stay here.
#include "engine/geometry/Triangulator.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <algorithm>
#include <exception>
#include <numeric>
#include <string>
#include <unordered_map>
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
using VertexHandle = Cdt::Vertex_handle;

bool Less(const IntPoint& a, const IntPoint& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

using Edge = std::pair<IntPoint, IntPoint>;  // first < second

bool EdgeLess(const Edge& a, const Edge& b) {
    if (a.first != b.first) return Less(a.first, b.first);
    return Less(a.second, b.second);
}

struct PointHash {
    std::size_t operator()(const IntPoint& p) const {
        return std::hash<std::int64_t>()(p.x) * 1000003u ^ std::hash<std::int64_t>()(p.y);
    }
};

Point ToCgal(const IntPoint& p) {
    return Point(static_cast<double>(p.x), static_cast<double>(p.y));
}

// The rings as sorted distinct points and sorted distinct edges. An edge used by two rings bounds
// nothing under even-odd filling, so only edges used an odd number of times are kept.
void Collect(std::span<const IntPath* const> rings, std::vector<IntPoint>& points, std::vector<Edge>& edges) {
    points.clear();
    edges.clear();
    std::vector<Edge> all;
    for (const IntPath* ring : rings) {
        points.insert(points.end(), ring->begin(), ring->end());
        for (std::size_t i = 0, n = ring->size(); i < n; ++i) {
            const IntPoint& a = (*ring)[i];
            const IntPoint& b = (*ring)[(i + 1) % n];
            // Zero-length constraints must never reach the triangulation: they crash it.
            if (a == b) continue;
            all.push_back(Less(a, b) ? Edge(a, b) : Edge(b, a));
        }
    }
    std::sort(points.begin(), points.end(), Less);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::sort(all.begin(), all.end(), EdgeLess);
    for (std::size_t i = 0; i < all.size();) {
        std::size_t j = i;
        while (j < all.size() && all[j] == all[i]) ++j;
        if ((j - i) % 2 == 1) edges.push_back(all[i]);
        i = j;
    }
}

template <typename T, typename Compare>
std::vector<T> Difference(const std::vector<T>& a, const std::vector<T>& b, Compare less) {
    std::vector<T> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out), less);
    return out;
}

}  // namespace

struct Triangulator::State {
    Cdt cdt;
    std::unordered_map<IntPoint, VertexHandle, PointHash> vertexOf;
    std::vector<IntPoint> points;  // what the triangulation holds, as Collect gives it
    std::vector<Edge> edges;
    bool valid = false;  // false: the next update rebuilds

    void Rebuild() {
        cdt.clear();
        vertexOf.clear();
        std::vector<Point> cgalPoints;
        cgalPoints.reserve(points.size());
        for (const IntPoint& p : points) cgalPoints.push_back(ToCgal(p));
        // Points in bulk, spatially sorted, then the constraints by vertex handle: several times
        // faster than adding the rings edge by edge.
        std::vector<std::size_t> order(points.size());
        std::iota(order.begin(), order.end(), 0);
        using SortTraits =
            CGAL::Spatial_sort_traits_adapter_2<Kernel, CGAL::Pointer_property_map<Point>::type>;
        CGAL::spatial_sort(order.begin(), order.end(), SortTraits(CGAL::make_property_map(cgalPoints)));
        Cdt::Face_handle hint;
        for (std::size_t i : order) {
            VertexHandle v = cdt.insert(cgalPoints[i], hint);
            vertexOf.emplace(points[i], v);
            hint = v->face();
        }
        for (const Edge& e : edges) InsertConstraint(e);
        valid = cdt.number_of_vertices() == points.size();
    }

    void InsertConstraint(const Edge& e) {
        VertexHandle a = vertexOf.at(e.first);
        VertexHandle b = vertexOf.at(e.second);
        if (a != b) cdt.insert_constraint(a, b);
    }

    // Moves the triangulation from the current rings to `newPoints` and `newEdges` in place. Returns
    // false if that is not possible (a constraint was split by a crossing); the caller rebuilds.
    bool Patch(const std::vector<IntPoint>& newPoints, const std::vector<Edge>& newEdges) {
        const auto removedEdges = Difference(edges, newEdges, EdgeLess);
        const auto addedEdges = Difference(newEdges, edges, EdgeLess);
        // Past a point, patching costs more than building afresh.
        if (2 * (removedEdges.size() + addedEdges.size()) > newEdges.size()) return false;
        for (const Edge& e : removedEdges) {
            Cdt::Face_handle face;
            int index = 0;
            if (!cdt.is_edge(vertexOf.at(e.first), vertexOf.at(e.second), face, index)) return false;
            if (!face->is_constrained(index)) return false;
            cdt.remove_constrained_edge(face, index);
        }
        for (const IntPoint& p : Difference(points, newPoints, Less)) {
            VertexHandle v = vertexOf.at(p);
            if (cdt.are_there_incident_constraints(v)) return false;
            cdt.remove(v);
            vertexOf.erase(p);
        }
        Cdt::Face_handle hint;
        for (const IntPoint& p : Difference(newPoints, points, Less)) {
            VertexHandle v = cdt.insert(ToCgal(p), hint);
            vertexOf.emplace(p, v);
            hint = v->face();
        }
        for (const Edge& e : addedEdges) InsertConstraint(e);
        return cdt.number_of_vertices() == newPoints.size();
    }

    // Breadth-first flood from the infinite face; crossing a constrained edge adds one nesting level.
    void MarkNesting() {
        for (auto face = cdt.all_faces_begin(); face != cdt.all_faces_end(); ++face)
            face->info().nesting = -1;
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
                    if (face->is_constrained(i)) {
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

    void Emit(std::vector<Triangle>& out) const {
        out.reserve(static_cast<std::size_t>(cdt.number_of_faces()));
        for (auto face = cdt.finite_faces_begin(); face != cdt.finite_faces_end(); ++face) {
            if (face->info().nesting % 2 != 1) continue;
            const Point& a = face->vertex(0)->point();
            const Point& b = face->vertex(1)->point();
            const Point& c = face->vertex(2)->point();
            out.push_back({{a.x(), a.y()}, {b.x(), b.y()}, {c.x(), c.y()}});
        }
    }
};

Triangulator::Triangulator() : state_(std::make_unique<State>()) {}
Triangulator::~Triangulator() = default;
Triangulator::Triangulator(Triangulator&&) noexcept = default;
Triangulator& Triangulator::operator=(Triangulator&&) noexcept = default;

bool Triangulator::update(std::span<const IntPath* const> rings, std::vector<Triangle>& out) {
    out.clear();
    if (!state_) state_ = std::make_unique<State>();
    State& s = *state_;
    std::vector<IntPoint> points;
    std::vector<Edge> edges;
    Collect(rings, points, edges);
    try {
        const bool patched = s.valid && s.Patch(points, edges);
        s.points = std::move(points);
        s.edges = std::move(edges);
        if (patched) {
            s.valid = true;
        } else {
            s.Rebuild();
        }
        if (s.cdt.dimension() < 2) return true;  // all points on one line: nothing to fill
        s.MarkNesting();
        s.Emit(out);
        return true;
    } catch (const std::exception& e) {
        Log::error(std::string("[Geometry] triangulation failed: ") + e.what());
    } catch (...) {
        Log::error("[Geometry] triangulation failed");
    }
    out.clear();
    s.valid = false;
    return false;
}

bool Triangulator::triangulate(std::span<const IntPath* const> rings, std::vector<Triangle>& out) {
    Triangulator triangulator;
    return triangulator.update(rings, out);
}

}  // namespace engine
