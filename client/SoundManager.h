#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine
class AudioObj;

// Plays every sound of the game: one music source, and a pool of effect sources so that many
// effects sound at once. Callers name a sound by kind and number; the clip lists come from the
// content's "SE" and "BGM" sound groups unless the scene filled them in.
class SoundManager : public engine::Component {
public:
    enum class SoundType { SE = 0, BGM = 1 };
    static constexpr int kPoolSize = 40;
    static constexpr float kBgmVolume = 0.3f;

    static inline SoundManager* instance = nullptr;
    static SoundManager* s_instance() { return instance; }

    engine::AudioSource* bgmAudio = nullptr;
    std::vector<const engine::AudioClip*> sound_BGM;
    std::vector<const engine::AudioClip*> sound_SE;
    // The pooled effect sources; slot number = index.
    std::vector<engine::GameObject*> audioObj;
    // The template of one pooled source; without it a bare source is made.
    std::string audioPrefab = "Sound/AudioObj";
    // Slots in use, in order of first use, each once.
    std::vector<int> activeAudioList;
    // Where the next free-slot search begins.
    int audioObjNum = 0;
    bool bgmOn = true;
    bool seOn = true;

    void Awake() override;
    void OnDestroy() override;

    // Answers the slot an effect plays in (0 for music and for effects that did not play).
    int SoundPlay(SoundType type, int number, bool loop = false);
    // Stops the slot only while it still holds that sound's clip; -1 does nothing.
    void SoundStop(int slot, SoundType type, int number);
    // nullptr for a number with no clip.
    const engine::AudioClip* GetSound(SoundType type, int number) const;
    // Pauses or resumes the effects in use; the music goes on.
    void PauseAllSound(bool pause);
    // Stops and frees every effect in use; the music goes on.
    void StopAllSound();
    const engine::AudioClip* GetPlayedBGM() const;
    void BGMSwitch();
    void SetBgmPitch(float pitch);
    void SetBgmSound(bool on);
    void SetSeSound(bool on) { seOn = on; }
    void InactiveSound(int slot);
    // The platform's notice that the audio output changed: the music starts its clip again.
    void OnAudioConfigurationChanged(bool deviceWasChanged);

    // A slot is in use while its object is active.
    bool IsInUse(int slot) const;
    AudioObj* Slot(int slot) const;

private:
    void MakePool();
    void ReadSwitches();
};
