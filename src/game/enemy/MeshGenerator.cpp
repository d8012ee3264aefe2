/*
 * Holds the body as integer polygons and drives each carve from start to finish. Init converts the
 * source outline and holes and estimates the texture mapping, AddCutPoints stores the cut, and
 * UpdateMesh hands shape and cut to the cutter, then has MeshBuilder refill the mesh. The body
 * lives in _outlines until the first successful update and in _polygonsDictionary from then on, so
 * UpdateMesh chooses its path by whether _outlines is empty.
 */
#include "game/enemy/MeshGenerator.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/enemy/MeshBuilder.h"

namespace Game {
namespace {

// Far beyond any body, and well inside the clipper's fast range of coordinates.
constexpr float kMaxCoordinate = 1.0e9f;

}  // namespace

MeshGenerator::MeshGenerator(const MeshGenerator& other) {
    *this = other;
}

MeshGenerator& MeshGenerator::operator=(const MeshGenerator& other) {
    if (this == &other) return *this;
    kPrecision = other.kPrecision;
    _outlines = other._outlines;
    _cutPath = other._cutPath;
    _polygonsDictionary = other._polygonsDictionary;
    // The copied pieces still point at the other generator's triangulators, which change with use,
    // so they are dropped here; MeshBuilder makes a new one when a piece needs it. The finished
    // triangles are const and can stay shared.
    for (BodyPiece& piece : _polygonsDictionary) piece.triangulator.reset();
    _mapping = other._mapping;
    _cutter = other._cutter;
    _mesh = other._mesh;
    _meshSize = other._meshSize;
    _nextPieceId = other._nextPieceId;
    return *this;
}

void MeshGenerator::SetKPrecision(float precision) {
    if (!(precision > 0.f) || !std::isfinite(precision)) {
        engine::Log::error("[Enemy] fixed-point precision must be positive; keeping " +
                           std::to_string(kPrecision));
        return;
    }
    kPrecision = precision;
}

void MeshGenerator::Init(std::span<const glm::vec2> outline, std::span<const glm::vec2> uvs,
                         const std::vector<std::vector<glm::vec2>>& holes) {
    _mesh.Clear();
    _outlines.clear();
    _cutPath.clear();
    _polygonsDictionary.clear();
    _meshSize = 0.f;

    _outlines.push_back(ToIntPath(outline));
    for (const auto& hole : holes) _outlines.push_back(ToIntPath(hole));

    if (!_mapping.Estimate(outline, uvs)) {
        engine::Log::warning("[Enemy] body mesh has fewer than 51 vertices; its texture mapping may be off");
    }
}

void MeshGenerator::AddCutPoints(std::span<const glm::vec2> points) {
    // The cut stays stored after UpdateMesh, so another update without new points subtracts the
    // same cut again.
    _cutPath = ToIntPath(points);
}

void MeshGenerator::UpdateMesh() {
    BodyCutter::Result result;
    if (!_outlines.empty()) {
        std::vector<const engine::IntPath*> outlines;
        for (const engine::IntPath& path : _outlines) outlines.push_back(&path);
        result = _cutter.CutOutlines(outlines, _cutPath, _nextPieceId);
        // Returning before the outlines are cleared lets the next update start again from the
        // source shape.
        if (!result.clipped) return;
        _outlines.clear();
    } else {
        result = _cutter.Cut(_polygonsDictionary, _cutPath, _nextPieceId);
    }
    _polygonsDictionary = std::move(result.pieces);
    _meshSize = static_cast<float>(result.area);
    MeshBuilder::Build(_polygonsDictionary, kPrecision, _mapping, _mesh);
}

glm::vec3 MeshGenerator::IntPointToVector3(engine::IntPoint point) const {
    return {static_cast<float>(point.x) / kPrecision, static_cast<float>(point.y) / kPrecision, 0.f};
}

std::optional<engine::IntPoint> MeshGenerator::ToIntPoint(glm::vec2 point) const {
    const float x = point.x * kPrecision;
    const float y = point.y * kPrecision;
    // Checked before the cast, because converting a float that is not finite or does not fit the
    // integer is undefined. At the default precision of 1000 the limit is a million mesh units.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kMaxCoordinate ||
        std::abs(y) > kMaxCoordinate) {
        return std::nullopt;
    }
    // Truncation towards zero, as the conversion is defined.
    return engine::IntPoint(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
}

engine::IntPath MeshGenerator::ToIntPath(std::span<const glm::vec2> points) const {
    engine::IntPath path;
    path.reserve(points.size());
    bool dropped = false;
    for (const glm::vec2& p : points) {
        if (auto q = ToIntPoint(p)) {
            path.push_back(*q);
        } else {
            // The path simply closes up over a dropped point, joining its neighbours directly.
            dropped = true;
        }
    }
    if (dropped) engine::Log::warning("[Enemy] dropped polygon points that are not finite or out of range");
    return path;
}

}  // namespace Game
