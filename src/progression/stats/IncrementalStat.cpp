/*
 * Turns a level into a value and a cost through one shared path: each side's fields are bundled
 * into a Progression, and GetAtLevel evaluates its curve, easing or formula. Formulas may draw on
 * other stats, which are evaluated recursively at their own current levels, with a flag that stops
 * cycles. The level comes from the preferences store or from a field, and setting it updates both
 * before listeners are told. The per-level tables are snapshots that UpdateContent refills; value
 * and cost queries do not read them.
 */
#include "progression/stats/IncrementalStat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "save/SaveLimits.h"

namespace BrannicTools::Ascendo {

// With the default pair of formulas no maximum level applies, so construction reads no stored
// level; it fills 100 table rows, with values 1, 4, 9 and costs 1, 8, 27 first.
IncrementalStat::IncrementalStat(std::string name) : _name(std::move(name)) {
    UpdateContent();
}

// The preferences key is copied too, so a copy that saves its level shares the stored level with
// the original. The tables are copied as they stand, not recomputed.
IncrementalStat::IncrementalStat(const IncrementalStat& other)
    : saveLevelInPreferences(other.saveLevelInPreferences),
      preferencesKey(other.preferencesKey),
      level(other.level),
      statsUsedInFormulas(other.statsUsedInFormulas),
      maxLevel(other.maxLevel),
      clampMaxLevelForFormulas(other.clampMaxLevelForFormulas),
      valueProgressionType(other.valueProgressionType),
      valueFormula(other.valueFormula),
      clampMinMaxValue(other.clampMinMaxValue),
      valueEase(other.valueEase),
      valueCurve(other.valueCurve),
      lerpValueCurve(other.lerpValueCurve),
      minValue(other.minValue),
      maxValue(other.maxValue),
      valueCurvePreview(other.valueCurvePreview),
      valueByLevel(other.valueByLevel),
      costProgressionType(other.costProgressionType),
      costFormula(other.costFormula),
      clampMinMaxCost(other.clampMinMaxCost),
      costEase(other.costEase),
      costCurve(other.costCurve),
      lerpCostCurve(other.lerpCostCurve),
      minCost(other.minCost),
      maxCost(other.maxCost),
      costCurvePreview(other.costCurvePreview),
      costByLevel(other.costByLevel),
      _name(other._name) {}

engine::AnimationCurve IncrementalStat::DefaultCurve() {
    return engine::AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
}

// Null when no engine is running or it provides no preferences; callers then fall back instead of
// failing.
engine::Preferences* IncrementalStat::Store() {
    engine::Engine* running = engine::Engine::currentOrNull();
    return running ? running->services().get<engine::Preferences>() : nullptr;
}

int IncrementalStat::Level() const {
    return saveLevelInPreferences && Store() ? SavedLevel() : level;
}

void IncrementalStat::SetLevel(int value) {
    int result = std::clamp(value, 1, BrannicTools::Core::Save::SaveLimits::MAX_COUNT);
    if (HasMaxLevel() && result > maxLevel) result = maxLevel;
    // The field is set even when the level is stored, so Level() still has it if the store is
    // absent. The event comes last, so a listener that calls Level() already sees the new level.
    level = result;
    if (saveLevelInPreferences) SetSavedLevel(result);
    OnLevelUpdated(result);
}

int IncrementalStat::SavedLevel() const {
    const engine::Preferences* store = Store();
    if (!store) return 1;
    // The preferences file is outside input: a level the setter would never store is brought back within
    // its bounds, so that the next level (Level() + 1) and (level - 1) stay within an int.
    int saved = std::clamp(store->getInt(PreferencesFullKey(), 1), 1,
                           BrannicTools::Core::Save::SaveLimits::MAX_COUNT);
    // Covers a maxLevel lowered since the level was stored. Only the returned number is limited;
    // the stored entry is not rewritten here.
    if (HasMaxLevel() && saved > maxLevel) saved = maxLevel;
    return saved;
}

// Writes the number as given and raises no event; SetLevel does the limiting and the announcing.
void IncrementalStat::SetSavedLevel(int value) {
    engine::Preferences* store = Store();
    if (!store) return;
    store->setInt(PreferencesFullKey(), value);
    // A level bought is money spent: it must survive a crash that comes before the next save.
    if (!store->save()) engine::Log::warning("[Ascendo] the level of " + _name + " could not be written");
}

float IncrementalStat::GetLevelRatio(int atLevel) const {
    // maxLevel is at least 2 once validated; an asset edited by code may not have been yet.
    const float span = static_cast<float>(std::max(maxLevel - 1, 1));
    // With maxLevel 11, level 1 gives 0, level 6 gives 0.5, and level 11 or above gives 1.
    return std::clamp(static_cast<float>(atLevel - 1) / span, 0.f, 1.f);
}

// The result refers to this stat's formula and curve instead of copying them, so it must not
// outlive the stat.
IncrementalStat::Progression IncrementalStat::ValueProgression() const {
    return {valueProgressionType, valueFormula,   clampMinMaxValue, valueEase,
            valueCurve,           lerpValueCurve, minValue,         maxValue};
}

IncrementalStat::Progression IncrementalStat::CostProgression() const {
    return {costProgressionType, costFormula,   clampMinMaxCost, costEase,
            costCurve,           lerpCostCurve, minCost,         maxCost};
}

float IncrementalStat::GetValueAtLevel(int atLevel) const {
    return GetAtLevel(ValueProgression(), atLevel);
}

float IncrementalStat::GetCostAtLevel(int atLevel) const {
    return GetAtLevel(CostProgression(), atLevel);
}

float IncrementalStat::GetAtLevel(const Progression& progression, int atLevel) const {
    switch (progression.type) {
        case ProgressionType::Curve: {
            const float c = progression.curve.evaluate(GetLevelRatio(atLevel));
            // Without lerping the curve's output is the value itself and may leave [min, max].
            // With it, an output of 0.25 between 0 and 100 gives 25.
            if (!progression.lerpCurve) return c;
            return progression.min + std::clamp(c, 0.f, 1.f) * (progression.max - progression.min);
        }
        case ProgressionType::Ease: {
            // Overshooting easings (Back, Elastic) are cut off so the value never leaves [min, max].
            const float e =
                std::clamp(engine::evaluateEase(progression.ease, GetLevelRatio(atLevel)), 0.f, 1.f);
            // OutQuad at ratio 0.5 gives 0.75, so a range of 0 to 100 yields 75.
            return progression.min + (progression.max - progression.min) * e;
        }
        case ProgressionType::Formula: {
            // With the flag set and maxLevel 10, "Level ^ 2" at level 15 gives 100 instead of 225.
            const int formulaLevel = clampMaxLevelForFormulas ? std::min(atLevel, maxLevel) : atLevel;
            const double r = EvaluateExpression(progression.formula, formulaLevel);
            // A result beyond float range would turn into an infinity no screen can show.
            float result = std::abs(r) <= static_cast<double>(std::numeric_limits<float>::max())
                               ? static_cast<float>(r)
                               : 0.f;
            // Runs after the overflow check, so a result replaced by 0 is still raised to min.
            // std::clamp requires min not to exceed max.
            if (progression.clampMinMax) result = std::clamp(result, progression.min, progression.max);
            return result;
        }
    }
    engine::Log::error(ProgressionTypeName(progression.type) + " not handled");
    return 0.f;
}

// Chosen by text, so value and cost queries that alternate each keep their parsed formula. If both
// formulas are the same, they share the value evaluator.
FormulaEvaluator& IncrementalStat::EvaluatorFor(const std::string& formula) const {
    if (formula == valueFormula) return _valueEvaluator;
    if (formula == costFormula) return _costEvaluator;
    return _otherEvaluator;
}

// Prepares the formula twice: first to learn which parameters it names, then, once the used stats
// have been evaluated, to start again from zeroed parameters. For "Level * Power" at level 2, with
// the stat Power currently worth 9, the result is 18.
double IncrementalStat::EvaluateExpression(const std::string& formula, int atLevel) const {
    // If A uses B and B uses A, asking for A evaluates B, which gets 0 for A and finishes with
    // that.
    if (_evaluating) return 0.0;  // reached again through a cycle of stats
    _evaluating = true;
    // The used stats are evaluated first: each has its own parser, and none may run while this one is
    // half set up.
    std::vector<std::pair<const std::string*, double>> used;
    FormulaEvaluator& evaluator = EvaluatorFor(formula);
    if (evaluator.Prepare(formula)) {
        // Stats the formula does not name are skipped, which saves their evaluation. A named one
        // counts at its own level, not at atLevel.
        for (const IncrementalStat* stat : statsUsedInFormulas)
            if (stat && evaluator.HasParameter(stat->Name()))
                used.emplace_back(&stat->Name(), stat->GetValueAtLevel(stat->Level()));
    }
    double result = 0.0;
    if (evaluator.Prepare(formula)) {
        if (evaluator.HasParameter("Level")) evaluator.SetParameter("Level", atLevel);
        if (evaluator.HasParameter("level")) evaluator.SetParameter("level", atLevel);
        // Set after the level, so a used stat that is itself named "Level" takes precedence over
        // it.
        for (const auto& [name, value] : used) evaluator.SetParameter(*name, value);
        result = evaluator.Evaluate();
    }
    _evaluating = false;
    return result;
}

std::vector<float> IncrementalStat::GetAll(const Progression& progression) const {
    std::vector<float> values;
    // A negative maxLevel would become a huge size once converted, hence the floor of 0; the loop
    // then adds nothing.
    values.reserve(static_cast<std::size_t>(std::max(maxLevel, 0)));
    for (int i = 0; i < maxLevel; ++i) values.push_back(GetAtLevel(progression, i + 1));
    return values;
}

std::vector<float> IncrementalStat::GetValues() const {
    return GetAll(ValueProgression());
}

std::vector<float> IncrementalStat::GetCosts() const {
    return GetAll(CostProgression());
}

// Lowering the level goes through SetLevel, so this can write to the store and notify listeners.
// The tables are filled last because their length is maxLevel; formulas using other stats are
// recorded with those stats' levels of this moment.
void IncrementalStat::UpdateContent() {
    if (HasMaxLevel() && Level() > maxLevel) SetLevel(maxLevel);
    if (maxLevel <= 1) maxLevel = 2;
    const auto fill = [](const std::vector<float>& values, std::vector<LevelValue>& byLevel,
                         engine::AnimationCurve& preview) {
        byLevel.clear();
        std::vector<engine::Keyframe> keys;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int atLevel = static_cast<int>(i) + 1;
            byLevel.push_back({atLevel, values[i]});
            // Preview keys sit at the level itself, starting at x = 1, unlike the authored curves,
            // which are evaluated over a ratio from 0 to 1.
            keys.push_back({static_cast<float>(atLevel), values[i], 0.f, 0.f});
        }
        preview = engine::AnimationCurve(std::move(keys));
    };
    fill(GetValues(), valueByLevel, valueCurvePreview);
    fill(GetCosts(), costByLevel, costCurvePreview);
}

bool IncrementalStat::HasMaxLevel() const {
    return clampMaxLevelForFormulas || NeedsMaxLevel();
}

bool IncrementalStat::UsingFormulas() const {
    return valueProgressionType == ProgressionType::Formula ||
           costProgressionType == ProgressionType::Formula;
}

// One curve or easing is enough, since its level ratio is measured against maxLevel. A stat mixing
// a formula with an easing satisfies both this and UsingFormulas.
bool IncrementalStat::NeedsMaxLevel() const {
    return valueProgressionType != ProgressionType::Formula ||
           costProgressionType != ProgressionType::Formula;
}

// Mirrors the cases in which GetAtLevel reads min and max, so a change to either must be carried
// to the other.
bool IncrementalStat::NeedsMinMaxValue() const {
    switch (valueProgressionType) {
        case ProgressionType::Formula:
            return clampMinMaxValue;
        case ProgressionType::Ease:
            return true;
        case ProgressionType::Curve:
            return lerpValueCurve;
    }
    return false;
}

// The same rule for the cost fields: an easing needs the bounds, a curve only when lerped, a
// formula only when clamped.
bool IncrementalStat::NeedsMinMaxCost() const {
    switch (costProgressionType) {
        case ProgressionType::Formula:
            return clampMinMaxCost;
        case ProgressionType::Ease:
            return true;
        case ProgressionType::Curve:
            return lerpCostCurve;
    }
    return false;
}

}  // namespace BrannicTools::Ascendo
