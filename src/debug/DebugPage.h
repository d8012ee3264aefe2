#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "debug/DebugWidget.h"

namespace BrannicTools::Debug {

// The console page of one subsystem: its title and the widgets it adds, in order.
class DebugPage {
  public:
    explicit DebugPage(std::string title) : _title(std::move(title)) {}

    const std::string& Title() const { return _title; }

    DebugWidget& AddButton(std::string label, std::function<void()> action);
    // The number is kept within [min, max] when the button runs the action.
    DebugWidget& AddNumber(std::string label, int initial, int min, int max, std::function<void(int)> action);
    DebugWidget& AddChoice(std::string label, std::vector<std::string> choices, int initial, int min, int max,
                           std::function<void(int picked, int number)> action);
    DebugWidget& AddToggle(std::string label, std::function<bool()> get, std::function<void(bool)> set);
    DebugWidget& AddText(std::string label, std::function<std::string()> text);
    DebugWidget& AddTable(std::string label, std::vector<std::string> columns,
                          std::function<std::vector<std::vector<std::string>>()> rows);

    // Widgets keep their addresses as more are added (the console holds on to them while drawing).
    std::deque<DebugWidget>& Widgets() { return _widgets; }
    // The widget with that label, or null.
    DebugWidget* Find(std::string_view label);

  private:
    DebugWidget& Add(DebugWidget widget);

    std::string _title;
    std::deque<DebugWidget> _widgets;
};

}  // namespace BrannicTools::Debug
