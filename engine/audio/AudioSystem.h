#pragma once
#include "engine/anim/TickList.h"
#include "engine/audio/AudioRecorder.h"

#include <memory>

namespace engine {

class AudioClipLibrary;
class AudioSource;

// Ends clips that have played their length; the default output records what played.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    void Tick();

    // The sounds of the application's content store, taken on first use (the sounds file alone
    // when the store has none).
    AudioClipLibrary& clips();

    AudioOutput& output() { return *current; }
    // nullptr goes back to the recorder. The output must outlive its use.
    void SetOutput(AudioOutput* output) { current = output ? output : &record; }
    AudioRecorder& recorder() { return record; }

    void Add(AudioSource* s) { sources.Add(s); }
    void Remove(AudioSource* s) { sources.Remove(s); }

private:
    std::unique_ptr<AudioClipLibrary> library;
    bool libraryRead = false;
    AudioRecorder record;
    AudioOutput* current = &record;
    TickList<AudioSource> sources;
};

}  // namespace engine
