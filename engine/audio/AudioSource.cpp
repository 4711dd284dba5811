/*
 * Tracks playback as a playing flag, a paused flag and a position in the clip, and reports starts,
 * pauses and ends to the current audio output. Play starts it, Advance moves it on and ends it,
 * and Stop, also reached through OnDisable, cuts it short. State is updated before Report, so an
 * output that asks the source sees the new state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

#include <cmath>

namespace engine {

AudioSource::AudioSource() { Application::Current()->audio().Add(this); }

AudioSource::~AudioSource() {
    if (Application* app = Application::Current()) app->audio().Remove(this);
}

void AudioSource::Report(AudioEvent::Kind kind) const {
    AudioEvent e;
    e.kind = kind;
    e.frame = Time::frameCount();
    e.time = Time::ToSeconds(Time::UnscaledTicks());
    e.source = name();
    // The clip may have been set to null while the source was playing.
    e.clip = clip ? clip->name : std::string();
    e.volume = volume;
    e.pitch = pitch;
    e.loop = loop;
    Application::Current()->audio().output().Report(e);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}': cannot play while switched off", name());
        return;
    }
    if (!clip) return;  // nothing to hear, as a source without a clip
    playing = true;
    paused = false;
    position = 0;
    Report(AudioEvent::Kind::PLAY);
}

void AudioSource::Pause() {
    if (!playing || paused) return;
    paused = true;
    Report(AudioEvent::Kind::PAUSE);
}

void AudioSource::UnPause() {
    if (!playing || !paused) return;
    paused = false;
    Report(AudioEvent::Kind::UNPAUSE);
}

void AudioSource::Stop() {
    if (!playing) return;
    playing = false;
    paused = false;
    position = 0;
    Report(AudioEvent::Kind::STOP);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float unscaledDeltaTime) {
    if (!playing || paused || !clip) return;
    // At pitch 2 a clip of 3 seconds is through in 1.5.
    position += static_cast<double>(unscaledDeltaTime) * pitch;
    const double length = clip->length;
    if (position < length) return;
    // Wrapping keeps the overrun: 3.2 in a clip of 3 seconds becomes 0.2. A clip of length 0 has
    // nothing to wrap into, so it ends even when looping.
    if (loop && length > 0) {
        position = std::fmod(position, length);
        return;
    }
    playing = false;
    position = 0;
    Report(AudioEvent::Kind::END);
}

}  // namespace engine
