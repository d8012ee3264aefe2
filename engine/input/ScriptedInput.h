#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class TouchInput;

// Touches read from a script for headless runs, one per line: `FRAME down|move|up X Y`, X and
// Y as fractions of the window from its top-left corner. Blank lines and `#` comments are
// allowed. Finger 0 only, like a mouse.
class ScriptedInput {
  public:
    struct Step {
        std::int64_t frame;
        enum class Kind { Down, Move, Up } kind;
        float x, y;  // fractions, origin top left
    };

    // Parses the whole script; on the first bad line returns nullopt and sets `error` to a
    // message naming the line.
    static std::optional<ScriptedInput> parse(const std::string& text, std::string& error);
    static std::optional<ScriptedInput> load(const std::string& path, std::string& error);

    // Injects the steps of this frame (frames count from 1) into the touch input.
    void apply(std::int64_t frame, TouchInput& input) const;
    const std::vector<Step>& steps() const { return steps_; }
    std::int64_t lastFrame() const { return steps_.empty() ? 0 : steps_.back().frame; }

  private:
    std::vector<Step> steps_;
};

}  // namespace engine
