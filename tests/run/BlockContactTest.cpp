// What a block does when the character touches it: traps by the side touched, breakable blocks
// under a dash (again after the block comes back from the pool), clear blocks lifting the character.
#include "ChainFixture.h"

#include "character/CharacterObject.h"
#include "engine/Decimal.h"
#include "run/BlockBase.h"
#include "run/BlockObject.h"

namespace {

using runtest::MapFile;

// Touches a block from inside each physics step, as the character's sensor reports a stay.
class Toucher : public engine::Component {
public:
    // Both pointers are borrowed and used without a null check, so a test sets them before it runs
    // the next frame.
    BlockObject* block = nullptr;
    CharacterObject* character = nullptr;
    int steps = 0;
    void FixedUpdate() override {
        // The cap keeps the contact at exactly 50 steps, even if more physics steps run before the
        // test looks at the count.
        if (steps >= 50) return;
        ++steps;
        block->Collide(character, {0, 1, 0});
    }
};

class BlockContact : public runtest::ChainFixture {
protected:
    BlockContact() {
        Setting("trap_basicDamage", "10");
        auto* body = engine::GameObject::Create("Player");
        body->tag = "Player";
        character = body->AddComponent<CharacterObject>();
        app.RunFrames(1);
        // Life is set after the first frame, so nothing the component does on starting can replace
        // these values.
        character->maxLife = engine::Decimal(1000);
        character->life = engine::Decimal(1000);
    }
    // Makes a new map under the stage root on each call and leaves earlier ones in place. The map
    // data has to be set before SetBlock, which fills blockObjectList from it.
    MapObject* Build(const MapFile& file) {
        auto* root = app.templates().Instantiate(library->mapRootPrefab, stageRoot->gameObject());
        auto* map = root->AddComponent<MapObj>();
        map->Init();
        map->SetMapData(MapManager::GetMapDataByTextAsset("201", file.Text()));
        map->SetBlock();
        app.RunFrames(1);  // the behaviours start
        return map;
    }
    // Counts from the 1000 given in the constructor, so a different starting life has to be
    // changed here too.
    int LifeLost() const { return 1000 - character->life.ToInt32(); }

    CharacterObject* character = nullptr;
};

TEST_F(BlockContact, TrapsHurtFromTheSideTheyFace) {
    struct Case {
        const char* name;
        const char* type;
        const char* value;
        bool hard;
        // The vertical part of the contact normal: 1 is a touch from above, -1 from below and 0
        // from the side.
        float normalY;
        int lost;
    };
    // With 1000 life, a value of 25 costs 250 and 30 costs 300; value 0 falls back to the
    // trap_basicDamage of 10 and costs 100 at the same rate. The hard stage raises the 250 to 650.
    const Case cases[] = {
        {"landing on spikes", "TRAP", "25", false, 1, 250},
        {"landing on spikes in a hard stage", "TRAP", "25", true, 1, 650},
        {"the side of upward spikes", "TRAP", "25", false, 0, 0},
        {"below upward spikes", "TRAP", "25", false, -1, 0},
        {"the default damage", "TRAP", "0", false, 1, 100},
        {"under downward spikes", "DOWNTRAP", "30", false, -1, 300},
        {"on top of downward spikes", "DOWNTRAP", "30", false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One character serves all the cases: life is refilled so that losses do not add up, and
        // invincibleOn is cleared so that an earlier hit cannot shield it from the next trap.
        character->life = engine::Decimal(1000);
        character->invincibleOn = false;
        // Set in every case, so the hard row does not leak into the rows after it.
        run->SetHard(c.hard);
        MapFile file;
        file.Block(c.type, 2, 1, 0, -4.2f, c.value);
        auto* trap = Build(file)->blockObjectList[0]->GetComponent<BlockObject>();
        ASSERT_NE(trap, nullptr);
        trap->Collide(character, {0, c.normalY, 0});
        EXPECT_EQ(LifeLost(), c.lost);
    }
}

TEST_F(BlockContact, EnduringTrapsCostLifeByTheTimeTouched) {
    MapFile file;
    file.Block("ENDURETRAP", 2, 1, 0, -4.2f);
    auto* trap = Build(file)->blockObjectList[0]->GetComponent<BlockObject>();
    ASSERT_NE(trap, nullptr);
    auto* toucher = engine::GameObject::Create("Toucher")->AddComponent<Toucher>();
    toucher->block = trap;
    toucher->character = character;
    // Fifty physics steps of 0.02 s of contact: ten life a second.
    while (toucher->steps < 50) app.RunFrames(1);
    EXPECT_NEAR(character->life.ToDouble(), 990, 1e-3);
}

// A pooled breakable block once broken by a dash kept its broken flag and never broke by a dash
// again; each build makes it whole.
TEST_F(BlockContact, ADashBreaksAPooledBlockAgain) {
    MapFile file;
    file.Block("BREAK", 1, 2, 6, -3.4f);
    character->dashOn = true;
    for (int build = 1; build <= 3; ++build) {
        SCOPED_TRACE(build);
        MapObject* map = Build(file);
        BlockBase* block = map->blockObjectList[0];
        ASSERT_TRUE(block->gameObject()->activeSelf());
        block->GetComponent<BlockObject>()->Collide(character, {-1, 0, 0});
        EXPECT_FALSE(block->gameObject()->activeSelf());
        // Hands the broken block back to the pool, from which the next round's Build takes it.
        map->SaveBlock();
    }
    // One saved block after three rounds shows that the same one was reused; three separate blocks
    // would leave a count of 3.
    EXPECT_EQ(run->blockSaveListDic.Count(BlockData::BlockType::BREAK), 1u);
}

TEST_F(BlockContact, OnlyADashBreaksByContact) {
    MapFile file;
    file.Block("BREAK", 1, 2, 6, -3.4f);
    BlockBase* block = Build(file)->blockObjectList[0];
    // The same sideways touch as in the dash test, but dashOn is left unset, so the dash alone
    // makes the difference.
    block->GetComponent<BlockObject>()->Collide(character, {-1, 0, 0});
    EXPECT_TRUE(block->gameObject()->activeSelf());
    // Shows that this block can be broken, so its surviving the touch was not down to its being
    // unbreakable.
    block->GetComponent<BlockObject>()->Attacked(10);
    EXPECT_FALSE(block->gameObject()->activeSelf());
}

TEST_F(BlockContact, AClearBlockLiftsACharacterBelowIt) {
    struct Case {
        const char* name;
        float characterY;
        float expectedY;
    };
    // From -5 the character is put at -3.4, which is 0.8 above the block's y of -4.2; at -2 it is
    // already higher and stays. The normal is the same in both cases, so the character's height
    // decides.
    const Case cases[] = {{"below", -5, -3.4f}, {"above", -2, -2}};
    MapFile file;
    file.Block("CLEARBLOCK", 3, 1, 0, -4.2f);
    BlockBase* block = Build(file)->blockObjectList[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->transform().SetPosition({1, c.characterY, 0});
        block->GetComponent<BlockObject>()->Collide(character, {0, 1, 0});
        EXPECT_FLOAT_EQ(character->transform().position().y, c.expectedY);
        EXPECT_FLOAT_EQ(character->transform().position().x, 1);
    }
}

}  // namespace
