// The reward boxes of a reward map: what each offers and what taking one gives.
#include "StageFixture.h"

#include "buffs/StageBuffData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "engine/ui/TextMesh.h"
#include "run/RewardMapObj.h"
#include "run/RunLoadout.h"
#include "run/StageRewardItemObj.h"

#include <filesystem>

namespace {

using Effect = BuffData::EFFECT;

// The ready-made reward map of the content pack, over a run with a buff table of its own.
class RewardMap : public runtest::StageFixture {
protected:
    // The member initializer records the resource root before the body replaces it, so the
    // destructor has the old value to put back. The pack must be loaded before Place() can
    // instantiate the map template.
    RewardMap() : previous(engine::Resources::Root()) {
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        app.content().LoadFolder("Content");
        // The table starts empty for every test, and rows come solely from Buff(). A test that
        // adds none gets boxes with no buff.
        store->stageBuffDic = std::make_shared<RowDic<int, StageBuffData>>();
        loadout = run->gameObject()->AddComponent<RunLoadout>();
    }
    // The resource root is static state shared by the whole process, so it is put back for the
    // tests that follow.
    ~RewardMap() override { engine::Resources::SetRoot(previous); }

    void Buff(int uid, Effect effect, int price = 0) {
        auto row = std::make_shared<StageBuffData>();
        row->uid = uid;
        row->effect = effect;
        row->price = price;
        row->maxOverlap = 5;
        store->stageBuffDic->Set(uid, row);
    }
    // Rows have to be added before this call, because the boxes have their buffs by the time it
    // returns. The frame runs even when instantiation failed, and the result is then null, so
    // callers assert on it.
    RewardMapObj* Place() {
        engine::GameObject* object = app.templates().Instantiate(RewardMapObj::kTemplate, nullptr);
        auto* map = object != nullptr ? object->GetComponent<RewardMapObj>() : nullptr;
        app.RunFrames(1);
        return map;
    }
    // "-" marks a box with no text mesh, which keeps it apart from a mesh whose text is empty.
    static std::string Text(const StageRewardItemObj& box) { return box.textMesh != nullptr ? box.textMesh->text : "-"; }

    std::filesystem::path previous;
    RunLoadout* loadout = nullptr;
};

TEST_F(RewardMap, EachBoxOffersABuffAndOnlyTheFirstTakenGivesIt) {
    struct Case {
        const char* name;
        std::vector<int> taken;
    };
    // The numbers index rewardObj in the order of taking, and the front one is the take that must
    // count. With {1, 0}, box 1 gives its buff and box 0 is already inactive when its turn comes.
    const Case cases[] = {
        {"the first box", {0}},
        {"the last box", {2}},
        {"a second box after the first gives nothing", {1, 0}},
        {"the same box twice gives once", {2, 2}},
    };
    Buff(1, Effect::ATKUP);
    Buff(2, Effect::HPUP);
    Buff(3, Effect::CRTUP);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loadout outlives a case. Without the clear, buffs held from earlier cases would
        // break the size check of 1 below.
        loadout->stageBuffDic.clear();
        RewardMapObj* map = Place();
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->rewardObj.size(), static_cast<std::size_t>(RewardMapObj::kBoxes));
        for (std::size_t i = 0; i < map->rewardObj.size(); ++i) {
            const StageRewardItemObj* box = map->rewardObj[i];
            EXPECT_EQ(box->itemNum, static_cast<int>(i));
            ASSERT_NE(box->stageBuffData, nullptr);
            EXPECT_EQ(Text(*box), EnumName(box->stageBuffData->effect));
            EXPECT_TRUE(box->gameObject()->activeSelf());
        }

        // GetItem is called directly, even on a box the first take has switched off, so the
        // refusal has to come from the code behind it and not from the box being out of reach.
        for (int taken : c.taken) map->rewardObj[static_cast<std::size_t>(taken)]->GetItem();

        StageRewardItemObj* first = map->rewardObj[static_cast<std::size_t>(c.taken.front())];
        ASSERT_EQ(loadout->stageBuffDic.size(), 1u);
        // The size assertion above has to come first, since begin() of an empty dictionary must
        // not be dereferenced.
        const auto& [uid, held] = *loadout->stageBuffDic.begin();
        EXPECT_EQ(uid, first->stageBuffData->uid);
        EXPECT_EQ(held->overlap, 1);
        EXPECT_TRUE(map->getItem);
        for (const StageRewardItemObj* box : map->rewardObj) {
            if (box == first) continue;
            EXPECT_FALSE(box->gameObject()->activeSelf()) << "box " << box->itemNum << " went with the first take";
        }
        // The taken box opens on its item, which rises and then takes the box with it.
        EXPECT_FALSE(first->boxObj->activeSelf());
        EXPECT_TRUE(first->itemObj->activeSelf());
        EXPECT_TRUE(first->gameObject()->activeSelf());
        app.RunSeconds(1);
        EXPECT_FALSE(first->itemObj->activeSelf());
        EXPECT_FALSE(first->gameObject()->activeSelf());
        engine::GameObject::DestroyImmediate(map->gameObject());
    }
}

// No Buff() call is made here, so the map is placed over an empty table.
TEST_F(RewardMap, WithoutABuffOrAMapABoxGivesNothing) {
    RewardMapObj* map = Place();
    ASSERT_NE(map, nullptr);
    StageRewardItemObj* box = map->rewardObj[0];
    EXPECT_EQ(box->stageBuffData, nullptr) << "the table offers nothing";
    EXPECT_EQ(Text(*box), "");
    box->GetItem();
    EXPECT_TRUE(loadout->stageBuffDic.empty());

    // A box on its own, with no reward map behind it, ignores a touch.
    engine::GameObject* loose = app.templates().Instantiate(StageRewardItemObj::kTemplate, nullptr);
    auto* lone = loose->GetComponent<StageRewardItemObj>();
    lone->GetItem();
    EXPECT_TRUE(lone->boxObj->activeSelf());
    EXPECT_FALSE(lone->itemObj->activeSelf());
}

}  // namespace
