#include "progression/stats/IncrementalStatReader.h"

#include "engine/io/JsonObjectReader.h"
#include "menus/AssetFields.h"
#include "progression/stats/IncrementalStat.h"

namespace BrannicTools::Ascendo {
namespace {

// Far above any authored stat, low enough that the per-level tables stay small.
constexpr int kMaxLevelLimit = 100000;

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
    if (!FormulaEvaluator::Parses(out, &error)) root.fail(key, "\"" + out + "\" does not parse: " + error);
}

}  // namespace

void IncrementalStatReader::Read(engine::JsonObjectReader& root, IncrementalStat& stat,
                                 std::vector<std::string>& usedStats) {
    root.read("saveLevelInPreferences", stat.saveLevelInPreferences);
    root.read("preferencesKey", stat.preferencesKey);
    root.read("level", stat.level);
    root.read("statsUsedInFormulas", usedStats);
    if (root.read("maxLevel", stat.maxLevel, -kMaxLevelLimit, kMaxLevelLimit) && stat.maxLevel < 2)
        root.fail("maxLevel", std::to_string(stat.maxLevel) + " is below 2");
    root.read("clampMaxLevelForFormulas", stat.clampMaxLevelForFormulas);

    ReadType(root, "valueProgressionType", stat.valueProgressionType);
    ReadFormula(root, "valueFormula", stat.valueFormula);
    root.read("clampMinMaxValue", stat.clampMinMaxValue);
    ReadEase(root, "valueEase", stat.valueEase);
    Menus::AssetFields::Read(root, "valueCurve", stat.valueCurve);
    root.read("lerpValueCurve", stat.lerpValueCurve);
    root.read("minValue", stat.minValue);
    root.read("maxValue", stat.maxValue);

    ReadType(root, "costProgressionType", stat.costProgressionType);
    ReadFormula(root, "costFormula", stat.costFormula);
    root.read("clampMinMaxCost", stat.clampMinMaxCost);
    ReadEase(root, "costEase", stat.costEase);
    Menus::AssetFields::Read(root, "costCurve", stat.costCurve);
    root.read("lerpCostCurve", stat.lerpCostCurve);
    root.read("minCost", stat.minCost);
    root.read("maxCost", stat.maxCost);
}

}  // namespace BrannicTools::Ascendo
