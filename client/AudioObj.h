#pragma once
#include "client/SoundManager.h"
#include "engine/Component.h"

namespace engine {
class AudioSource;
}

// One pooled effect source: frees its slot when a one-shot effect has ended.
class AudioObj : public engine::Component {
public:
    SoundManager* soundManager = nullptr;
    engine::AudioSource* audioSource = nullptr;
    SoundManager::SoundType type = SoundManager::SoundType::SE;
    int soundNumber = 0;
    int audioNum = 0;
    float volume = 1;
    // Free the slot once the clip has stopped.
    bool autoOff = false;
    // Set while the pool is paused, so a paused effect keeps its slot.
    bool pause = false;

    void Awake() override;
    void Update() override;

    void SetVolume(float v);
};
