#pragma once
#include <functional>
#include <string>
#include <vector>

namespace BrannicTools::Debug {

// One line of a console page, described rather than drawn so that the subsystems registering with the
// console never see how it is drawn, and tests can run the same actions a designer presses.
struct DebugWidget {
    enum class Kind {
        Button,  // runs action
        Number,  // an integer field and a button that runs numberAction with it
        Choice,  // a list to pick from, an integer field, and a button: choiceAction(picked, number)
        Toggle,  // a check box over get / set
        Text,    // a line computed when shown
        Table,   // rows of cells computed when shown, under the column names
    };

    Kind kind = Kind::Button;
    std::string label;
    std::function<void()> action;
    std::function<void(int)> numberAction;
    std::function<void(int, int)> choiceAction;
    std::function<bool()> get;
    std::function<void(bool)> set;
    std::function<std::string()> text;
    std::vector<std::string> columns;
    std::function<std::vector<std::vector<std::string>>()> rows;
    std::vector<std::string> choices;

    // What the designer has entered, kept between frames.
    int number = 0;
    int minNumber = 0;
    int maxNumber = 0;
    int picked = 0;

    // Runs the widget's action as a press of its button (or a click on its check box) would; false for a
    // widget that has none.
    bool Press();
};

}  // namespace BrannicTools::Debug
