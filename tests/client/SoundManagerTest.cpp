/*
 * Drives a SoundManager through its own calls and reads back its slot pool, its music source and
 * its stored switches. A small clip library is loaded before each fixture test, then Make()
 * creates the manager and keeps it in the member that InUse() and the checks read, so Make() has
 * to come first. SoundPlay answers with a slot index for effects, and the tests feed that index to
 * Slot, IsInUse and SoundStop. Clips end only as app.RunSeconds moves time on, so calls made back
 * to back happen at one moment. The last test stands apart: it builds its own application on the
 * shipped resource tree.
 */
#include "ClientFixture.h"

#include "client/AudioObj.h"
#include "client/SoundManager.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>

using engine::GameObject;
using SoundType = SoundManager::SoundType;

namespace {

class SoundTest : public clienttest::ClientTest {
protected:
    // Effects 1 (short), 2 (long) and 4; 3 is an empty entry. Music 0 and 2.
    void SetUp() override {
        // The clips go in before any manager exists, because the lobby music is already playing
        // when Make() returns. A failed load is fatal here, which also keeps the test body from
        // running against an empty library.
        ASSERT_TRUE(app.audio().clips().LoadDocument("test", R"({"sounds": {
            "se_short": {"group": "SE", "number": 1, "length": 0.2},
            "se_long": {"group": "SE", "number": 2, "length": 3.0},
            "se_other": {"group": "SE", "number": 4, "length": 0.5},
            "bgm_lobby": {"group": "BGM", "number": 0, "length": 60},
            "bgm_boss": {"group": "BGM", "number": 2, "length": 60}}})"));
    }
    SoundManager* Make() {
        // The tests inspect the manager straight after this call without running a frame, so they
        // depend on its setup being finished within AddComponent.
        sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        return sound;
    }
    // Gives the busy slot indices in ascending order, whatever order they were taken in;
    // activeAudioList is checked separately. It reads through the sound pointer, which is null
    // until Make() has run.
    std::vector<int> InUse() const {
        std::vector<int> out;
        for (int i = 0; i < SoundManager::kPoolSize; ++i) {
            if (sound->IsInUse(i)) out.push_back(i);
        }
        return out;
    }
    SoundManager* sound = nullptr;
};

TEST_F(SoundTest, CreationMakesThePoolStartsTheLobbyMusicAndStoresMissingSwitches) {
    Make();
    // Fatal on a mismatch, since the lines below index entry 7.
    ASSERT_EQ(sound->audioObj.size(), 40u);
    EXPECT_EQ(sound->audioObj[7]->name, "AudioObj_7");
    EXPECT_EQ(sound->audioObj[7]->parent(), sound->gameObject());
    EXPECT_EQ(sound->Slot(7)->audioNum, 7);
    EXPECT_TRUE(InUse().empty());
    EXPECT_TRUE(sound->bgmOn);
    EXPECT_TRUE(sound->seOn);
    // The default of -1 tells a missing key from a stored 0, so reading 1 shows that creation
    // wrote the switch.
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("bgmOn", -1), 1);
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("seOn", -1), 1);
    ASSERT_NE(sound->GetPlayedBGM(), nullptr);
    EXPECT_EQ(sound->GetPlayedBGM()->name, "bgm_lobby");
    EXPECT_TRUE(sound->bgmAudio->isPlaying());
    EXPECT_FLOAT_EQ(sound->bgmAudio->volume, 0.3f);
}

TEST_F(SoundTest, StoredSwitchesAreReadAtCreation) {
    // Both switches are stored before Make(), as the manager picks them up while it is being
    // created.
    engine::SettingsStore::Main().SetInt("bgmOn", 0);
    engine::SettingsStore::Main().SetInt("seOn", 0);
    Make();
    EXPECT_FALSE(sound->bgmOn);
    EXPECT_FALSE(sound->seOn);
    EXPECT_FLOAT_EQ(sound->bgmAudio->volume, 0.0f);
    // The music source plays all along, only silent.
    EXPECT_TRUE(sound->bgmAudio->isPlaying());
}

TEST_F(SoundTest, ALaterManagerDestroysItself) {
    Make();
    SoundManager* first = sound;
    GameObject* second = GameObject::Create("SoundManager2");
    // The new component's pointer is not kept, so the sound member still refers to the first
    // manager. Destruction is checked at once, with no frame in between.
    second->AddComponent<SoundManager>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(SoundManager::instance, first);
}

TEST_F(SoundTest, FreeSlotSearchBeginsAtTheLastSlotUsedAndWrapsRound) {
    // One search: the slots made busy beforehand, the index it starts from and the slot it should
    // take.
    struct Case {
        const char* name;
        std::vector<int> busy;  // slots already in use (looping)
        int start;              // audioObjNum before the call
        int slot;               // the call's answer
        bool plays;
    };
    // The search runs upwards from the start slot and goes on from 39 to 0. With 38 and 39 busy
    // and a start of 38 it tries 38, 39, then 0 and takes 0. With 10 and 11 busy and a start of 10
    // it takes 12, although 0 to 9 are free too, because those come last in the round.
    const Case cases[] = {
        {"free start slot is taken", {}, 0, 0, true},
        {"skips the busy slots after the start", {0, 1, 2, 3, 4}, 3, 5, true},
        {"wraps from 39 to 0", {38, 39}, 38, 0, true},
        {"wraps past busy low slots", {39, 0, 1}, 39, 2, true},
        {"slots before the start are looked at last", {10, 11}, 10, 12, true},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees what the case before left playing, so that only this case's busy slots count.
        sound->StopAllSound();
        for (int s : c.busy) {
            // Starting the search at a free slot makes it take that very slot, which puts each
            // busy sound exactly where the case wants it. The sounds loop, so none gives its slot
            // back by itself.
            sound->audioObjNum = s;
            ASSERT_EQ(sound->SoundPlay(SoundType::SE, 2, true), s);
        }
        sound->audioObjNum = c.start;
        EXPECT_EQ(sound->SoundPlay(SoundType::SE, 1, false), c.slot);
        // The index moves to the slot just taken, and the next search will begin there.
        EXPECT_EQ(sound->audioObjNum, c.slot);
        EXPECT_EQ(sound->IsInUse(c.slot), c.plays);
    }
}

TEST_F(SoundTest, FortyEffectsFillThePoolAndTheFortyFirstIsDropped) {
    Make();
    // No time passes between the calls, so even the 0.2 second clips all still hold their slots.
    // Each search starts at the slot used last, finds it busy and takes the next one, which gives
    // 0 to 39 in order.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(sound->SoundPlay(SoundType::SE, 1), i);
    // 17 differs from 39, the slot used last, and from 0, so the answer below can only be the
    // start index handed back. A caller can't tell from the number alone that the sound was
    // dropped.
    sound->audioObjNum = 17;
    const std::vector<int> before = sound->activeAudioList;
    EXPECT_EQ(sound->SoundPlay(SoundType::SE, 4), 17);
    EXPECT_EQ(sound->audioObjNum, 17);
    EXPECT_EQ(sound->activeAudioList, before);
    // The refused call asked for effect 4, se_other; finding se_short here shows that the sound in
    // the start slot was not replaced.
    EXPECT_EQ(sound->Slot(17)->audioSource->clip->name, "se_short");
}

TEST_F(SoundTest, OneShotFreesItsSlotAfterItsClipLength) {
    Make();
    const int slot = sound->SoundPlay(SoundType::SE, 1);
    EXPECT_EQ(sound->activeAudioList, std::vector<int>{slot});
    EXPECT_TRUE(sound->Slot(slot)->autoOff);
    // The clip lasts 0.2 seconds: it is still going at 0.1 and over at 0.3, the sum of the two
    // runs.
    app.RunSeconds(0.1);
    EXPECT_TRUE(sound->IsInUse(slot));
    app.RunSeconds(0.2);
    EXPECT_FALSE(sound->IsInUse(slot));
    EXPECT_TRUE(sound->activeAudioList.empty());
}

TEST_F(SoundTest, LoopingEffectKeepsItsSlotUntilStoppedWithItsOwnNumber) {
    Make();
    const int slot = sound->SoundPlay(SoundType::SE, 1, true);
    // Five times the clip's length, long enough for a one-shot to have freed the slot.
    app.RunSeconds(1.0);
    EXPECT_TRUE(sound->IsInUse(slot));
    sound->SoundStop(slot, SoundType::SE, 4);  // another sound: left playing
    EXPECT_TRUE(sound->IsInUse(slot));
    EXPECT_TRUE(sound->Slot(slot)->audioSource->isPlaying());
    // An index below zero is accepted and stops nothing, even though the sound number matches.
    sound->SoundStop(-1, SoundType::SE, 1);
    EXPECT_TRUE(sound->IsInUse(slot));
    sound->SoundStop(slot, SoundType::SE, 1);
    EXPECT_FALSE(sound->IsInUse(slot));
    EXPECT_TRUE(sound->activeAudioList.empty());
}

TEST_F(SoundTest, PausedOneShotKeepsItsSlotUntilResumedAndEnded) {
    Make();
    const int slot = sound->SoundPlay(SoundType::SE, 1);
    sound->PauseAllSound(true);
    EXPECT_FALSE(sound->Slot(slot)->audioSource->isPlaying());
    // Far past the clip's 0.2 seconds, so the slot would be free by now if paused time counted.
    // The pause came before any time had run, which leaves the whole clip to play after the
    // resume; the 0.3 seconds below cover it.
    app.RunSeconds(1.0);
    EXPECT_TRUE(sound->IsInUse(slot));
    sound->PauseAllSound(false);
    EXPECT_TRUE(sound->Slot(slot)->audioSource->isPlaying());
    app.RunSeconds(0.3);
    EXPECT_FALSE(sound->IsInUse(slot));
}

// An answer of 0 is also the index of a real slot, so each case checks the pool itself as well. Of
// the three, only the empty entry is worth a log line.
TEST_F(SoundTest, EffectsThatDoNotPlayAnswerZeroAndChangeNoSlot) {
    struct Case {
        const char* name;
        bool seOn;
        int number;
        bool logged;
    };
    const Case cases[] = {
        {"effects off", false, 1, false},
        {"negative number", true, -1, false},
        {"empty entry", true, 3, true},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        // Set anew in each case, because the first one leaves effects switched off.
        sound->SetSeSound(c.seOn);
        // A start of 5 shows that the index is left alone, and not reset to the answer 0.
        sound->audioObjNum = 5;
        EXPECT_EQ(sound->SoundPlay(SoundType::SE, c.number), 0);
        EXPECT_TRUE(InUse().empty());
        EXPECT_EQ(sound->audioObjNum, 5);
        // The whole text has to match, number included; for the empty entry that is "Sound none
        // SE, 3".
        const bool logged = std::any_of(logs.begin(), logs.end(),
                                        [&](const Line& l) { return l.text == "Sound none SE, " + std::to_string(c.number); });
        EXPECT_EQ(logged, c.logged);
    }
}

TEST_F(SoundTest, MusicOffKeepsTheClipSetAndTurningItOnMakesThatClipAudible) {
    Make();
    sound->SetBgmSound(false);
    // Music answers 0 whether or not the clip changes, so the clip in place is what tells the two
    // apart. A request made while music is off is not remembered: switching it on brings back
    // bgm_lobby, and number 2 has to be asked for again.
    EXPECT_EQ(sound->SoundPlay(SoundType::BGM, 2, true), 0);
    EXPECT_EQ(sound->GetPlayedBGM()->name, "bgm_lobby");
    sound->SetBgmSound(true);
    EXPECT_EQ(sound->GetPlayedBGM()->name, "bgm_lobby");
    EXPECT_FLOAT_EQ(sound->bgmAudio->volume, 0.3f);
    EXPECT_EQ(sound->SoundPlay(SoundType::BGM, 2, true), 0);
    EXPECT_EQ(sound->GetPlayedBGM(), sound->GetSound(SoundType::BGM, 2));
    EXPECT_TRUE(sound->bgmAudio->loop);
    sound->SoundPlay(SoundType::BGM, 1, true);  // no clip: nothing changes
    EXPECT_EQ(sound->GetPlayedBGM()->name, "bgm_boss");
}

TEST_F(SoundTest, StopAllSoundFreesEveryEffectAndLeavesTheMusic) {
    Make();
    // One looping and one one-shot effect, so that both kinds are seen to stop.
    sound->SoundPlay(SoundType::SE, 1, true);
    sound->SoundPlay(SoundType::SE, 2);
    sound->StopAllSound();
    EXPECT_TRUE(InUse().empty());
    EXPECT_TRUE(sound->activeAudioList.empty());
    EXPECT_TRUE(sound->bgmAudio->isPlaying());
}

}  // namespace

namespace {

// Uses no fixture, so the clips come from the shipped tree and not from the small test library.
TEST(SoundSamplePack, EveryEffectAndMusicNumberTheGameUsesHasAClip) {
    const auto saved = engine::Resources::Root();
    // The root is set before the application is built, since an application loads the tree's
    // content as it starts. The inner block then ends the application before the old root comes
    // back.
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    {
        engine::Application app;
        SoundManager* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        // Effect numbers run up to 179, and number 0 has a place too, hence at least 180 entries.
        ASSERT_GE(sound->sound_SE.size(), 180u);
        // These checks are not fatal and print the number, so one run names every missing clip.
        // Effects are checked from 1, music from 0.
        for (int n = 1; n <= 179; ++n) EXPECT_NE(sound->GetSound(SoundType::SE, n), nullptr) << n;
        for (int n = 0; n <= 10; ++n) EXPECT_NE(sound->GetSound(SoundType::BGM, n), nullptr) << n;
        EXPECT_EQ(sound->audioObj[0]->name, "AudioObj_0");  // made from the pack's template
    }
    engine::Resources::SetRoot(saved);
}

}  // namespace
