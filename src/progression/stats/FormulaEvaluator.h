#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace mu {
class Parser;
}

namespace BrannicTools::Ascendo {

// One arithmetic formula in the level ("Level ^ 2"), parsed once and evaluated many times. Every identifier
// that is neither a function nor a constant of the evaluator becomes a parameter worth 0 until it is set,
// so a formula naming something nobody provides still evaluates. Parameter names are case-sensitive.
//
// Failures are never reported: a formula that does not parse, a missing function, or a result that is not
// a finite number all give 0, because a stat's value must always be a number the screens can show.
class FormulaEvaluator {
  public:
    FormulaEvaluator();
    ~FormulaEvaluator();
    FormulaEvaluator(const FormulaEvaluator&) = delete;
    FormulaEvaluator& operator=(const FormulaEvaluator&) = delete;

    // Parses formula unless it is the one already held; false when it does not parse. Every parameter is
    // reset to 0.
    bool Prepare(const std::string& formula);
    bool HasParameter(std::string_view name) const;
    void SetParameter(std::string_view name, double value);
    const std::map<std::string, double, std::less<>>& Parameters() const { return _parameters; }
    // The prepared formula's value, 0 on any failure.
    double Evaluate();

    // Whether formula parses, and the parse error's message when it does not (for validation).
    static bool Parses(const std::string& formula, std::string* error = nullptr);

  private:
    static double* AddParameter(const char* name, void* self);

    std::unique_ptr<mu::Parser> _parser;
    std::string _formula;
    bool _parsed = false;
    bool _prepared = false;
    // Node-based, so the addresses the parser holds stay valid as parameters are added.
    std::map<std::string, double, std::less<>> _parameters;
};

}  // namespace BrannicTools::Ascendo
