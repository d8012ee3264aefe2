#pragma once

namespace BrannicTools::AudioManager {

// Enumerations shared by the audio service; the values are stored in data assets, so they never change.
struct AudioEnums {
    enum class AudioChannelTags { None = 0, Sfx = 1, Music = 2, Voice = 3, UI = 4 };
    enum class AudioShuffleModes { Order = 0, Random = 1, RandomWithoutRepetitions = 2 };
};

}  // namespace BrannicTools::AudioManager
