/*
 * Plays gimmick sounds through the sound manager and does nothing audible without one. A slot of
 * -1 means that no sound is held.
 */
#include "run/MapGimmickSound.h"

#include "client/SoundManager.h"

namespace gimmicksound {

void PlayOnce(int number) {
    if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, number);
}

void StartLoop(int& slot, int number, bool loop) {
    if (slot != -1 || !SoundManager::instance) return;
    slot = SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, number, loop);
}

void Stop(int& slot, int number) {
    if (slot != -1 && SoundManager::instance) SoundManager::instance->SoundStop(slot, SoundManager::SoundType::SE, number);
    // Forgotten even without a manager, so that StartLoop can fill the slot again.
    slot = -1;
}

}  // namespace gimmicksound
