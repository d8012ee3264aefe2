/*
 * Fills a stat from its JSON object, field by field, and notes faults on the reader instead of
 * stopping, so one pass can report several. The value and the cost have the same set of fields
 * under different keys, so both go through ReadProgression, which takes the keys and references to
 * the matching members. Names of types and eases are translated by small helpers that leave the
 * member as it was when the name is unknown. The names of used stats are only collected here, not
 * looked up.
 */
#include "progression/stats/IncrementalStatReader.h"

#include "engine/io/JsonObjectReader.h"
#include "menus/AssetFields.h"
#include "progression/stats/IncrementalStat.h"

namespace BrannicTools::Ascendo {
namespace {

// Far above any authored stat, low enough that the per-level tables stay small.
constexpr int kMaxLevelLimit = 100000;

// When the key yields no string, out keeps the value it came with, so the stat's own default
// stands.
void ReadType(engine::JsonObjectReader& root, const char* key, ProgressionType& out) {
    std::string name;
    if (!root.read(key, name)) return;
    if (const auto type = ProgressionTypeFromName(name)) {
        out = *type;
    } else {
        root.fail(key, "unknown progression type \"" + name + "\" (Formula, Ease or Curve)");
    }
}

void ReadEase(engine::JsonObjectReader& root, const char* key, engine::Ease& out) {
    std::string name;
    if (!root.read(key, name)) return;
    if (const auto ease = engine::easeFromName(name)) {
        out = *ease;
    } else {
        root.fail(key, "unknown ease \"" + name + "\"");
    }
}

void ReadFormula(engine::JsonObjectReader& root, const char* key, std::string& out) {
    root.read(key, out);
    std::string error;
    // Checks whatever out holds now, so a formula left at its default because the key was not read
    // is parsed too.
    if (!FormulaEvaluator::Parses(out, &error)) root.fail(key, "\"" + out + "\" does not parse: " + error);
}

// The eight fields of one curve (value or cost), by their keys.
struct ProgressionKeys {
    const char* type;
    const char* formula;
    const char* clampMinMax;
    const char* ease;
    const char* curve;
    const char* lerpCurve;
    const char* min;
    const char* max;
};
// References to the stat's members, in the same order as ProgressionKeys. Both structs are filled
// by position, and neighbours such as min and max share a type, so swapping two of them would
// still compile and load the wrong field.
struct ProgressionFields {
    ProgressionType& type;
    std::string& formula;
    bool& clampMinMax;
    engine::Ease& ease;
    engine::AnimationCurve& curve;
    bool& lerpCurve;
    float& min;
    float& max;
};

void ReadProgression(engine::JsonObjectReader& root, const ProgressionKeys& keys,
                     const ProgressionFields& fields) {
    ReadType(root, keys.type, fields.type);
    ReadFormula(root, keys.formula, fields.formula);
    root.read(keys.clampMinMax, fields.clampMinMax);
    ReadEase(root, keys.ease, fields.ease);
    Menus::AssetFields::Read(root, keys.curve, fields.curve);
    root.read(keys.lerpCurve, fields.lerpCurve);
    root.read(keys.min, fields.min);
    root.read(keys.max, fields.max);
}

}  // namespace

// The caller has to resolve usedStats into statsUsedInFormulas afterwards; the stat is not linked
// when this returns.
void IncrementalStatReader::Read(engine::JsonObjectReader& root, IncrementalStat& stat,
                                 std::vector<std::string>& usedStats) {
    root.read("saveLevelInPreferences", stat.saveLevelInPreferences);
    root.read("preferencesKey", stat.preferencesKey);
    root.read("level", stat.level);
    root.read("statsUsedInFormulas", usedStats);
    // The lower bound is wide on purpose of the second check: a maxLevel of 1 or -5 lies inside
    // the range and gets the clearer "is below 2" message. That check runs only when the read
    // succeeded.
    if (root.read("maxLevel", stat.maxLevel, -kMaxLevelLimit, kMaxLevelLimit) && stat.maxLevel < 2)
        root.fail("maxLevel", std::to_string(stat.maxLevel) + " is below 2");
    root.read("clampMaxLevelForFormulas", stat.clampMaxLevelForFormulas);

    ReadProgression(root,
                    {"valueProgressionType", "valueFormula", "clampMinMaxValue", "valueEase", "valueCurve",
                     "lerpValueCurve", "minValue", "maxValue"},
                    {stat.valueProgressionType, stat.valueFormula, stat.clampMinMaxValue, stat.valueEase,
                     stat.valueCurve, stat.lerpValueCurve, stat.minValue, stat.maxValue});
    ReadProgression(root,
                    {"costProgressionType", "costFormula", "clampMinMaxCost", "costEase", "costCurve",
                     "lerpCostCurve", "minCost", "maxCost"},
                    {stat.costProgressionType, stat.costFormula, stat.clampMinMaxCost, stat.costEase,
                     stat.costCurve, stat.lerpCostCurve, stat.minCost, stat.maxCost});
}

}  // namespace BrannicTools::Ascendo
