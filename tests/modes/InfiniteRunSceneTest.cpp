// The infinite run over the sample pack: a boost that carries the character through a breakable
// block it stood against gives the way back to it, so the run goes on; a fixed section plays the
// maps it names.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/FrontSensor.h"
#include "data/Cell.h"
#include "modes/InfiniteModeData.h"
#include "run/BlockBase.h"
#include "run/BlockData.h"
#include "run/GameUI.h"
#include "run/MapManager.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class InfiniteRunScene : public runtest::SampleStage {
protected:
    // The infinite run on its start map's flat ground, the character running; the maps' energy
    // fires no wind field of its own.
    void Start() {
        PlayStage(StageData::MapType::INFINITE, 1, 5);
        character = run->playerObj;
        ASSERT_NE(character, nullptr);
        gauge = run->infiniteWindFieldMax;
        run->infiniteWindFieldMax = INT_MAX;
        for (int i = 0; i < 180 && (character->opening || !character->control || !character->isGrounded); ++i) Step();
        ASSERT_TRUE(character->control && character->isGrounded);
        ASSERT_EQ(run->mapObjects.front()->mapName, "100") << "the sample's start map";
    }
    // A frame with any shop the maps open closed again, so the run never holds.
    void Step() {
        app->RunFrames(1);
        if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
    }
    // A breakable block as the maps build it, standing on the way a little ahead of the character.
    engine::GameObject* BreakableBlockAhead() {
        auto* object = app->templates().Instantiate(library->blockBasePrefab, scene->stageRoot->gameObject());
        auto* block = object != nullptr ? object->GetComponent<BlockBase>() : nullptr;
        if (block == nullptr) return nullptr;
        auto row = std::make_shared<BlockData>();
        row->blockType = BlockData::BlockType::BREAK;
        row->width = 1;
        row->height = 4;
        row->floor = 2;
        object->SetActive(true);
        block->SetMapBG(1);
        block->SetData(row);
        block->AssembleKind();
        object->transform().SetPosition(character->transform().position() + engine::Vector3{2.5f, 1.5f, 0});
        return object;
    }
    CharacterObject* character = nullptr;
    int gauge = 0;
};

TEST_F(InfiniteRunScene, ABoostThroughABreakableBlockTheCharacterStoodAgainstLetsTheRunGoOn) {
    struct Boost {
        const char* name;
        void (*fire)(GameManager&, CharacterObject&, int gauge);
        bool (*runs)(const CharacterObject&);
    };
    const Boost boosts[] = {
        {"a full wind gauge", [](GameManager& run, CharacterObject&, int gauge) {
             run.infiniteWindFieldMax = gauge;
             run.AddWindFieldItem(gauge);
             run.infiniteWindFieldMax = INT_MAX;
         },
         [](const CharacterObject& c) { return c.infiniteWindFieldOn; }},
        {"a dash item", [](GameManager&, CharacterObject& c, int) { c.GetDashItem(); },
         [](const CharacterObject& c) { return c.windFieldOn; }},
    };
    for (const Boost& boost : boosts) {
        SCOPED_TRACE(boost.name);
        Boot();
        Start();
        if (HasFatalFailure()) return;
        engine::GameObject* block = BreakableBlockAhead();
        ASSERT_NE(block, nullptr);
        const auto& listed = character->frontSensor->CollideList;
        for (int i = 0; i < 60 * 5 && std::find(listed.begin(), listed.end(), block) == listed.end(); ++i) Step();
        ASSERT_TRUE(character->isBlocked) << "the block stops the run";
        ASSERT_TRUE(scene->stageRoot->isBlocked);

        // The boost begins while the block holds the character, and breaks it.
        boost.fire(*run, *character, gauge);
        ASSERT_TRUE(boost.runs(*character));
        for (int i = 0; i < 60 * 10 && boost.runs(*character); ++i) Step();
        ASSERT_FALSE(boost.runs(*character));
        EXPECT_FALSE(block->activeSelf()) << "broken on the way";

        const float x = scene->stageRoot->transform().position().x;
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_FALSE(character->isBlocked);
        EXPECT_FALSE(scene->stageRoot->isBlocked);
        EXPECT_LT(scene->stageRoot->transform().position().x, x - 1) << "the stage scrolls on";
    }
}

}  // namespace

namespace {

class InfiniteSections : public runtest::SampleStage {};

// The sample's sixth section is a fixed one: its slots take the maps its text names, in turn,
// where the sections around it draw theirs by category.
TEST_F(InfiniteSections, TheSamplesFixedSectionPlaysTheMapsItNamesInTurn) {
    std::vector<std::pair<std::string, int>> chained;
    onMapChained = [&chained](const std::string& name, int slot) { chained.emplace_back(name, slot); };
    PlayStage(StageData::MapType::INFINITE, 1, 5);
    const auto sections = store->GetInfiniteModeTypeData(1);
    ASSERT_NE(sections, nullptr);
    ASSERT_GE(sections->size(), 7u);
    const InfiniteModeData& fixed = *(*sections)[5];
    const std::vector<std::string> named = Cell::Split(fixed.mapListString, '/');
    ASSERT_EQ(named.front(), "0") << "not a random section";
    ASSERT_EQ(fixed.mapNum, 5);
    // The slots of the five sections before it, then its own and one of the next.
    while (run->mapUseNum <= 31) run->CreateMap();
    std::vector<std::string> sixth;
    for (const auto& [name, slot] : chained) {
        if (name != "900" && slot >= 26 && slot <= 30) sixth.push_back(name);
    }
    EXPECT_EQ(sixth, std::vector<std::string>(named.begin() + 1, named.begin() + 6));
    EXPECT_EQ(run->infiniteLevel, 7);
    for (const auto& [name, slot] : chained) {
        if (name == "900" || slot == 0) continue;
        SCOPED_TRACE(name);
        EXPECT_GT(MapManager::GetCategory(std::stoi(name)), 0) << "every ordinary slot plays a map of the maps' categories";
    }
}

}  // namespace
