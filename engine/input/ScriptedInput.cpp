#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/TouchInput.h"

namespace engine {

std::optional<ScriptedInput> ScriptedInput::parse(const std::string& text, std::string& error) {
    ScriptedInput script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frameWord, kindWord, xWord, yWord, extra;
        if (!(words >> frameWord)) continue;  // blank
        auto fail = [&](const std::string& why) {
            error =
                "input line " + std::to_string(number) + ": " + why + " (expected 'FRAME down|move|up X Y')";
            return std::nullopt;
        };
        if (!(words >> kindWord >> xWord >> yWord) || (words >> extra)) return fail("wrong number of fields");
        Step step{};
        try {
            std::size_t used = 0;
            const long long frame = std::stoll(frameWord, &used);
            if (used != frameWord.size() || frame < 1)
                return fail("frame must be a whole number of at least 1");
            step.frame = frame;
            step.x = std::stof(xWord, &used);
            if (used != xWord.size()) return fail("bad X");
            step.y = std::stof(yWord, &used);
            if (used != yWord.size()) return fail("bad Y");
        } catch (const std::exception&) {
            return fail("not a number");
        }
        if (!std::isfinite(step.x) || !std::isfinite(step.y) || step.x < 0.f || step.x > 1.f ||
            step.y < 0.f || step.y > 1.f)
            return fail("X and Y must be fractions between 0 and 1");
        if (kindWord == "down")
            step.kind = Step::Kind::Down;
        else if (kindWord == "move")
            step.kind = Step::Kind::Move;
        else if (kindWord == "up")
            step.kind = Step::Kind::Up;
        else
            return fail("unknown action '" + kindWord + "'");
        script.steps_.push_back(step);
    }
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

std::optional<ScriptedInput> ScriptedInput::load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read input file '" + path + "'";
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    return parse(buffer.str(), error);
}

void ScriptedInput::apply(std::int64_t frame, TouchInput& input) const {
    const float w = static_cast<float>(input.pixelWidth());
    const float h = static_cast<float>(input.pixelHeight());
    for (const Step& s : steps_) {
        if (s.frame != frame) continue;
        const glm::vec2 p{s.x * w, (1.f - s.y) * h};
        switch (s.kind) {
            case Step::Kind::Down:
                input.injectDown(0, p);
                break;
            case Step::Kind::Move:
                input.injectMove(0, p);
                break;
            case Step::Kind::Up:
                input.injectUp(0, p);
                break;
        }
    }
}

}  // namespace engine
