/*
 * Wraps a muParser parser whose variables live in this object's own map, so that setting a
 * parameter is a plain write to memory the parser reads. The calls go in order: Prepare parses and
 * zeroes, SetParameter fills in, Evaluate computes. Parser exceptions are caught here and become
 * false or 0.
 */
#include "progression/stats/FormulaEvaluator.h"

#include <muParser.h>

#include <cmath>

namespace BrannicTools::Ascendo {

FormulaEvaluator::FormulaEvaluator() : _parser(std::make_unique<mu::Parser>()) {
    _parser->SetVarFactory(&FormulaEvaluator::AddParameter, this);
}

// Defined here because the header only forward-declares mu::Parser, and deleting it needs the full
// type.
FormulaEvaluator::~FormulaEvaluator() = default;

double* FormulaEvaluator::AddParameter(const char* name, void* self) {
    auto& parameters = static_cast<FormulaEvaluator*>(self)->_parameters;
    return &parameters.try_emplace(name, 0.0).first->second;
}

bool FormulaEvaluator::Prepare(const std::string& formula) {
    if (!_prepared || formula != _formula) {
        _prepared = true;
        _formula = formula;
        // Both sides are emptied together: the parser holds addresses of the map's entries, which
        // are gone after the clear.
        _parameters.clear();
        _parser->ClearVar();
        try {
            _parser->SetExpr(formula);
            // Parsing the whole formula now creates its parameters through the factory.
            _parser->GetUsedVar();
            _parsed = true;
        } catch (const mu::Parser::exception_type&) {
            // The failure is remembered with the formula, so asking again for the same text does
            // not parse it again.
            _parsed = false;
        }
    }
    for (auto& [name, value] : _parameters) value = 0.0;
    return _parsed;
}

bool FormulaEvaluator::HasParameter(std::string_view name) const {
    return _parameters.find(name) != _parameters.end();
}

void FormulaEvaluator::SetParameter(std::string_view name, double value) {
    const auto found = _parameters.find(name);
    // An unknown name is ignored, since the parser has no variable bound to it.
    if (found != _parameters.end()) found->second = value;
}

double FormulaEvaluator::Evaluate() {
    if (!_parsed) return 0.0;
    try {
        const double result = _parser->Eval();
        return std::isfinite(result) ? result : 0.0;
    } catch (const mu::Parser::exception_type&) {
        return 0.0;
    }
}

bool FormulaEvaluator::Parses(const std::string& formula, std::string* error) {
    FormulaEvaluator evaluator;
    if (evaluator.Prepare(formula)) return true;
    if (error) {
        // Prepare swallows the exception that carries the message, so the formula is parsed once
        // more to catch it.
        try {
            mu::Parser parser;
            parser.SetVarFactory(&FormulaEvaluator::AddParameter, &evaluator);
            parser.SetExpr(formula);
            parser.GetUsedVar();
        } catch (const mu::Parser::exception_type& e) {
            *error = e.GetMsg();
        }
    }
    return false;
}

}  // namespace BrannicTools::Ascendo
