// The area skills a skill book gives strike a boss in their area as they strike any enemy: the
// burst every enemy of the map-wide area, the wave every enemy in its box where it stops.
#include "BossArena.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "character/CharacterSkillData.h"
#include "character/SkillObject.h"
#include "engine/Decimal.h"
#include "engine/Input.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "equipment/SkillItemData.h"
#include "run/GameManager.h"
#include "run/GameUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using EFFECT = CharacterSkillData::EFFECT;

class BossSkills : public runtest::BossArena {
protected:
    void SetUp() override {}
    // A new run of chapter stage 1 with the book in the profile's main skill slot.
    void PlayWith(const char* bookUid) {
        Boot();
        keepTheWayClear = false;
        auto book = std::make_shared<SkillItemData>();
        book->SetData(*store->GetSkillItemData(bookUid));
        book->instanceId = std::string("owned-") + bookUid;
        book->rarity = ItemData::Rarity::COMMON;
        ASSERT_TRUE(LoginManager::player->ChangeSkill(static_cast<int>(SkillItemData::SkillType::MAINSKILL), book));
        BossArena::SetUp();
        character = run->playerObj;
        ASSERT_NE(character, nullptr);
        character->SetInvincibleOn(true);
        if (GameUI::instance->autoAttackOn) GameUI::instance->AutoAttackClick();
        // Past the opening run-in, which the start map's shop ends, as the boss's map comes.
        ASSERT_TRUE(RunUntil(
            [&] {
                if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) {
                    engine::Input::TapPointer(app->ui().WorldToScreen(shop->closeButton->transform().position()));
                }
                return character->control && character->isGrounded && character->run;
            },
            8));
        keepTheWayClear = true;
    }

    CharacterObject* character = nullptr;
};

// The burst strikes each boss in the map-wide area, the flying dragon too; the wave each boss
// standing where it stops (a flying one stays above its way). The slime's, the mage's and the
// dragon's bodies move with no physics body of their own.
TEST_F(BossSkills, TheBurstAndTheWaveStrikeABossInTheirAreaForTheirPower) {
    struct Case {
        const char* book;
        EFFECT kind;
        const char* boss;
    };
    const Case cases[] = {
        {"skillmain1", EFFECT::MAPATTACK, "306"},   {"skillmain1", EFFECT::MAPATTACK, "302"},
        {"skillmain1", EFFECT::MAPATTACK, "307"},   {"skillmain1", EFFECT::MAPATTACK, "301"},
        {"skillmain3", EFFECT::FRONTATTACK, "306"}, {"skillmain3", EFFECT::FRONTATTACK, "302"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " on boss " + c.boss);
        PlayWith(c.book);
        SkillObject* skill = character->skillObject;
        ASSERT_EQ(skill->effect, static_cast<int>(c.kind));
        EnemyObject* boss = Bring<EnemyObject>(c.boss);
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(RunUntil([&] { return boss->bossAppear && run->SkillReady(); }, 8));
        boss->StopAllCoroutines();
        ASSERT_NE(boss->bodyCollider, nullptr);
        if (c.kind == EFFECT::FRONTATTACK) {
            const auto* tween = skill->effectObj->GetComponent<engine::TweenPosition>();
            ASSERT_NE(tween, nullptr);
            const float stop = skill->effectObj->transform().parent()->TransformPoint(tween->to).x;
            engine::Transform& root = scene->bossRoot->transform();
            root.SetPosition(root.position() + engine::Vector3{stop - boss->bodyCollider->transform().position().x, 0, 0});
        }
        app->RunFrames(2);
        // Its own hit alone: the character's swings at a boss in reach land meanwhile.
        engine::Decimal lastFrame = boss->life;
        std::optional<engine::Decimal> struck;
        run->onSkillEnd = [&](const std::string&) { struck = lastFrame - boss->life; };
        run->Skill();
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!struck) lastFrame = boss->life;
                return struck.has_value();
            },
            3));
        EXPECT_EQ(*struck, engine::Decimal(skill->skillPower)) << struck->ToString();
    }
}

}  // namespace
