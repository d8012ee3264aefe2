#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioDevice;

// Plays one clip at a time on the engine's AudioDevice (found among the engine's services). Volume and mute
// apply to a sound already playing; pitch and loop apply from the next play, because the mixer renders a
// voice's speed when it starts. Deactivating or destroying the source stops its sound, and with no device the
// source simply never plays.
class AudioSource : public Cloneable<AudioSource> {
  public:
    AudioSource() = default;
    // A copy keeps the settings, never the playing voice.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void setMute(bool mute);
    // Starts the clip whenever the source becomes active.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Restarts the clip from the beginning (stopping what this source was playing).
    void play();
    void stop();
    bool isPlaying() const;
    // Seconds into the clip being played; 0 when not playing.
    double time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    AudioDevice* device() const;
    void applyVolume();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    AudioVoice voice_;
};

}  // namespace engine
