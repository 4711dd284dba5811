// The tournament mage of the sample pack in the sample Game scene: its 70/30 draw under the record
// rule, the volley series' length for each sequence count, the built-in sequences and volley spots,
// and its half-size volley bullets beside the throw series' own.
#include "BossArena.h"

#include "bosses/TmMageBossObj.h"
#include "enemies/EnemyLongAtk.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using runtest::BossArena;

// Checks the mage's pattern draw and its volley series, mostly by calling the boss's methods
// directly. Mage() brings the boss with a long standby, so that it starts nothing by itself, and
// with a short delay between volleys. Series() plays a volley series to its groggy state and
// reconstructs it from the boss's two counters, while Flying() picks the bullets in flight out of
// the used list. Since that list is shared by throws and volleys, tests clear it between shots.
class TmMageFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
        keepTheWayClear = true;
    }
    TmMageBossObj* Mage(const std::function<void(TmMageBossObj&)>& tune = {}) {
        return Bring<TmMageBossObj>("20302", true, [&](TmMageBossObj& m) {
            // These defaults come before the tune function, so a test can override them.
            m.standbyTime = 100;
            m.p2ThrowDelay = 0.1f;
            if (tune) tune(m);
        });
    }
    // Bullets of the pool in flight now.
    static std::vector<EnemyLongAtk*> Flying(const TmMageBossObj& mage) {
        std::vector<EnemyLongAtk*> flying;
        for (engine::GameObject* bullet : mage.usedBulletList) {
            auto* box = bullet->GetComponent<EnemyLongAtk>();
            // Being in the used list is not enough: a bullet counts only if it is active and has
            // been shot.
            if (box != nullptr && bullet->activeSelf() && box->shot) flying.push_back(box);
        }
        return flying;
    }
    // One volley series from its start to the groggy window: the sequences drawn and the volleys thrown.
    std::pair<std::vector<int>, int> Series(TmMageBossObj& mage) {
        std::vector<int> sequences;
        int volleys = 0;
        std::pair<int, int> at{0, 0};
        mage.Pattern2Start();
        RunUntil(
            [&] {
                // The first counter numbers the sequences and the second the volleys within one,
                // so any change of the pair is a new volley. Changes are seen only at each check,
                // so two volleys between checks would count as one; the throw delay must stay
                // longer than a step.
                const std::pair<int, int> now{mage.p2ThrowNum, mage.p2SameThrowNum};
                if (now != at) {
                    ++volleys;
                    // The index is noted only when a new sequence opens, so a sequence of eight
                    // volleys adds one entry and eight to the count.
                    if (now.first != at.first) sequences.push_back(mage.p2SameThrowIndex);
                    at = now;
                }
                return Plays(mage, "Groggy");
            },
            30);
        return {sequences, volleys};
    }
};

TEST_F(TmMageFight, ItDrawsThrowsSevenTimesInTenAndNeverThreeAlike) {
    TmMageBossObj* mage = Mage();
    ASSERT_NE(mage, nullptr);
    std::map<int, int> drawn;
    for (int i = 0; i < 1000; ++i) {
        // An empty record keeps the rule against a third equal pattern out of the draw, leaving
        // the bare odds.
        mage->frame.patternRecord.clear();
        ++drawn[mage->GetNextPattern()];
    }
    // 1000 draws at 70 percent have a standard deviation of about 14.5, so 60 is roughly four of
    // them.
    EXPECT_NEAR(drawn[1], 700, 60);
    EXPECT_NEAR(drawn[2], 300, 60);
    struct Case {
        const char* name;
        int twice;
        int next;
    };
    for (const Case& c : {Case{"two throw series", 1, 2}, Case{"two volley series", 2, 1}}) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 30; ++i) {
            mage->frame.patternRecord = {c.twice, c.twice};
            // With only two patterns, two equal ones leave a single choice, so every repeat must
            // give the same answer.
            EXPECT_EQ(mage->GetNextPattern(), c.next);
        }
    }
}

TEST_F(TmMageFight, AVolleySeriesPlaysItsWholeSequencesAndOneVolleyMore) {
    struct Case {
        const char* name;
        int maxCount;
    };
    const Case cases[] = {{"no whole sequence", 0}, {"one", 1}, {"two", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TmMageBossObj* mage = Mage([&](TmMageBossObj& m) { m.p2ThrowMaxCount = c.maxCount; });
        ASSERT_NE(mage, nullptr);
        ASSERT_TRUE(RunUntil([&] { return mage->bossAppear; }, 5));
        const auto [sequences, volleys] = Series(*mage);
        // One more sequence than the maximum is opened, because the closing volley already belongs
        // to a new one.
        ASSERT_EQ(static_cast<int>(sequences.size()), c.maxCount + 1);
        // The built-in sequences' lengths, in their order.
        constexpr int kSequenceLengths[] = {8, 8, 8, 8, 6};
        int whole = 0;
        // Leaves out the last sequence, of which only the first volley is thrown.
        for (int i = 0; i < c.maxCount; ++i) {
            const int drawn = sequences[static_cast<std::size_t>(i)];
            ASSERT_TRUE(drawn >= 0 && drawn < 5) << drawn;
            whole += kSequenceLengths[drawn];
        }
        // For a maximum of two with sequences 4 and 0 drawn, this is 6 + 8 + 1 = 15.
        EXPECT_EQ(volleys, whole + 1);
        if (c.maxCount == 1) {
            EXPECT_TRUE(volleys == 7 || volleys == 9) << volleys;
        }
        EXPECT_EQ(mage->p2SameThrowNum, 1) << "the last volley opens one more sequence";
        // Its bullets fly outside it and would report to it: they go with it.
        for (auto* list : {&mage->usedBulletList, &mage->unusedBulletList}) {
            // Goes through a copy, so the loop stays valid even if destroying a bullet changes the
            // list.
            for (engine::GameObject* bullet : std::vector<engine::GameObject*>(*list)) engine::GameObject::DestroyImmediate(bullet);
        }
        engine::GameObject::DestroyImmediate(mage->gameObject());
    }
}

TEST_F(TmMageFight, ASequencePlaysItsVolleyTypesInOrderFromTheirSpots) {
    TmMageBossObj* mage = Mage();
    ASSERT_NE(mage, nullptr);
    ASSERT_GE(mage->p2AttackPositions.size(), 5u);
    // Sequence 0, entry by entry, as a series that drew it plays it.
    mage->p2SameThrowIndex = 0;
    // Together with the index these values put the boss at the start of a sequence already drawn,
    // so the first call returns its first entry and draws nothing.
    mage->p2SameThrowMaxNum = 8;
    mage->p2SameThrowNum = 0;
    std::vector<int> types;
    for (int i = 0; i < 8; ++i) types.push_back(mage->GetP2RandomPosition());
    EXPECT_EQ(types, (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(mage->p2ThrowNum, 0) << "no new sequence while one plays";
    // The ninth call finds all eight entries used, so it opens a new sequence: the sequence
    // counter goes from 0 to 1 and the volley counter back to 1.
    mage->GetP2RandomPosition();
    EXPECT_EQ(mage->p2ThrowNum, 1);
    EXPECT_EQ(mage->p2SameThrowNum, 1);

    struct Case {
        int type;
        // Indices into p2AttackPositions, in the order in which the volley's bullets are listed,
        // since the two are compared one by one.
        std::vector<int> spots;
    };
    const Case cases[] = {{0, {3, 4}}, {1, {0, 4}}, {2, {0, 1}}, {3, {0, 1, 2}}, {4, {0}}, {5, {4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Parks the previous case's volley, so that only this case's bullets are found in flight.
        // The copy is needed because parking changes the used list.
        for (engine::GameObject* bullet : std::vector<engine::GameObject*>(mage->usedBulletList)) mage->DisableBulletObj(bullet);
        for (engine::GameObject* bullet : mage->unusedBulletList) bullet->SetActive(false);
        mage->P2Shot(c.type);
        const std::vector<EnemyLongAtk*> flying = Flying(*mage);
        ASSERT_EQ(flying.size(), c.spots.size());
        for (std::size_t i = 0; i < flying.size(); ++i) {
            const engine::Vector3 spot = mage->p2AttackPositions[static_cast<std::size_t>(c.spots[i])] + MageBossFight::kVolleyOffset;
            const engine::Vector3 at = flying[i]->transform().localPosition() + mage->transform().localPosition();
            EXPECT_NEAR(at.x, spot.x, 1e-3f);
            EXPECT_NEAR(at.y, spot.y, 1e-3f);
        }
    }
}

TEST_F(TmMageFight, VolleysFlyHalfSizeAtTheVolleySpeedAndThrowsKeepTheirs) {
    TmMageBossObj* mage = Mage([](TmMageBossObj& m) {
        m.p2ThrowSpeed = 12;
        m.p1ThrowSpeed = 8;
    });
    ASSERT_NE(mage, nullptr);
    mage->P2Shot(3);
    for (EnemyLongAtk* box : Flying(*mage)) {
        EXPECT_FLOAT_EQ(box->speed, 12);
        EXPECT_FLOAT_EQ(box->transform().localScale().x, 0.5f);
        EXPECT_FALSE(box->pierce);
    }
    // Clears the volley away before the throw; otherwise its half-size bullets would be measured
    // as thrown ones.
    for (engine::GameObject* bullet : std::vector<engine::GameObject*>(mage->usedBulletList)) {
        mage->DisableBulletObj(bullet);
        bullet->SetActive(false);
    }
    mage->Shot(0);
    const std::vector<EnemyLongAtk*> thrown = Flying(*mage);
    // Without this an empty list would skip the loop below and the test would pass with nothing
    // checked.
    ASSERT_FALSE(thrown.empty());
    for (EnemyLongAtk* box : thrown) {
        EXPECT_FLOAT_EQ(box->speed, 8);
        EXPECT_FLOAT_EQ(box->transform().localScale().x, 1);
    }
}

}  // namespace
