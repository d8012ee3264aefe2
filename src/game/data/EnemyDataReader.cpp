/*
 * Fills one EnemyData from its JSON object and checks that its outlines fit together. The body is
 * read first because the hole checks need it, and later outline checks run only when the earlier
 * reads added no error, so one bad outline does not set off a chain of messages. Material and
 * sound names go into EnemyDataRefs, for GameDataLinkSession::LinkEnemies to resolve.
 */
#include "game/data/EnemyDataReader.h"

#include <string>

#include "engine/io/JsonObjectReader.h"
#include "game/data/DataFieldReader.h"
#include "game/data/EnemyData.h"
#include "game/data/OutlineCheck.h"
#include "game/data/SourceMeshReader.h"

namespace Game {
namespace {

// Why hole i does not sit cleanly inside the body and apart from the holes before it, or an empty string.
std::string HolePlacementProblem(const SourceMesh& body, const std::vector<SourceMesh>& holes,
                                 std::size_t i) {
    const SourceMesh& hole = holes[i];
    // One point inside and no meeting edges together prove that the whole hole is inside: to leave
    // the body, its outline would have to cross an edge. Both outlines must have at least one
    // point, since front() is read.
    if (!OutlineCheck::Contains(body.vertices, hole.vertices.front()) ||
        OutlineCheck::EdgesMeet(body.vertices, hole.vertices)) {
        return "the hole is not inside the body";
    }
    // Only earlier holes are compared, so each pair is tested once and the message names the lower
    // index.
    for (std::size_t j = 0; j < i; ++j) {
        const SourceMesh& other = holes[j];
        // Containment is tested both ways, because one hole can lie within the other, or around
        // it, without their edges meeting.
        if (OutlineCheck::EdgesMeet(other.vertices, hole.vertices) ||
            OutlineCheck::Contains(other.vertices, hole.vertices.front()) ||
            OutlineCheck::Contains(hole.vertices, other.vertices.front())) {
            return "the hole overlaps hole " + std::to_string(j);
        }
    }
    return {};
}

}  // namespace

void EnemyDataReader::Read(engine::JsonObjectReader& root, EnemyData& data, EnemyDataRefs& refs) {
    const std::size_t errorsBefore = root.errorCount();
    if (root.require("_mesh")) {
        root.readObject(
            "_mesh", [&](engine::JsonObjectReader& mesh) { SourceMeshReader::ReadBody(mesh, data._mesh); });
    }
    // Compared with the count on entry, so errors already recorded in root do not count against
    // the body.
    const bool bodyOk = root.errorCount() == errorsBefore;

    root.read("_haveHoles", data._haveHoles);
    if (data._haveHoles) {
        const std::size_t holesBefore = root.errorCount();
        if (root.require("_holesMeshes")) {
            root.readObjects("_holesMeshes", data._holesMeshes,
                             [](engine::JsonObjectReader& hole, SourceMesh& mesh) {
                                 SourceMeshReader::ReadHole(hole, mesh);
                             });
        }
        // Skipped when reading the list added an error, so the same list is not reported twice.
        if (root.errorCount() == holesBefore && data._holesMeshes.empty()) {
            root.fail("_holesMeshes", "_haveHoles is set but no hole is given");
        }
        // Counted over the body and holes together, before the placement tests, so an oversized
        // enemy is refused without running them.
        std::size_t points = data._mesh.vertices.size();
        for (const SourceMesh& hole : data._holesMeshes) points += hole.vertices.size();
        if (bodyOk && root.errorCount() == holesBefore && points > SourceMeshReader::kMaxEnemyPoints) {
            root.fail("_holesMeshes", "the body and its holes have " + std::to_string(points) +
                                          " points, an enemy has at most " +
                                          std::to_string(SourceMeshReader::kMaxEnemyPoints));
        } else if (bodyOk && root.errorCount() == holesBefore) {
            // Stops at the first misplaced hole and names it by position: the third one is
            // reported as "_holesMeshes[2]".
            for (std::size_t i = 0; i < data._holesMeshes.size(); ++i) {
                if (std::string problem = HolePlacementProblem(data._mesh, data._holesMeshes, i);
                    !problem.empty()) {
                    root.fail("_holesMeshes[" + std::to_string(i) + "]", problem);
                    break;
                }
            }
        }
    }

    DataFieldReader::ReadPositive(root, "_scale", data._scale);
    if (root.require("_destroyPercentage")) {
        DataFieldReader::ReadInt(root, "_destroyPercentage", data._destroyPercentage, 0, 100);
    }
    root.read("_material", refs.material);
    DataFieldReader::ReadColor(root, "_tint", data._tint);
    root.read("_explosionFx", data._explosionFx);
    root.read("_explosionSfx", refs.explosionSfx);
}

}  // namespace Game
