#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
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

    // A script is typed or recorded by hand; one this large is a mistake (or /dev/zero), not a play.
    static constexpr std::size_t MAX_BYTES = 16u * 1024u * 1024u;

    // Parses the whole script; on the first bad line returns nullopt and sets `error` to a
    // message naming the line.
    static std::optional<ScriptedInput> parse(const std::string& text, std::string& error);
    // The script in a regular file of at most MAX_BYTES; nothing, with the reason in error, otherwise.
    static std::optional<ScriptedInput> load(const std::string& path, std::string& error);

    // The pixel position (origin bottom left) of a step at fractions x, y (origin top left) on a screen of
    // width × height pixels: what apply() injects, and what a recorder snaps live touches to.
    static glm::vec2 toPixels(float x, float y, int width, int height);

    // Injects the steps of this frame (frames count from 1) into the touch input. Frames come in
    // increasing order, so the script is walked once, not searched every frame.
    void apply(std::int64_t frame, TouchInput& input);
    const std::vector<Step>& steps() const { return steps_; }
    std::int64_t lastFrame() const { return steps_.empty() ? 0 : steps_.back().frame; }

  private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;  // the first step not yet applied
};

}  // namespace engine
