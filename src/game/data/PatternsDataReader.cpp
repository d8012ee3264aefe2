/*
 * Reads the play mode, the blend time and the steps of a pattern, then checks that playing it
 * takes time. The length checks depend on the mode and on complete steps, so they come last and
 * are skipped when the step list added errors. Read returns nothing: faults are recorded in root.
 */
#include "game/data/PatternsDataReader.h"

#include <string>

#include "engine/io/JsonObjectReader.h"
#include "game/data/DataEnumNames.h"
#include "game/data/DataFieldReader.h"
#include "game/data/PatternsData.h"

namespace Game {
namespace {

void ReadStep(engine::JsonObjectReader& step, EnemyPattern& pattern) {
    if (step.require("rotation")) {
        DataFieldReader::ReadName(step, "rotation", pattern.rotation, DataEnumNames::ParseRotation,
                                  "rotation");
    }
    if (step.require("duration")) DataFieldReader::ReadNonNegative(step, "duration", pattern.duration);
    step.read("angle", pattern.angle);
    DataFieldReader::ReadName(step, "easing", pattern.easing, DataEnumNames::ParsePatternEasing, "easing");
}

}  // namespace

void PatternsDataReader::Read(engine::JsonObjectReader& root, PatternsData& data) {
    DataFieldReader::ReadName(root, "_patternsExecution", data._patternsExecution,
                              DataEnumNames::ParsePatternsExecution, "execution");
    DataFieldReader::ReadNonNegative(root, "_patternBlendTime", data._patternBlendTime);
    // Counted after the two fields above, so an error in those does not keep the steps from being
    // checked.
    const std::size_t errorsBefore = root.errorCount();
    if (!root.require("_enemyPatterns")) return;
    root.readObjects("_enemyPatterns", data._enemyPatterns, ReadStep);
    if (root.errorCount() != errorsBefore) return;
    if (data._enemyPatterns.empty()) {
        root.fail("_enemyPatterns", "the list of steps is empty");
        return;
    }
    if (data._patternsExecution == PatternsExecution::Random) {
        // Each random step restarts the rotation when it ends; one of zero length would restart it at once.
        for (std::size_t i = 0; i < data._enemyPatterns.size(); ++i) {
            // Written as a negated comparison so that NaN is refused too.
            if (!(data._enemyPatterns[i].duration > 0.f)) {
                root.fail("_enemyPatterns[" + std::to_string(i) + "].duration",
                          "a Random step must last longer than 0");
                return;
            }
        }
        return;
    }
    // The sum decides, so single steps may be instant: blend 0 with steps of 0 and 0.5 seconds
    // passes, while blend 0 with steps of only 0 is refused.
    float total = data._patternBlendTime;
    for (const EnemyPattern& step : data._enemyPatterns) total += step.duration;
    if (!(total > 0.f)) root.fail("_enemyPatterns", "a pass lasts 0 seconds");
}

}  // namespace Game
