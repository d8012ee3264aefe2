/*
 * Records a play by listening at the touch input and turning each accepted touch into one line of
 * script text. The constructor installs an event filter that appends to _lines and rewrites the
 * touch's position to the one its text reads back as. Each line carries the frame last given to
 * BeginFrame, so that call has to come before the frame's touches are queued. Finish joins the
 * header, the starting save and the collected lines, and writes them in one go.
 */
#include "app/ReplayRecorder.h"

#include <algorithm>
#include <charconv>
#include <glm/vec2.hpp>
#include <limits>

#include "app/RecordedSave.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchInput.h"
#include "engine/io/TextFile.h"

namespace app {
namespace {

// The shortest text that reads back as the same float: what the script reader will turn into pixels.
std::string Shortest(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

const char* ActionWord(engine::TouchInput::PointerAction action) {
    switch (action) {
        case engine::TouchInput::PointerAction::Down:
            return "down";
        case engine::TouchInput::PointerAction::Move:
            return "move";
        // Cancel would end up here too, but the filter drops it before asking for a word.
        default:
            return "up";
    }
}

}  // namespace

ReplayRecorder::ReplayRecorder(std::filesystem::path file, ReplayHeader header,
                               BrannicTools::Core::Save::SaveSnapshot save, engine::TouchInput& touch)
    : _file(std::move(file)), _header(std::move(header)), _save(std::move(save)), _touch(touch) {
    // The filter captures this and holds on to _touch, so the touch input must outlive the
    // recorder, and the destructor has to take the filter off again.
    _touch.setEventFilter([this](int finger, engine::TouchInput::PointerAction action, glm::vec2& position) {
        if (finger != 0 || action == engine::TouchInput::PointerAction::Cancel) return false;
        // At least 1, so a window without a size yet does not cause a division by zero.
        const int width = std::max(_touch.pixelWidth(), 1);
        const int height = std::max(_touch.pixelHeight(), 1);
        // A finger dragged off the window still plays, at the edge.
        const float x = std::clamp(position.x / static_cast<float>(width), 0.f, 1.f);
        // The script's y runs opposite to the pixel y: in a 960 high window a touch at y = 240 is
        // written as 0.75.
        const float y = std::clamp(1.f - position.y / static_cast<float>(height), 0.f, 1.f);
        const std::string xText = Shortest(x), yText = Shortest(y);
        _lines += std::to_string(_frame) + " " + ActionWord(action) + " " + xText + " " + yText + "\n";
        position = engine::ScriptedInput::toPixels(std::stof(xText), std::stof(yText), width, height);
        return true;
    });
}

ReplayRecorder::~ReplayRecorder() {
    _touch.setEventFilter(nullptr);
}

bool ReplayRecorder::Finish(std::int64_t frames) {
    // --frames is an int, so a replay of a longer window play stops at the largest one.
    _header.frames = static_cast<int>(std::clamp<std::int64_t>(frames, 1, std::numeric_limits<int>::max()));
    // The header has to come first, because ReplayHeader::Read looks at the first line only.
    const std::string text = _header.ToLine() + "\n" + RecordedSave::Lines(_save) + _lines;
    if (!engine::TextFile::writeAtomic(_file, text)) {
        engine::Log::error("[App] cannot write the recording " + _file.string());
        return false;
    }
    engine::Log::info("[App] recorded " + std::to_string(frames) + " frames to " + _file.string());
    return true;
}

}  // namespace app
