#pragma once

namespace engine {
class JsonObjectReader;
class JsonObjectWriter;
}  // namespace engine

namespace BrannicTools::Core::Save {

// The sound, music and haptics switches of the game options.
struct GameOptionData {
    bool IsSoundMuted = false;
    bool IsMusicMuted = false;
    bool HapticsEnabled = true;

    void Reset() { *this = GameOptionData{}; }

    void Write(engine::JsonObjectWriter& writer) const;
    void Read(engine::JsonObjectReader& reader);
};

}  // namespace BrannicTools::Core::Save
