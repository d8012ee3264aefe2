#include "audio/AudioSettings.h"

#include "engine/io/JsonObjectReader.h"

namespace BrannicTools::AudioManager {

AudioSettings::~AudioSettings() {
    if (instance == this) instance = nullptr;
}

void AudioSettings::Read(engine::JsonObjectReader& reader) {
    reader.read("GlobalVolume", GlobalVolume);
    // The pool is created up front; a hostile count must not allocate the machine away.
    reader.read("PoolCount", PoolCount, 0, 256);
}

float AudioSettings::CurrentGlobalVolume() {
    return instance ? instance->GlobalVolume : AudioSettings{}.GlobalVolume;
}

int AudioSettings::CurrentPoolCount() {
    return instance ? instance->PoolCount : AudioSettings{}.PoolCount;
}

}  // namespace BrannicTools::AudioManager
