/*
 * Runs a widget's action according to its kind, limiting the entered values only in what is passed
 * on; the stored fields stay as they were.
 */
#include "debug/DebugWidget.h"

#include <algorithm>

namespace BrannicTools::Debug {

bool DebugWidget::Press() {
    switch (kind) {
        case Kind::Button:
            if (!action) return false;
            action();
            return true;
        case Kind::Number:
            if (!numberAction) return false;
            numberAction(std::clamp(number, minNumber, maxNumber));
            return true;
        case Kind::Choice:
            if (!choiceAction || choices.empty()) return false;
            // With three choices, picked 5 becomes 2 and -1 becomes 0. The empty check above keeps
            // the upper bound from becoming -1, below the lower one.
            choiceAction(std::clamp(picked, 0, static_cast<int>(choices.size()) - 1),
                         std::clamp(number, minNumber, maxNumber));
            return true;
        case Kind::Toggle:
            if (!get || !set) return false;
            set(!get());
            return true;
        case Kind::Text:
        case Kind::Table:
            return false;
    }
    return false;
}

}  // namespace BrannicTools::Debug
