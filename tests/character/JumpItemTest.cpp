// The jump item on a character alone: the throw up, the short window with its hit box and
// invincibility, a second item closing the first window, and what the hit box strikes.
#include "tests/character/CharacterFixture.h"

#include "character/DashSkillObj.h"
#include "character/JumpItemEffect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

namespace {

using AttackType = AttackEffectObject::AttackType;

using charactertest::RecordingEnemy;

// A character equipped with what a jump item needs. SetUp equips the first one; a test that makes
// a new character must call Equip again, because the pointers below still refer to the parts of
// the previous one.
class JumpItem : public charactertest::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        Equip();
    }
    // The body, the dash skill's box and the jump item's hit box the character template gives.
    void Equip() {
        body = object->AddComponent<engine::Rigidbody2D>();
        character->m_rigidbody = body;
        engine::GameObject* skill = engine::GameObject::Create("DashSkill", object);
        dashBox = skill->AddComponent<engine::BoxCollider2D>();
        dashBox->SetTrigger(true);
        dash = skill->AddComponent<DashSkillObj>();
        dash->characterObject = character;
        character->dashSkillObject = dash;
        engine::GameObject* box = engine::GameObject::Create("JumpItem", object);
        box->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        // Switched off before the effect is added, so the hit box begins at rest and only taking
        // an item turns it on.
        box->SetActive(false);
        hitBox = box->AddComponent<JumpItemEffect>();
        hitBox->characterObject = character;
        character->jumpItemObj = hitBox;
        // One frame passes before a test acts, so the new components are past their first update.
        app.RunFrames(1);
    }
    // All the signs of an open window must agree: the character's flag, the effect's flag, the
    // active object and the quiet dash box.
    bool WindowOpen() const {
        return character->jumpItemOn && hitBox->on && hitBox->gameObject()->activeSelf() && !dashBox->enabled();
    }
    // The dash item's box back as its dash needs it: on while that dash strikes.
    bool WindowClosed() const {
        // Not the mere opposite of WindowOpen: a window closed only in part, such as a flag left
        // on, satisfies neither of the two.
        return !character->jumpItemOn && !hitBox->on && !hitBox->gameObject()->activeSelf() && dashBox->enabled() == dash->on;
    }
    bool InState(const char* state) const { return animator->GetCurrentAnimatorStateInfo().IsName(state); }

    engine::Rigidbody2D* body = nullptr;
    engine::BoxCollider2D* dashBox = nullptr;
    DashSkillObj* dash = nullptr;
    JumpItemEffect* hitBox = nullptr;
};

TEST_F(JumpItem, ItThrowsTheCharacterUpUnlessDeadOrAfterTheEnd) {
    struct Case {
        const char* name;
        int life;
        bool gameEnd;
        bool thrown;
    };
    const Case cases[] = {
        {"alive", 1000, false, true},
        {"no life left", 0, false, false},
        {"run ended for it", 1000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        Equip();
        character->life = engine::Decimal(c.life);
        character->gameEnd = c.gameEnd;
        // Running and falling at once, so both parts can be seen to be cleared: the throw ends at
        // exactly (0, 20), not at (3, 16). A refused item leaves (3, -4) as it was.
        body->SetVelocity({3, -4});

        character->GetJumpItem();

        EXPECT_EQ(WindowOpen(), c.thrown);
        EXPECT_EQ(character->GetInvincibleOn(), c.thrown);
        // The whole list is compared, so a refused item must be silent and an accepted one plays
        // its sound once.
        EXPECT_EQ(hooks.sounds, c.thrown ? std::vector<int>{29} : std::vector<int>{});
        if (c.thrown) {
            EXPECT_EQ(body->velocity(), (engine::Vector2{0, 20})) << "the fall and the run stopped, then the impulse";
            EXPECT_FLOAT_EQ(body->gravityScale(), 5);
            EXPECT_EQ(character->currentJumpCount, 1) << "the later jumps kept";
            EXPECT_TRUE(InState("JumpItem"));
        } else {
            EXPECT_EQ(body->velocity(), (engine::Vector2{3, -4}));
        }
    }
}

TEST_F(JumpItem, TheWindowClosesAfterAThirdOfASecondAndASecondItemOpensAFreshOne) {
    character->GetJumpItem();
    app.RunSeconds(0.2);
    EXPECT_TRUE(WindowOpen());

    character->GetJumpItem();
    app.RunSeconds(0.25);
    EXPECT_TRUE(WindowOpen()) << "0.45 s after the first, still open";
    EXPECT_TRUE(character->GetInvincibleOn());

    app.RunSeconds(0.1);
    EXPECT_TRUE(WindowClosed());
    EXPECT_FALSE(character->GetInvincibleOn());
    EXPECT_TRUE(InState("Jump"));
}

// The dash flag is set by hand and no dash item is taken, so nothing but the window could end the
// invincibility during the 0.35 s.
TEST_F(JumpItem, DuringADashTheWindowLeavesTheDashInvincibleAndInItsState) {
    character->dashOn = true;
    // A state chosen as a marker: if opening or closing the window played its own animation during
    // a dash, Idle would be gone.
    animator->Play("Idle");
    character->GetJumpItem();
    EXPECT_TRUE(WindowOpen());
    EXPECT_TRUE(InState("Idle"));

    app.RunSeconds(0.35);
    EXPECT_TRUE(WindowClosed());
    EXPECT_TRUE(character->GetInvincibleOn()) << "left for the dash to end";
    EXPECT_TRUE(InState("Idle"));
}

// The dash item's box rests while no dash of its own strikes; a window in the middle of that dash
// quiets it, and it strikes again once the window closes.
TEST_F(JumpItem, TheDashItemsBoxIsQuietOnlyForTheWindowOfItsDash) {
    // Equip does not switch this box off, so its being quiet is the work of the dash skill at
    // rest.
    EXPECT_FALSE(dashBox->enabled());
    character->GetDashItem();
    EXPECT_TRUE(dashBox->enabled());
    character->GetJumpItem();
    EXPECT_TRUE(WindowOpen());

    app.RunSeconds(0.35);
    // The dash must outlast the window for the next checks to mean anything: with the dash over,
    // WindowClosed would accept a box that is still off.
    ASSERT_TRUE(dash->on);
    EXPECT_TRUE(WindowClosed());
    EXPECT_TRUE(dashBox->enabled());

    app.RunSeconds(1);
    EXPECT_FALSE(dash->on);
    EXPECT_FALSE(dashBox->enabled());
}

// The hit box is inactive here because no item was taken, and the physics would not report
// contacts for it; the direct call tests its choice by tag alone. All three targets have the same
// build and place, so only the tag can make the difference.
TEST_F(JumpItem, TheHitBoxStrikesEnemiesAtDashPowerAndNothingElse) {
    struct Case {
        const char* name;
        const char* tag;
        bool struck;
    };
    const Case cases[] = {{"an enemy", "Enemy", true}, {"a block", "Block", false}, {"an item", "Item", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = charactertest::MakeEnemyWithBody<RecordingEnemy>(1, c.tag);
        hitBox->OnTriggerEnter2D(target.body);
        EXPECT_EQ(target.enemy->hits, c.struck ? std::vector<AttackType>{AttackType::DASH} : std::vector<AttackType>{});
        if (c.struck) {
            // The push is checked for the struck target only; the others are covered by their
            // empty hit list.
            EXPECT_EQ(target.enemy->pushes, (std::vector<engine::Vector2>{{18, 6}}));
        }
    }
}

}  // namespace
