// A hard-mode stage run in the "Game" scene of the sample pack: its end moves the hard progress on
// and remembers the stage that opened, for the lobby's hard-mode screen.
#include "tests/run/SampleStageFixture.h"

#include "engine/SettingsStore.h"

namespace {

class HardStageProgress : public runtest::SampleStage {
protected:
    ~HardStageProgress() override {
        engine::SettingsStore::Main().DeleteAll();
        LoginManager::accountId.clear();
    }

    // Hard stage n as the hard-mode screen starts it, ended at once with the chapters given.
    void PlayAndEnd(int hardStage, int clearChapter, bool win) {
        Play(hardStage, StageData::MapType::HARD);
        ASSERT_NE(run, nullptr);
        run->clearChapter = clearChapter;
        run->GameEnd(win);
    }
};

TEST_F(HardStageProgress, AWonHardStageOpensTheNextOneAndIsRemembered) {
    LoginManager::accountId = "hardplayer";
    const std::string key = "lastPlayHard" + LoginManager::accountId;
    // Sample hard stage 1 has five maps and a boss: six chapters finish it.
    struct Case {
        const char* name;
        int reached;
        int played;
        int clearChapter;
        bool win;
        int reachedAfter;
        bool opened;
    };
    const Case cases[] = {
        {"every map and the boss", 1, 1, 6, true, 2, true},
        {"the maps without the boss", 1, 1, 5, false, 1, false},
        {"an earlier hard stage again", 2, 1, 6, true, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        engine::SettingsStore::Main().DeleteKey(key);
        LoginManager::player->nowHardStage = c.reached;
        PlayAndEnd(c.played, c.clearChapter, c.win);
        EXPECT_EQ(LoginManager::player->nowHardStage, c.reachedAfter);
        EXPECT_EQ(LoginManager::player->checkNextHardStage, c.opened);
        EXPECT_EQ(engine::SettingsStore::Main().GetInt(key, 0), c.opened ? c.reachedAfter : 0);
    }
}

}  // namespace
