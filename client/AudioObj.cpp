/*
 * Wraps one pooled sound source, picking up its AudioSource on Awake and giving its slot back by
 * audioNum when a one-shot stops playing.
 */
#include "client/AudioObj.h"

#include "engine/audio/AudioSource.h"

void AudioObj::Awake() {
    if (audioSource == nullptr) audioSource = GetComponent<engine::AudioSource>();
}

void AudioObj::Update() {
    if (!autoOff || pause || audioSource == nullptr || audioSource->isPlaying()) return;
    if (soundManager != nullptr) soundManager->InactiveSound(audioNum);
    // Cleared on release, so whoever reuses the slot for a one-shot has to set it again.
    autoOff = false;
    gameObject()->SetActive(false);
}

void AudioObj::SetVolume(float v) {
    volume = v;
    if (audioSource != nullptr) audioSource->volume = v;
}
