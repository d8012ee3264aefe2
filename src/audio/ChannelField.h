#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace BrannicTools::AudioManager {

class AudioChannel;

// A reference to an audio channel by identifier, as authored in a sound's data.
class ChannelField {
  public:
    // Stores the identifier in the channels' normal form: spaces as "_", upper case.
    void SetId(std::string_view id);
    const std::string& Id() const { return _id; }

    // The live channel of that name; only while the game runs (without a running engine it logs an error and
    // answers nothing).
    std::shared_ptr<AudioChannel> GetChannel() const;

  private:
    std::string _id = "DEFAULT";
};

}  // namespace BrannicTools::AudioManager
