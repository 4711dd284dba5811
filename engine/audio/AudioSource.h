#pragma once
#include "engine/Component.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

struct AudioClip;

// Plays one clip at a time through the application's audio output. Sound runs on the unscaled
// clock, faster or slower with pitch; a clip that does not loop ends after length / pitch seconds.
// A paused source is not playing. Switching the source or its object off stops it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;  // plays each time the source becomes active

    // From the beginning of the clip, also when it is playing or paused.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(position); }

    void OnEnable() override;
    void OnDisable() override;
    // The audio system's step.
    void Advance(float unscaledDeltaTime);

private:
    void Report(AudioEvent::Kind kind) const;

    bool playing = false;
    bool paused = false;
    double position = 0;
};

}  // namespace engine
