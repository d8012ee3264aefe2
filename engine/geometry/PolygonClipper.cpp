#include "engine/geometry/PolygonClipper.h"

#include <algorithm>
#include <exception>
#include <polyclipping/clipper.hpp>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/geometry/SelfTouchFinder.h"

namespace engine {
namespace {

ClipperLib::Path toClipper(const IntPath& path) {
    ClipperLib::Path out;
    out.reserve(path.size());
    for (const IntPoint& p : path) out.emplace_back(p.x, p.y);
    return out;
}

IntPath fromClipper(const ClipperLib::Path& path) {
    IntPath out;
    out.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) out.emplace_back(p.X, p.Y);
    return out;
}

}  // namespace

std::optional<IntPolyTree> PolygonClipper::difference(std::span<const IntPath* const> subjects,
                                                      const IntPath& clip) {
    // The strictly-simple pass is quadratic in the outline (hundreds of milliseconds on a body of a few
    // thousand points), and almost every cut leaves no ring touching itself: clip plainly, and repeat
    // with the pass only when the plain result needs it.
    std::optional<IntPolyTree> plain = clipOnce(subjects, clip, false);
    if (!plain) return std::nullopt;
    const bool touches = std::any_of(plain->nodes.begin(), plain->nodes.end(), [](const IntPolyNode& node) {
        return SelfTouchFinder::touchesItself(node.contour);
    });
    return touches ? clipOnce(subjects, clip, true) : std::move(plain);
}

std::optional<IntPolyTree> PolygonClipper::clipOnce(std::span<const IntPath* const> subjects,
                                                    const IntPath& clip, bool strictlySimple) {
    try {
        ClipperLib::Clipper clipper(strictlySimple ? ClipperLib::ioStrictlySimple : 0);
        for (const IntPath* subject : subjects) {
            // AddPath returning false only means the ring was degenerate and contributes nothing.
            clipper.AddPath(toClipper(*subject), ClipperLib::ptSubject, true);
        }
        clipper.AddPath(toClipper(clip), ClipperLib::ptClip, true);

        ClipperLib::PolyTree tree;
        if (!clipper.Execute(ClipperLib::ctDifference, tree, ClipperLib::pftEvenOdd,
                             ClipperLib::pftEvenOdd)) {
            Log::error("[Geometry] polygon difference failed");
            return std::nullopt;
        }

        IntPolyTree result;
        result.nodes.reserve(static_cast<std::size_t>(tree.Total()));
        std::unordered_map<const ClipperLib::PolyNode*, int> indexOf;
        for (const ClipperLib::PolyNode* node = tree.GetFirst(); node != nullptr; node = node->GetNext()) {
            IntPolyNode out;
            out.contour = fromClipper(node->Contour);
            out.isHole = node->IsHole();
            // The strictly-simple pass can leave a ring it split off wound the wrong way round for
            // its place in the tree; callers rely on outer rings being positive and holes negative.
            if ((signedArea(out.contour) < 0.0) != out.isHole)
                std::reverse(out.contour.begin(), out.contour.end());
            auto parent = indexOf.find(node->Parent);
            out.parent = parent == indexOf.end() ? -1 : parent->second;
            indexOf.emplace(node, static_cast<int>(result.nodes.size()));
            result.nodes.push_back(std::move(out));
        }
        return result;
    } catch (const std::exception& e) {
        Log::error(std::string("[Geometry] polygon difference rejected its input: ") + e.what());
    } catch (...) {
        Log::error("[Geometry] polygon difference rejected its input");
    }
    return std::nullopt;
}

double PolygonClipper::signedArea(const IntPath& path) {
    // Same formula as the clipper's own, so areas agree with what it considers outer and hole.
    const std::size_t n = path.size();
    if (n < 3) return 0.0;
    double a = 0.0;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        a += (static_cast<double>(path[j].x) + static_cast<double>(path[i].x)) *
             (static_cast<double>(path[j].y) - static_cast<double>(path[i].y));
    }
    return -a * 0.5;
}

}  // namespace engine
