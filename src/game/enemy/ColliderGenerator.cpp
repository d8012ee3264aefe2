/*
 * Hands outlines to the polygon collider and skips the paths that did not change. GenerateCollider
 * learns this from the flags ColliderPaths sets, while UpdateCollider compares points with what
 * the collider holds. Awake has to run first, since without a collider no path is handed over.
 */
#include "game/enemy/ColliderGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/enemy/EnemyMeshGenerator.h"

namespace Game {

void ColliderGenerator::Awake() {
    _polygonCollider2D = getComponent<engine::PolygonCollider2D>();
    _meshGenerator = getComponent<EnemyMeshGenerator>();
    if (!_polygonCollider2D) engine::Log::error("[Enemy] '" + object().name() + "' has no polygon collider");
}

void ColliderGenerator::Init(int points) {
    // Forgetting the old ids makes the next GenerateCollider flag every path as changed, so the
    // placeholder at index 0 is replaced.
    _paths = ColliderPaths{};
    if (!_polygonCollider2D) return;
    _polygonCollider2D->setPathCount(1);
    _polygonCollider2D->setPath(0, std::vector<glm::vec2>(static_cast<std::size_t>(std::max(points, 0))));
}

void ColliderGenerator::GenerateCollider(const PieceMap& polygonsDictionary) {
    const float precision = _meshGenerator ? _meshGenerator->KPrecision() : MeshGenerator::kDefaultPrecision;
    // Done before the collider check, so Paths is refreshed even when there is no collider.
    _paths.Generate(polygonsDictionary, precision);
    if (!_polygonCollider2D) return;
    const auto& paths = _paths.Paths();
    _polygonCollider2D->setPathCount(static_cast<int>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (_paths.Changed()[i]) _polygonCollider2D->setPath(static_cast<int>(i), paths[i]);
    }
}

void ColliderGenerator::UpdateCollider(const std::vector<std::vector<glm::vec2>>& paths) {
    if (!_polygonCollider2D) return;
    _polygonCollider2D->setPathCount(static_cast<int>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const int index = static_cast<int>(i);
        if (_polygonCollider2D->getPath(index) != paths[i]) _polygonCollider2D->setPath(index, paths[i]);
    }
}

}  // namespace Game
