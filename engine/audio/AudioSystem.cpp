/*
 * Reads the sound library on the first call of clips and steps the active sources by unscaled time
 * in Tick.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"

namespace engine {

AudioSystem::AudioSystem() : library(std::make_unique<AudioClipLibrary>()) {}
AudioSystem::~AudioSystem() = default;

AudioClipLibrary& AudioSystem::clips() {
    if (!libraryRead) {
        // Set before loading, so a load that yields nothing is not tried again.
        libraryRead = true;
        Application* app = Application::Current();
        // A count of 0 also covers a store whose sound entries were all faulty.
        if (!app || library->LoadContent(app->content()) == 0) {
            if (auto text = Resources::LoadText(AudioClipLibrary::kResourcePath)) {
                library->LoadDocument(AudioClipLibrary::kResourcePath, *text);
            }
        }
    }
    return *library;
}

void AudioSystem::Tick() {
    const float dt = Time::unscaledDeltaTime();
    sources.ForEach([dt](AudioSource* s) {
        if (s->isActiveAndEnabled()) s->Advance(dt);
    });
}

}  // namespace engine
