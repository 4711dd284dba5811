/*
 * Plays music on one dedicated source and effects on a pool of child objects, the slots. SoundPlay
 * activates an inactive slot and returns its number; SoundStop and StopAllSound deactivate slots
 * again, and being active is what marks a slot as in use. activeAudioList holds the numbers of the
 * slots handed out, so that they can be paused or stopped together. Awake has to come before any
 * playing, since it prepares the clips, the music source, the pool and the on/off switches.
 */
#include "client/SoundManager.h"

#include "client/AudioObj.h"
#include "engine/Application.h"
#include "engine/CompilerFaults.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/SingleInstance.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Templates.h"

#include <algorithm>

using engine::AudioSource;
using engine::GameObject;

void SoundManager::Awake() {
    // An object that fails to claim the instance stops here, before it builds a pool or starts
    // music.
    if (!engine::ClaimInstance(instance, this)) return;
    engine::Application* app = engine::Application::Current();
    if (sound_SE.empty()) sound_SE = app->audio().clips().Group("SE");
    if (sound_BGM.empty()) sound_BGM = app->audio().clips().Group("BGM");
    if (bgmAudio == nullptr) bgmAudio = GetComponent<AudioSource>();
    if (bgmAudio == nullptr) {
        bgmAudio = gameObject()->AddComponent<AudioSource>();
        // Looping is set only on a source created here; one already on the object keeps its own
        // setting until SoundPlay changes it.
        bgmAudio->loop = true;
    }
    MakePool();
    ReadSwitches();
    // The volume is set before Play, so music that is switched off still runs, silently, and
    // SetBgmSound can bring it back through the volume alone.
    BGMSwitch();
    bgmAudio->clip = sound_BGM.empty() ? nullptr : sound_BGM[0];
    bgmAudio->Play();
}

void SoundManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

void SoundManager::MakePool() {
    engine::Templates& templates = engine::Application::Current()->templates();
    const bool fromTemplate = templates.Contains(audioPrefab);
    audioObj.clear();
    for (int i = 0; i < kPoolSize; ++i) {
        GameObject* o = fromTemplate ? templates.Instantiate(audioPrefab, gameObject()) : nullptr;
        // This covers both a template that is not registered and one that fails to build.
        if (o == nullptr) {
            o = GameObject::Create("AudioObj", gameObject());
            o->AddComponent<AudioSource>();
        }
        RUNSLASH_GCC12_NO_FALSE_RESTRICT_BEGIN
        o->name += "_" + std::to_string(i);
        RUNSLASH_GCC12_NO_FALSE_RESTRICT_END
        o->transform().SetLocalPosition({0, 0, 0});
        o->transform().SetLocalScale({1, 1, 1});
        AudioObj* slot = o->GetComponent<AudioObj>();
        if (slot == nullptr) slot = o->AddComponent<AudioObj>();
        slot->soundManager = this;
        // audioNum equals the slot's index in audioObj, the same number that SoundPlay returns and
        // InactiveSound takes.
        slot->audioNum = i;
        if (slot->audioSource == nullptr) slot->audioSource = o->GetComponent<AudioSource>();
        if (slot->audioSource == nullptr) slot->audioSource = o->AddComponent<AudioSource>();
        o->SetActive(false);
        audioObj.push_back(o);
    }
}

void SoundManager::ReadSwitches() {
    engine::SettingsStore& settings = engine::SettingsStore::Main();
    bgmOn = true;
    seOn = true;
    const auto read = [&settings](const char* key, bool& flag) {
        if (settings.HasKey(key)) {
            // A stored value other than 1 means off. A missing key is written as 1, and the flag
            // keeps the true it was given above.
            flag = settings.GetInt(key) == 1;
        } else {
            settings.SetInt(key, 1);
        }
    };
    read("bgmOn", bgmOn);
    read("seOn", seOn);
}

bool SoundManager::IsInUse(int slot) const {
    return slot >= 0 && slot < static_cast<int>(audioObj.size()) && audioObj[slot]->activeSelf();
}

AudioObj* SoundManager::Slot(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(audioObj.size())) return nullptr;
    return audioObj[slot]->GetComponent<AudioObj>();
}

const engine::AudioClip* SoundManager::GetSound(SoundType type, int number) const {
    const auto& clips = type == SoundType::SE ? sound_SE : sound_BGM;
    if (number < 0 || number >= static_cast<int>(clips.size())) return nullptr;
    return clips[number];
}

int SoundManager::SoundPlay(SoundType type, int number, bool loop) {
    if (number < 0) return 0;
    if (type == SoundType::BGM) {
        const engine::AudioClip* clip = GetSound(type, number);
        // With music switched off the request is dropped, and the source keeps its current clip.
        if (bgmOn && clip != nullptr) {
            bgmAudio->clip = clip;
            bgmAudio->loop = loop;
            bgmAudio->Play();
        }
        return 0;
    }
    if (!seOn) return 0;
    const engine::AudioClip* clip = GetSound(type, number);
    if (clip == nullptr) {
        engine::Log::Info("Sound none {0}, {1}", "SE", number);
        return 0;
    }
    if (audioObj.empty()) return 0;
    // Handing out the slot after the last one used spreads effects round the pool; a full turn
    // without a free slot drops the effect.
    for (int looked = 0; IsInUse(audioObjNum); ++looked) {
        // The search starts at audioObjNum itself: if that is 3 and slots 3 and 4 of a larger pool
        // are busy, it settles on 5. After kPoolSize steps the index is back where it began.
        if (looked == kPoolSize) return audioObjNum;
        audioObjNum = (audioObjNum + 1) % kPoolSize;
    }
    const int slotNumber = audioObjNum;
    GameObject* o = audioObj[slotNumber];
    o->SetActive(true);
    AudioObj* slot = o->GetComponent<AudioObj>();
    // A slot keeps the state of its last sound, so volume, clip and loop are set anew on each use.
    slot->SetVolume(1);
    slot->type = type;
    slot->soundNumber = number;
    slot->audioSource->clip = clip;
    slot->audioSource->loop = loop;
    slot->audioSource->Play();
    slot->autoOff = !loop;
    // A slot can be inactive yet still listed; the check keeps each number in the list once.
    if (std::find(activeAudioList.begin(), activeAudioList.end(), slotNumber) == activeAudioList.end()) {
        activeAudioList.push_back(slotNumber);
    }
    return slotNumber;
}

void SoundManager::SoundStop(int slot, SoundType type, int number) {
    AudioObj* a = Slot(slot);
    // The slot may have gone to another sound since the caller got its number. If slot 2 played
    // effect 5 and now plays effect 9 with a different clip, a late stop for effect 5 does
    // nothing.
    if (a == nullptr || a->audioSource->clip != GetSound(type, number)) return;
    a->audioSource->Stop();
    audioObj[slot]->SetActive(false);
    InactiveSound(slot);
}

void SoundManager::PauseAllSound(bool pause) {
    // The music source is not in this list, so pausing leaves the music playing.
    for (const int slot : activeAudioList) {
        AudioObj* a = Slot(slot);
        if (a == nullptr) continue;
        a->pause = pause;
        if (pause) {
            a->audioSource->Pause();
        } else {
            a->audioSource->UnPause();
        }
    }
}

void SoundManager::StopAllSound() {
    for (const int slot : activeAudioList) {
        AudioObj* a = Slot(slot);
        if (a == nullptr) continue;
        a->audioSource->Stop();
        audioObj[slot]->SetActive(false);
    }
    // The list is cleared after the loop, because erasing entries through InactiveSound inside it
    // would invalidate the iteration.
    activeAudioList.clear();
}

const engine::AudioClip* SoundManager::GetPlayedBGM() const { return bgmAudio ? bgmAudio->clip : nullptr; }

void SoundManager::BGMSwitch() {
    // Switching off mutes the source without stopping it.
    if (bgmAudio != nullptr) bgmAudio->volume = bgmOn ? kBgmVolume : 0.0f;
}

void SoundManager::SetBgmPitch(float pitch) {
    if (bgmAudio != nullptr) bgmAudio->pitch = pitch;
}

void SoundManager::SetBgmSound(bool on) {
    bgmOn = on;
    BGMSwitch();
}

void SoundManager::InactiveSound(int slot) {
    // A number that is not listed leaves the list unchanged.
    activeAudioList.erase(std::remove(activeAudioList.begin(), activeAudioList.end(), slot), activeAudioList.end());
}

void SoundManager::OnAudioConfigurationChanged(bool) {
    // Only the music is started again here; pooled effects are left as they are.
    if (bgmAudio != nullptr) bgmAudio->Play();
}
