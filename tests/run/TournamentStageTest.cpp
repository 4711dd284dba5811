// The sample pack's tournament stage in stage mode 6, on the first week of the sample schedule,
// played by the driver's player as the main job plays a stage: the tournament mage as mid boss
// dies and hands the run back, then the tournament goblin is scored instead of hurt until the
// time-out damage ends the run.
#include "SampleStageFixture.h"

#include "app/AutoPlay.h"
#include "bosses/TmGoblinBossObj.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "online/LoginManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Publishes one tournament week through LoginManager's static pointers, then steps the stage frame
// by frame while callbacks on the run record boss acts and the final result. FirstWeek has to come
// before PlayStage, which is given the published week's stage number. The loop only gathers
// evidence, and nearly all the checks follow it, because they judge the fight as a whole.
class TournamentStage : public runtest::SampleStage {
protected:
    struct Act {
        std::string boss;
        std::string act;
        int pattern = 0;
        bool midBoss = false;
    };

    TournamentStage() {
        engine::SceneManager::Register("Loading", [] {});
        engine::SceneManager::Register("Lobby", [] {});
    }
    // The LoginManager pointers and the time scale are static state that outlives the fixture, so
    // leaving them set would carry this week into the next test.
    ~TournamentStage() override {
        player.reset();
        LoginManager::nowTournament.reset();
        LoginManager::nowTournamentSeason.reset();
        engine::Time::SetTimeScale(1);
    }

    // The first season of the sample schedule, in its first week.
    static void FirstWeek() {
        std::ifstream file(std::string(RUNSLASH_RESOURCE_TREE) + "/Backend/seed.json");
        const nlohmann::json seed = nlohmann::json::parse(file);
        std::vector<std::string> fields;
        std::stringstream schedule(seed.at("titleData").at("TournamentSchedule").get<std::string>());
        // Empty fields between slashes keep their place, so the indexes below hold: "a//b" gives
        // "a", "" and "b".
        for (std::string field; std::getline(schedule, field, '/');) fields.push_back(field);
        // Index 6 is the highest read below, hence seven fields.
        ASSERT_GE(fields.size(), 7u);
        auto week = std::make_shared<TournamentData>();
        week->season = std::stoi(fields[0]);
        week->stage = std::stoi(fields[3]);
        week->boss = fields[4];
        week->midBossString = fields[5];
        week->mapString = fields[6];
        week->SetDataByString();
        LoginManager::nowTournament = week;
        auto season = std::make_shared<NowTournamentSeason>();
        season->season = week->season;
        season->week = 1;
        LoginManager::nowTournamentSeason = season;
    }

    std::unique_ptr<AutoPlay> player;
    std::vector<Act> acts;
    std::optional<GameManager::RunResult> ended;
};

TEST_F(TournamentStage, TheMidBossMageDiesAndTheGoblinIsScoredUntilTheTimeOutEndsTheRun) {
    FirstWeek();
    ASSERT_EQ(LoginManager::nowTournament->boss, "20301");
    // Seeded before the stage is built, so that draws made during its setup repeat too.
    engine::Random::Global().Seed(1);
    PlayStage(StageData::MapType::TOURNAMENT, LoginManager::nowTournament->stage, 6);
    // Answers each grant within the call itself, so nothing in the run is left waiting for a
    // reply.
    run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
    run->onRunEnd = [this](const GameManager::RunResult& result) { ended = result; };
    run->onBossAct = [this](const EnemyObject& b, const char* className, const char* act, int pattern) {
        acts.push_back({className, act, pattern, b.midBoss});
    };
    player = std::make_unique<AutoPlay>();
    player->Start();

    TmGoblinBossObj* goblin = nullptr;
    engine::Decimal goblinLife;
    int score = 0;
    int scoreRises = 0;
    bool lifeDropped = false;
    // One sword hit of our own in the fight, beside the driver's.
    int hitScore = -1;
    // A limit in game seconds: if it is reached first, `ended` stays empty and the check on it
    // fails instead of the test hanging.
    const double end = engine::Time::time() + 600;
    while (engine::Time::time() < end && !ended && GameManager::instance != nullptr) {
        // The character outlives the fight however the draws fall, so only the time-out ends it.
        if (run->playerObj != nullptr && !run->bossTimeOut) run->playerObj->life = run->playerObj->maxLife;
        app->RunFrames(1);
        // The cast gives null for any other kind of boss, so the search goes on each frame until
        // the goblin stands there. Its starting life is taken in that same frame.
        if (goblin == nullptr && run->bossObj != nullptr) {
            goblin = dynamic_cast<TmGoblinBossObj*>(run->bossObj);
            if (goblin != nullptr) goblinLife = goblin->life;
        }
        // The -1 lets this happen once, as any score difference from 0 up closes the branch. No
        // frame runs between the two readings, so the difference is this hit's alone: 40 before
        // and 50 after gives 10.
        if (goblin != nullptr && goblin->bossAppear && hitScore < 0) {
            const int before = run->tournamentBossScore;
            goblin->PlayerAttacked(10, AttackEffectObject::AttackType::MELEE, 0, 1, false, {}, -1);
            hitScore = run->tournamentBossScore - before;
        }
        if (goblin != nullptr) {
            // Latched, so a life that changes and is later restored still counts.
            lifeDropped = lifeDropped || goblin->life != goblinLife;
            // Counts frames in which the score rose, not hits: two hits in one frame make one
            // rise.
            if (run->tournamentBossScore > score) ++scoreRises;
            score = run->tournamentBossScore;
        }
    }
    std::string seen;
    for (const Act& a : acts) seen += a.boss + " " + a.act + " " + std::to_string(a.pattern) + "; ";
    // Adds the recorded acts to the message of every check that fails below.
    SCOPED_TRACE(seen);

    bool mageDied = false;
    std::set<int> goblinPatterns;
    for (const Act& a : acts) {
        if (a.boss == "TmMageBossObj" && a.act == "death" && a.midBoss) mageDied = true;
        if (a.boss == "TmGoblinBossObj" && a.act == "pattern") goblinPatterns.insert(a.pattern);
    }
    EXPECT_TRUE(mageDied) << "the tournament mage fights as mid boss and dies";
    ASSERT_NE(goblin, nullptr) << "the run went on to the final boss";
    // Exact equality: a pattern never played fails this as surely as an unexpected one.
    EXPECT_EQ(goblinPatterns, (std::set<int>{1, 2, 3}));
    EXPECT_FALSE(lifeDropped) << "a tournament's final boss loses no life";
    EXPECT_GE(hitScore, 10) << "a hit adds its whole damage to the boss score";
    // The test's own hit accounts for at most one rise, so a second must come from elsewhere.
    EXPECT_GE(scoreRises, 2) << "the driver's hits add too";
    ASSERT_TRUE(ended.has_value()) << "the time-out damage ends the run";
    EXPECT_TRUE(run->bossTimeOut);
    EXPECT_GT(score, 0);
    EXPECT_GE(run->GetTournamentResultScore(), score) << "the result holds the boss score";
}

}  // namespace
