// The run's pools: first in, first out, by key.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "run/BlockBase.h"
#include "run/GameManager.h"
#include "run/RunPool.h"

#include <gtest/gtest.h>

namespace {

class Pools : public ::testing::Test {
protected:
    Pools() { run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); }
    // Members are constructed before the constructor body runs, so the engine application exists
    // by the time the game object is created.
    engine::Application app;
    GameManager* run = nullptr;
};

// Asking for a key with nothing stored gives null, for blocks, enemies and map items alike; no new
// object is made in its place.
TEST_F(Pools, EmptyKeyGivesNone) {
    EXPECT_EQ(run->GetSavedBlock(BlockData::BlockType::WALL), nullptr);
    EXPECT_EQ(run->GetSavedEnemy("100"), nullptr);
    EXPECT_EQ(run->GetSavedMapItem(StageItemData::ItemType::GOLD), nullptr);
}

TEST_F(Pools, BlocksComeBackInTheOrderTheyWentIn) {
    auto* a = BlockBase::CreateTemplate(nullptr)->GetComponent<BlockBase>();
    auto* b = BlockBase::CreateTemplate(nullptr)->GetComponent<BlockBase>();
    run->SaveEnactiveBlock(BlockData::BlockType::WALL, a);
    run->SaveEnactiveBlock(BlockData::BlockType::WALL, b);
    // Asked while two walls are waiting: a key without entries must not hand out, or use up, those
    // of another. The null after both walls came back shows that fetching removes an entry.
    EXPECT_EQ(run->GetSavedBlock(BlockData::BlockType::EDGE), nullptr);
    EXPECT_EQ(run->GetSavedBlock(BlockData::BlockType::WALL), a);
    EXPECT_EQ(run->GetSavedBlock(BlockData::BlockType::WALL), b);
    EXPECT_EQ(run->GetSavedBlock(BlockData::BlockType::WALL), nullptr);
}

TEST_F(Pools, EnemiesByUid) {
    auto* enemy = engine::GameObject::Create("Enemy");
    run->SaveEnactiveEnemy("100", enemy);
    EXPECT_EQ(run->GetSavedEnemy("101"), nullptr);
    EXPECT_EQ(run->GetSavedEnemy("100"), enemy);
}

TEST_F(Pools, ADestroyedObjectIsPassedOver) {
    auto* gone = engine::GameObject::Create("Gone");
    auto* kept = engine::GameObject::Create("Kept");
    run->SaveEnactiveMapItem(StageItemData::ItemType::GOLD, gone);
    run->SaveEnactiveMapItem(StageItemData::ItemType::GOLD, kept);
    // The destroyed object stood at the front of the queue. The fetch has to drop it and go on to
    // the next entry, neither returning it nor stopping with null.
    engine::GameObject::DestroyImmediate(gone);
    EXPECT_EQ(run->GetSavedMapItem(StageItemData::ItemType::GOLD), kept);
}

TEST_F(Pools, InitEmptiesThePools) {
    run->SaveEnactiveEnemy("100", engine::GameObject::Create("Enemy"));
    // Entries left from before Init must not be handed out in the run that follows.
    run->Init();
    EXPECT_EQ(run->GetSavedEnemy("100"), nullptr);
}

}  // namespace
