// The fuse popup on the inventory the lobby builds from the sample pack: its scroll list and the
// fuse-all pressed through its button, with the pending work, the show and the result list.
#include "tests/equipment/FuseFixture.h"
#include "tests/equipment/InventoryFixture.h"

#include "engine/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UISprite.h"
#include "equipment/FuseAllAnimation.h"
#include "equipment/FuseAllResultPopup.h"
#include "equipment/ReforgePopup.h"
#include "equipment/ReforgeSelectedObj.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenScale.h"
#include "events/AchievementData.h"
#include "online/ServerScriptManager.h"

#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

using fusetest::Press;
using inventorytest::SampleInventory;
using Step = EquipmentData::UpgradeRarity;

// The achievement dictionary is keyed by int, hence the cast of the enum value.
constexpr int kFuse = static_cast<int>(AchievementData::ClearCondition::EQUIPMENTFUSE);

// Opens the fuse popup on an inventory built from the sample pack and presses its real buttons,
// then lets the app run for set times to follow the show. Tests grant their items before
// OpenPopup, since the list is read as the popup opens. A test that sends an upload calls Gateway
// first, and the destructor removes that object again.
class FusePopup : public SampleInventory {
protected:
    // Starting the counter at 0 lets a test read the number of fuses straight from it.
    FusePopup() { LoginManager::player->achievementDic.Set(kFuse, 0); }
    ~FusePopup() override {
        // The pointer is null in tests that did not call Gateway. Where it is set, the object is
        // destroyed at once so that it does not last into the next test.
        if (gateway != nullptr) engine::GameObject::DestroyImmediate(gateway->gameObject());
    }

    ReforgePopup* OpenPopup() { return fusetest::OpenFuse(Open()); }

    // Returns instance ids in scroll order for one side of the list: what can start a fuse, or
    // what cannot.
    static std::vector<std::string> Listed(const ReforgePopup& popup, bool fuseable) {
        std::vector<std::string> ids;
        for (const auto& record : popup.itemListReuseGrid->items()) {
            // The grid stores records of a general type, so the cast picks out item cells, and
            // records of another kind are passed over.
            const auto* cell = dynamic_cast<const ReforgeItemCell*>(record.get());
            if (cell != nullptr && cell->fuseable == fuseable) ids.push_back(cell->equip->instanceId);
        }
        return ids;
    }

    // A gateway without a back end: every upload answers at once, with a failure.
    void Gateway() { gateway = engine::GameObject::Create("ServerScriptManager")->AddComponent<ServerScriptManager>(); }

    // Not owned by this pointer: the component belongs to its game object, which the destructor
    // destroys.
    ServerScriptManager* gateway = nullptr;
};

// Nine COMMON swords make three UNCOMMON ones, which make one RARE. That is 3 + 1 = 4 fuses and 8
// consumed items, the numbers checked below.
TEST_F(FusePopup, FuseAllCascadesNineSwordsIntoOneRareAndKeepsTheWorkForTheUpload) {
    for (int i = 1; i <= 9; ++i) Own(fmt::format("s{}", i), "sword1", Step::COMMON);
    // With the one armor material this HERO item can be fused by hand. It is here to show that the
    // fuse-all leaves such items alone.
    Own("hero", "armor1", Step::HERO);
    LoginManager::player->itemDic.Set("armorUpgradeItemH", 1);
    // Has to exist before the press, which starts the upload.
    Gateway();
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    // This sprite stands for a usable button; common_box_103 takes its place once no triple is
    // left.
    EXPECT_EQ(popup->autoFuseButton->spriteName(), "common_box_101");
    EXPECT_THAT(Listed(*popup, true), ::testing::ElementsAre("hero", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"));
    // The held unit has its own cell, but a material cannot start a fuse and so counts as not
    // fuseable.
    EXPECT_THAT(Listed(*popup, false), ::testing::ElementsAre("armorUpgradeItemH_0"));

    Press(*popup, "AutoFuseButton");
    const auto& owned = LoginManager::equipDic;
    // The first sword is the main in both rounds and keeps its instance id; the other eight are
    // used up.
    ASSERT_TRUE(owned.ContainsKey("s1"));
    EXPECT_EQ(owned.At("s1")->rarity, ItemData::Rarity::RARE);
    EXPECT_EQ(owned.At("s1")->upgradeRarity, Step::RARE);
    for (const char* gone : {"s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"}) EXPECT_FALSE(owned.ContainsKey(gone)) << gone;
    const Player& player = *LoginManager::player;
    // The pending record holds the final rarity and not the UNCOMMON step in between, so one
    // record covers both rounds of this sword.
    EXPECT_EQ(player.fuseDataDic.At("s1").rarity, static_cast<int>(ItemData::Rarity::RARE));
    EXPECT_EQ(player.removeDataDic.Count(), 8u);
    EXPECT_EQ(player.achievementDic.At(kFuse), 4);
    EXPECT_EQ(popup->autoFuseButton->spriteName(), "common_box_103") << "no triple left";
    // The single RARE sword has moved to the other side, while the HERO armor and its material are
    // untouched.
    EXPECT_THAT(Listed(*popup, true), ::testing::ElementsAre("hero")) << "the lists are rebuilt at once";

    // The upload answers before the show ends: the show's end then offers the confirm button.
    EXPECT_TRUE(popup->fuseAllCSOn);
    // Long enough for the answer but not for the show, so the flag can be seen falling while the
    // result list is still closed.
    app->RunSeconds(0.3);
    EXPECT_FALSE(popup->fuseAllCSOn) << "held from the press until the upload answered";
    EXPECT_FALSE(popup->fuseAllResultPopup->IsOpen());
    app->RunSeconds(1.0);
    ASSERT_TRUE(popup->fuseAllResultPopup->IsOpen());
    EXPECT_TRUE(popup->fuseAllResultPopup->confirmButtonObj->activeSelf());
    // Three cards for each of the four fuses, 12 in all.
    EXPECT_EQ(popup->fuseAllAnimation->maxItemNum, 3 * 4);
}

// Two copies are one short of a triple. The press must leave items, pending work and the upload
// flag as they were, so no gateway is needed.
TEST_F(FusePopup, FuseAllWithoutATripleChangesNothing) {
    Own("s1", "sword1", Step::COMMON);
    Own("s2", "sword1", Step::COMMON);
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Press(*popup, "AutoFuseButton");
    EXPECT_EQ(LoginManager::equipDic.Count(), 2u);
    EXPECT_TRUE(LoginManager::player->fuseDataDic.Empty());
    EXPECT_FALSE(popup->fuseAllCSOn);
}

TEST_F(FusePopup, TheShowFliesThreeCardsAFuseAndMergesOnceTheLastArrives) {
    for (int i = 1; i <= 3; ++i) Own(fmt::format("s{}", i), "sword1", Step::COMMON);
    Gateway();
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Press(*popup, "AutoFuseButton");
    FuseAllAnimation& show = *popup->fuseAllAnimation;
    // The count is in cards: two consumed items are one fuse, and a fuse is shown with three
    // cards.
    ASSERT_EQ(show.maxItemNum, 3) << "two consumed items are one fuse";
    ASSERT_EQ(show.reforgeSelectedObjList.size(), 3u);
    for (std::size_t c = 0; c < 3; ++c) {
        const ReforgeSelectedObj& card = *show.reforgeSelectedObjList[c];
        // Depths go up in twos, 15, 17 and 19, so no two card backgrounds share one.
        EXPECT_EQ(card.bgSprite->depth(), 15 + 2 * static_cast<int>(c));
        ASSERT_NE(card.selectedEquipmentData, nullptr);
        EXPECT_EQ(card.selectedEquipmentData->instanceId, "s3") << "the last consumed item of the fuse";
    }
    // A tenth of a second in, the cards are still on their way.
    app->RunSeconds(0.1);
    EXPECT_EQ(show.tweenEndCount, 0);
    EXPECT_FALSE(show.tweenScale->enabled()) << "no merge before the cards are in";
    // At 0.4 seconds in total the three flights have ended, and the count of 3 is what lets the
    // merge begin.
    app->RunSeconds(0.3);
    EXPECT_EQ(show.tweenEndCount, 3);
    EXPECT_TRUE(show.tweenScale->enabled()) << "the merge plays once the third card is in";
    // The flight ends in the centre, so the third card must rest at 0,0.
    const engine::Vector3 at = show.reforgeSelectedObjList[2]->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_FALSE(popup->fuseAllResultPopup->IsOpen());
    // The merge ends in the burst, which plays until the result list opens.
    ASSERT_NE(show.burst, nullptr);
    // Waits frame by frame for the effect instead of for a fixed time. The limit of 60 frames
    // keeps a burst that does not come from hanging the test; the check below then fails.
    for (int frame = 0; frame < 60 && !show.particleEffect->activeSelf(); ++frame) app->RunFrames(1);
    EXPECT_TRUE(show.burst->isPlaying());
    EXPECT_FALSE(popup->fuseAllResultPopup->IsOpen());
    // The opening of the result list ends the show: burst, effect object and blocking background
    // all have to be off.
    app->RunSeconds(0.8);
    EXPECT_TRUE(popup->fuseAllResultPopup->IsOpen());
    EXPECT_FALSE(show.burst->isPlaying());
    EXPECT_FALSE(show.particleEffect->activeSelf());
    EXPECT_FALSE(show.blockBGObj->activeSelf());
}

TEST_F(FusePopup, TheResultListsItemsByRarityThenTheGoldAndTheStones) {
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    FuseAllResultPopup& result = *popup->fuseAllResultPopup;
    // Given with the lower rarity first, so the expected order of hero before rare can only come
    // from sorting.
    const std::vector<std::shared_ptr<EquipmentData>> raised{Own("rare", "sword1", Step::RARE), Own("hero", "armor1", Step::HERO)};
    // Zero-filled, so five of the seven kinds are empty and must not take up a cell.
    std::array<int, 7> stones{};
    stones[1] = 2;
    stones[5] = 3;
    // What each shown card says, with its place.
    const auto shown = [&result] {
        std::vector<std::string> cells;
        for (const ReforgeSelectedObj* card : result.resultItemList) {
            // Cards that are not in use stay in the list but inactive, and are left out here.
            if (!card->gameObject()->activeSelf()) continue;
            const engine::Vector3 at = card->transform().localPosition();
            // A card without equipment shows gold or stones, and its number label is then the only
            // thing that tells it apart.
            const std::string what = card->selectedEquipmentData != nullptr ? card->selectedEquipmentData->instanceId
                                                                            : card->numLabel->text();
            cells.push_back(fmt::format("{} {},{}", what, at.x, at.y));
        }
        return cells;
    };
    // The diagnostic log's markers say how far each list got.
    std::vector<std::string> markers;
    // The handler writes to the local vector by reference, so it has to be removed before this
    // test returns.
    const int handler = engine::Log::AddHandler([&markers](std::string_view message, std::string_view, engine::LogType) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (message.rfind("SetPopup", 0) == 0) markers.emplace_back(message);
    });
    const auto markedUpTo = [&markers](int last) {
        std::vector<std::string> expected;
        for (int n = 1; n <= last; ++n) expected.push_back(fmt::format("SetPopup{}", n));
        const bool all = markers == expected;
        // Emptied after the comparison so that the next SetPopup call is measured from its own
        // first marker.
        markers.clear();
        return all;
    };
    result.SetPopup("word_get", &raised, 300, stones);
    // Two items, the gold and two kinds of stones make five cells, which fill one row from -400 to
    // 400 in steps of 200.
    EXPECT_THAT(shown(), ::testing::ElementsAre("hero -400,150", "rare -200,150", "300 0,150", "2 200,150", "3 400,150"));
    EXPECT_TRUE(markedUpTo(11));
    const std::vector<std::shared_ptr<EquipmentData>> one{raised[0]};
    result.SetPopup("word_get", &one, 0, {});
    // The same popup object is used again: the four cards left from the longer list must be hidden
    // and the one cell centred.
    EXPECT_THAT(shown(), ::testing::ElementsAre("rare 0,150"));
    EXPECT_TRUE(markedUpTo(7)) << "a list without gold ends before its gold cell";
    // The last call below is checked by its cells alone.
    engine::Log::RemoveHandler(handler);
    result.SetPopup("word_get", &one, 0, stones);
    EXPECT_THAT(shown(), ::testing::ElementsAre(::testing::StartsWith("rare "))) << "stones are listed only beside gold";
}

// The arguments are the cell's index and the number of cells. From five cells on, x is -400 + 200
// * (k % 5) and each further row is 200 lower, so index 5 of 6 starts the second row at -400,-50.
// Fewer cells are centred: index 1 of 2 gives 200 - 100 = 100.
TEST(FuseAllResult, CellsSitFiveToARowOrCentred) {
    struct Case {
        int k, t;
        float x, y;
    };
    const Case cases[] = {{0, 5, -400, 150}, {1, 5, -200, 150}, {4, 5, 400, 150}, {5, 6, -400, -50},
                          {0, 1, 0, 150},    {1, 2, 100, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.k << " of " << c.t);
        const engine::Vector3 at = FuseAllResultPopup::CellPosition(c.k, c.t);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, c.y);
    }
}

TEST(FuseAllShow, FusesShownAndStartPointsOutsideTheCentre) {
    // Two consumed items count as one fuse and an odd one is dropped, so 9 gives 4. Ten would give
    // 5, but the show stops at 4.
    EXPECT_EQ(FuseAllAnimation::ShownFuses(2), 1);
    EXPECT_EQ(FuseAllAnimation::ShownFuses(9), 4);
    EXPECT_EQ(FuseAllAnimation::ShownFuses(10), 4);
    EXPECT_EQ(FuseAllAnimation::ShownFuses(40), 4);
    // The start point can differ from call to call, so many draws are checked and not a single
    // one.
    for (int i = 0; i < 500; ++i) {
        const engine::Vector3 at = FuseAllAnimation::StartPoint();
        // At least one coordinate must be 200 or more from the centre: 250,0 is accepted and
        // 150,-150 is not. The two checks below set the outer limit at 400.
        EXPECT_FALSE(std::abs(at.x) < 200 && std::abs(at.y) < 200) << at.x << ", " << at.y;
        EXPECT_LE(std::abs(at.x), 400);
        EXPECT_LE(std::abs(at.y), 400);
    }
}

}  // namespace
