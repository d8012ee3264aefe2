/*
 * Each adder fills in only the fields its widget kind uses, leaves the rest at the DebugWidget
 * defaults and passes the value to Add, which appends it to the page. The callbacks are stored
 * here, not run: DebugWidget::Press runs the actions later.
 */
#include "debug/DebugPage.h"

namespace BrannicTools::Debug {

// Appending to a deque leaves references to its elements valid, so the one returned here survives
// later additions. A vector would break it on reallocation.
DebugWidget& DebugPage::Add(DebugWidget widget) {
    _widgets.push_back(std::move(widget));
    return _widgets.back();
}

DebugWidget& DebugPage::AddButton(std::string label, std::function<void()> action) {
    DebugWidget widget;
    widget.kind = DebugWidget::Kind::Button;
    widget.label = std::move(label);
    widget.action = std::move(action);
    return Add(std::move(widget));
}

DebugWidget& DebugPage::AddNumber(std::string label, int initial, int min, int max,
                                  std::function<void(int)> action) {
    DebugWidget widget;
    widget.kind = DebugWidget::Kind::Number;
    widget.label = std::move(label);
    // Stored as given, even out of range: with initial 50, min 1 and max 10 the widget holds 50,
    // and Press passes 10 to the action. min must not exceed max, since std::clamp requires
    // ordered bounds.
    widget.number = initial;
    widget.minNumber = min;
    widget.maxNumber = max;
    widget.numberAction = std::move(action);
    return Add(std::move(widget));
}

DebugWidget& DebugPage::AddChoice(std::string label, std::vector<std::string> choices, int initial, int min,
                                  int max, std::function<void(int, int)> action) {
    DebugWidget widget;
    widget.kind = DebugWidget::Kind::Choice;
    widget.label = std::move(label);
    widget.choices = std::move(choices);
    // This is the integer that goes with the list; the picked index stays at its default 0, the
    // first choice.
    widget.number = initial;
    widget.minNumber = min;
    widget.maxNumber = max;
    widget.choiceAction = std::move(action);
    return Add(std::move(widget));
}

DebugWidget& DebugPage::AddToggle(std::string label, std::function<bool()> get,
                                  std::function<void(bool)> set) {
    DebugWidget widget;
    widget.kind = DebugWidget::Kind::Toggle;
    widget.label = std::move(label);
    widget.get = std::move(get);
    widget.set = std::move(set);
    return Add(std::move(widget));
}

DebugWidget& DebugPage::AddText(std::string label, std::function<std::string()> text) {
    DebugWidget widget;
    widget.kind = DebugWidget::Kind::Text;
    widget.label = std::move(label);
    widget.text = std::move(text);
    return Add(std::move(widget));
}

DebugWidget& DebugPage::AddTable(std::string label, std::vector<std::string> columns,
                                 std::function<std::vector<std::vector<std::string>>()> rows) {
    DebugWidget widget;
    widget.kind = DebugWidget::Kind::Table;
    widget.label = std::move(label);
    widget.columns = std::move(columns);
    widget.rows = std::move(rows);
    return Add(std::move(widget));
}

// Searches in insertion order. Labels are not checked for duplicates when added, so of two equal
// ones only the first can be found.
DebugWidget* DebugPage::Find(std::string_view label) {
    for (DebugWidget& widget : _widgets)
        if (widget.label == label) return &widget;
    return nullptr;
}

}  // namespace BrannicTools::Debug
