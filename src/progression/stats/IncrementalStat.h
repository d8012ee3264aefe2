#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "progression/stats/FormulaEvaluator.h"
#include "progression/stats/ProgressionType.h"

namespace engine {
class Preferences;
}

namespace BrannicTools::Ascendo {

// A quantity that grows with a level (damage, income...) and the price of its next level, each defined by a
// formula in the level, an easing between a minimum and a maximum, or an authored curve. The level lives in
// the preferences store under "Ascendo_" + key, written at once so that a crash right after buying a level
// keeps it, or in the field `level` for as long as the run lasts.
//
// Values and costs are recomputed on every query. A stat names other stats its formulas use by their asset
// name; those stats are not owned and must outlive this one (the catalog owns them all).
class IncrementalStat {
  public:
    static constexpr const char* PREFERENCES_PREFIX = "Ascendo_";

    explicit IncrementalStat(std::string name = {});
    // A copy has its own evaluators and no listeners; it shares the stats it uses.
    IncrementalStat(const IncrementalStat& other);
    IncrementalStat& operator=(const IncrementalStat&) = delete;

    // The asset's name: what other stats' formulas call this one.
    const std::string& Name() const { return _name; }
    const std::string& preferencesPrefix() const { return _preferencesPrefix; }
    std::string PreferencesFullKey() const { return _preferencesPrefix + preferencesKey; }

    // The stored level, or the field `level` when the stat does not keep it in the preferences store (or
    // there is no store, as in tool runs).
    int Level() const;
    // Values of 0 or less become 1; above maxLevel become maxLevel when HasMaxLevel. Stored, written to the
    // store at once, and announced through OnLevelUpdated.
    void SetLevel(int value);
    // The raw stored level (1 when absent), without clamping or the event.
    int SavedLevel() const;
    void SetSavedLevel(int value);

    float Value() const { return GetValueAtLevel(Level()); }
    float Cost() const { return GetCostAtLevel(Level()); }
    float GetValueAtLevel(int atLevel) const;
    float GetCostAtLevel(int atLevel) const;
    // (level - 1) / (maxLevel - 1), within [0, 1].
    float GetLevelRatio(int atLevel) const;
    // maxLevel entries, element i for level i + 1.
    std::vector<float> GetValues() const;
    std::vector<float> GetCosts() const;

    // Brings the asset back into shape after its fields changed: the level within maxLevel, maxLevel at least
    // 2, and the per-level tables and previews recomputed.
    void UpdateContent();

    // The formula's value with "Level" and "level" set to atLevel and every used stat set to its current
    // value; 0 when the formula does not parse or evaluate, and for a stat reached again through a cycle of
    // stats (which would otherwise recurse without end).
    double EvaluateExpression(const std::string& formula, int atLevel) const;

    bool HasMaxLevel() const;
    bool UsingFormulas() const;
    bool NeedsMaxLevel() const;
    bool NeedsMinMaxValue() const;
    bool NeedsMinMaxCost() const;

    engine::Event<int> OnLevelUpdated;

    bool saveLevelInPreferences = true;
    std::string preferencesKey;
    int level = 1;
    std::vector<const IncrementalStat*> statsUsedInFormulas;
    int maxLevel = 100;
    bool clampMaxLevelForFormulas = false;

    ProgressionType valueProgressionType = ProgressionType::Formula;
    std::string valueFormula = "Level ^ 2";
    bool clampMinMaxValue = false;
    engine::Ease valueEase = engine::Ease::OutQuad;
    engine::AnimationCurve valueCurve = DefaultCurve();
    bool lerpValueCurve = true;
    float minValue = 0.f;
    float maxValue = 100.f;
    engine::AnimationCurve valueCurvePreview;
    std::vector<LevelValue> valueByLevel;

    ProgressionType costProgressionType = ProgressionType::Formula;
    std::string costFormula = "Level ^ 3";
    bool clampMinMaxCost = false;
    engine::Ease costEase = engine::Ease::OutQuad;
    engine::AnimationCurve costCurve = DefaultCurve();
    bool lerpCostCurve = true;
    float minCost = 0.f;
    float maxCost = 100.f;
    engine::AnimationCurve costCurvePreview;
    std::vector<LevelValue> costByLevel;

    // Two keys (0, 0) and (1, 1) with flat tangents.
    static engine::AnimationCurve DefaultCurve();

  private:
    // The eight fields of one curve, value or cost, so both go through the same code.
    struct Progression {
        ProgressionType type;
        const std::string& formula;
        bool clampMinMax;
        engine::Ease ease;
        const engine::AnimationCurve& curve;
        bool lerpCurve;
        float min;
        float max;
    };
    Progression ValueProgression() const;
    Progression CostProgression() const;
    float GetAtLevel(const Progression& progression, int atLevel) const;
    std::vector<float> GetAll(const Progression& progression) const;
    FormulaEvaluator& EvaluatorFor(const std::string& formula) const;
    static engine::Preferences* Store();

    std::string _name;
    std::string _preferencesPrefix = PREFERENCES_PREFIX;
    // One parsed formula each for the value, the cost and any other formula asked for: stats evaluate each
    // other, so they cannot share a single parser.
    mutable FormulaEvaluator _valueEvaluator;
    mutable FormulaEvaluator _costEvaluator;
    mutable FormulaEvaluator _otherEvaluator;
    mutable bool _evaluating = false;
};

}  // namespace BrannicTools::Ascendo
