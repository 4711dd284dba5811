// Infinite mode's wind field on a character alone: what it asks of the run, how long it and its
// invincibility last, what it strikes, the dash item it ends, and the early end that gives
// everything back.
#include "tests/character/CharacterFixture.h"

#include "character/AttackSensor.h"
#include "character/DashSkillObj.h"
#include "character/FrontSensor.h"
#include "character/InfiniteWindFieldObj.h"
#include "character/MagnetSelfObj.h"
#include "character/WeaponObj.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace {

using AttackType = AttackEffectObject::AttackType;

using charactertest::RecordingEnemy;

// Holds one looping half-second clip and a controller with one state. The carry test looks for
// that state by the name fx_windfieldbuff, so the two have to stay in step.
constexpr const char* kWindContent = R"({
  "clips": {"wind/fx_windfieldbuff": {"length": 0.5, "loop": true}},
  "controllers": {"wind": {"states": [{"name": "fx_windfieldbuff", "clip": "wind/fx_windfieldbuff"}]}}
})";

// Each test starts with a character that already wears the whole set. The strike tests call
// OnTriggerEnter2D by hand with an enemy's body, so none of them depends on the physics step
// finding a contact.
class WindField : public charactertest::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // Loaded before Equip, which asks for the controller by name. ASSERT stops the set-up here
        // if the document does not parse.
        ASSERT_TRUE(app.animation().library().LoadDocument("wind", kWindContent));
        Equip();
    }
    // The sensors, the dash skill object and the wind-field object the character template gives;
    // a weapon that makes the dash attack the character's attack.
    void Equip() {
        engine::GameObject* front = engine::GameObject::Create("FrontSensor", object);
        front->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        character->frontSensor = front->AddComponent<FrontSensor>();
        character->meleeAttackSensor = engine::GameObject::Create("MeleeSensor", object)->AddComponent<AttackSensor>();
        auto* weapon = engine::GameObject::Create("Weapon", object)->AddComponent<WeaponObj>();
        weapon->characterObject = character;
        // With atk 100 and a coefficient of 1 the dash attack is worth 100 before bonuses, so a
        // skill bonus of 20 reads directly as 120 damage.
        weapon->dashCoefficient = 1;
        character->weaponObj = weapon;
        character->atk = 100;

        engine::GameObject* skill = engine::GameObject::Create("DashSkill", object);
        dash = skill->AddComponent<DashSkillObj>();
        dash->characterObject = character;
        character->dashSkillObject = dash;

        engine::GameObject* field = engine::GameObject::Create("WindField", object);
        wind = field->AddComponent<InfiniteWindFieldObj>();
        wind->characterObject = character;
        // The time the duration test measures against: still on at 4.9 s, over at 5.1 s.
        wind->duration = 5;
        wind->effectObj = engine::GameObject::Create("Effect", field);
        // The effect, the animated object and the magnet all begin inactive, so finding them
        // active later shows that the wind field turned them on.
        wind->effectObj->SetActive(false);
        engine::GameObject* animated = engine::GameObject::Create("Wind", field);
        wind->dashEffectAnimator = animated->AddComponent<engine::Animator>();
        EXPECT_TRUE(wind->dashEffectAnimator->SetController("wind"));
        animated->SetActive(false);
        engine::GameObject* magnet = engine::GameObject::Create("Magnet", field);
        magnet->SetActive(false);
        wind->magnetObj = magnet->AddComponent<MagnetSelfObj>();
        character->infiniteWindFieldObj = wind;
        // Gives the added components a frame before a test calls into them.
        app.RunFrames(1);
    }
    // True needs all three parts active. False says no more than that one of them is hidden, which
    // is why ExpectGivenBack checks each part by itself.
    bool WindShown() const {
        return wind->effectObj->activeSelf() && wind->dashEffectAnimator->gameObject()->activeSelf() &&
               wind->magnetObj->gameObject()->activeSelf();
    }
    // The two sensors are silenced differently: the front one by its sensorOn flag with its object
    // left alone, the melee one by making its object inactive.
    bool FrontSensing() const { return character->frontSensor->sensorOn; }
    bool MeleeSensing() const { return character->meleeAttackSensor->gameObject()->activeSelf(); }
    // Everything the wind field took from the character is given back.
    void ExpectGivenBack() {
        EXPECT_FALSE(wind->on);
        EXPECT_FALSE(character->infiniteWindFieldOn);
        EXPECT_FALSE(character->skillOn);
        EXPECT_FALSE(character->attackDisable);
        EXPECT_FALSE(character->jumpDisable);
        EXPECT_TRUE(FrontSensing());
        EXPECT_TRUE(MeleeSensing());
        EXPECT_FALSE(wind->effectObj->activeSelf());
        EXPECT_FALSE(wind->dashEffectAnimator->gameObject()->activeSelf());
        EXPECT_FALSE(wind->magnetObj->gameObject()->activeSelf());
        // The magnet's hold is a count, 1 while the wind blows, and its scale goes from 1.5 to 2
        // and back. A start without its matching release would show up in both.
        EXPECT_EQ(wind->magnetObj->overlap, 0);
        EXPECT_FLOAT_EQ(wind->magnetObj->transform().localScale().x, 1.5f);
    }

    DashSkillObj* dash = nullptr;
    InfiniteWindFieldObj* wind = nullptr;
};

TEST_F(WindField, ItCarriesTheCharacterUnlessDeadOrAfterTheEnd) {
    struct Case {
        const char* name;
        int life;
        bool gameEnd;
        bool carried;
    };
    const Case cases[] = {
        {"alive", 1000, false, true},
        {"no life left", 0, false, false},
        {"run ended for it", 1000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new character, and Equip then points dash and wind at that character's
        // own objects. The recorded hooks must start afresh too: the second case expects empty
        // lists after the first has recorded a wind field and a sound.
        MakeCharacter();
        Equip();
        character->life = engine::Decimal(c.life);
        character->gameEnd = c.gameEnd;

        character->StartInfiniteWindField();

        // A carried character makes one request to the run, with the value 0. A refused one makes
        // none, so the refusal has to come before the run is told anything.
        EXPECT_EQ(hooks.windFields, c.carried ? std::vector<float>{0} : std::vector<float>{});
        EXPECT_EQ(character->infiniteWindFieldOn, c.carried);
        EXPECT_EQ(character->skillOn, c.carried);
        EXPECT_EQ(wind->on, c.carried);
        EXPECT_EQ(WindShown(), c.carried);
        // The sensors run opposite to the wind: off while it carries the character, untouched when
        // the start is refused.
        EXPECT_EQ(FrontSensing(), !c.carried);
        EXPECT_EQ(MeleeSensing(), !c.carried);
        EXPECT_EQ(hooks.sounds, c.carried ? std::vector<int>{29} : std::vector<int>{});
        if (c.carried) {
            EXPECT_TRUE(wind->dashEffectAnimator->GetCurrentAnimatorStateInfo().IsName("fx_windfieldbuff"));
            EXPECT_EQ(wind->magnetObj->overlap, 1) << "no magnet buff held";
            EXPECT_FLOAT_EQ(wind->magnetObj->transform().localScale().x, 2);
        }
    }
}

TEST_F(WindField, ItLastsItsDurationAndTheInvincibilityOneAndAHalfSecondsMore) {
    // Set before the start, so the false values ExpectGivenBack wants show that the wind field
    // clears both flags, not that they were false all along.
    character->attackDisable = character->jumpDisable = true;
    character->StartInfiniteWindField();
    app.RunSeconds(4.9);
    EXPECT_TRUE(wind->on);
    EXPECT_TRUE(character->GetInvincibleOn());

    // Takes the clock from 4.9 to 5.1 s, across the 5 s duration.
    app.RunSeconds(0.2);
    ExpectGivenBack();
    EXPECT_EQ(hooks.windFieldStops, 1);
    EXPECT_EQ(hooks.dashStops, 1) << "the run's dash is asked to stop as well";
    // Invincibility outlives the wind. It is due to run out at 5 + 1.5 = 6.5 s, and the next two
    // waits stop on either side of that, at 6.4 and 6.6 s.
    EXPECT_TRUE(character->GetInvincibleOn());

    app.RunSeconds(1.3);
    EXPECT_TRUE(character->GetInvincibleOn()) << "6.4 s in";
    app.RunSeconds(0.2);
    EXPECT_FALSE(character->GetInvincibleOn());
}

TEST_F(WindField, EnemiesItMeetsTakeTheDashAttackWithTheSkillDamageBonusAndABossPausesTheScroll) {
    auto ordinary = charactertest::MakeEnemyWithBody<RecordingEnemy>(2);
    auto boss = charactertest::MakeEnemyWithBody<RecordingEnemy>(4);
    boss.enemy->isBoss = true;
    character->buffSkillDamage = 20;

    // The strike depends on the wind field being on, not on the contact alone. The same body
    // enters again after the start and is hit then, so the earlier contact must not use it up.
    wind->OnTriggerEnter2D(ordinary.body);
    EXPECT_TRUE(ordinary.enemy->damages.empty()) << "nothing before the wind field";

    character->StartInfiniteWindField();
    wind->OnTriggerEnter2D(ordinary.body);
    // Attack 100 times coefficient 1, raised by the 20 percent skill bonus, gives 120.
    EXPECT_EQ(ordinary.enemy->damages, std::vector<float>{120});
    EXPECT_EQ(ordinary.enemy->hits, std::vector<AttackType>{AttackType::DASH});
    EXPECT_EQ(ordinary.enemy->pushes, (std::vector<engine::Vector2>{{18, 6}}));
    EXPECT_TRUE(hooks.bossDashPlaces.empty());

    wind->OnTriggerEnter2D(boss.body);
    EXPECT_EQ(boss.enemy->damages, std::vector<float>{120});
    EXPECT_EQ(boss.enemy->hits, std::vector<AttackType>{AttackType::DASH});
    // Meeting the boss records false at once; the matching true comes when the pause runs out. An
    // ordinary enemy records neither.
    EXPECT_EQ(hooks.bossDashPlaces, std::vector<bool>{false});
    // The bonus as it stands at each strike.
    auto later = charactertest::MakeEnemyWithBody<RecordingEnemy>(6);
    // Changed in the middle of the wind field. The next strike gives 100 raised by 50 percent,
    // 150, so the damage must not be worked out once at the start and kept.
    character->buffSkillDamage = 50;
    wind->OnTriggerEnter2D(later.body);
    EXPECT_EQ(later.enemy->damages, std::vector<float>{150});
    // Long enough for the boss pause to finish but well inside the 5 s duration, so the true comes
    // from the pause itself and not from the wind field's end.
    app.RunSeconds(1.1);
    EXPECT_EQ(hooks.bossDashPlaces, (std::vector<bool>{false, true}));
}

TEST_F(WindField, AFullGaugeDuringTheDashItemsDashEndsTheDashFirst) {
    character->GetDashItem();
    app.RunFrames(1);
    // Makes sure a dash is really running; otherwise the checks below that it has ended would pass
    // for nothing.
    ASSERT_TRUE(dash->on);

    character->StartInfiniteWindField();

    EXPECT_FALSE(dash->on);
    // windFieldOn and infiniteWindFieldOn are separate flags. The first must be down once the dash
    // is ended, while the second goes up.
    EXPECT_FALSE(character->windFieldOn);
    EXPECT_EQ(hooks.dashStops, 1);
    EXPECT_TRUE(character->infiniteWindFieldOn);
    // The skill flag has to be up after the handover, whatever ending the dash does to it, so the
    // dash must be finished before the wind field claims the flag.
    EXPECT_TRUE(character->skillOn);
    EXPECT_TRUE(wind->on);
    character->GetDashItem();
    EXPECT_FALSE(dash->on) << "the dash item waits for the wind field's end";
}

// The early end leaves no strikes, deaf sensor, wind or boss pause behind, as the normal end does.
TEST_F(WindField, AnEarlyEndGivesEverythingBackAndLeavesNoBossPause) {
    auto boss = charactertest::MakeEnemyWithBody<RecordingEnemy>(4);
    boss.enemy->isBoss = true;
    auto later = charactertest::MakeEnemyWithBody<RecordingEnemy>(6);
    character->StartInfiniteWindField();
    wind->OnTriggerEnter2D(boss.body);
    // Ends the wind field while the boss pause is still waiting, so there is a pending release to
    // cancel.
    app.RunSeconds(0.3);

    character->StartInfiniteWindFieldEnd();

    ExpectGivenBack();
    EXPECT_EQ(hooks.dashStops, 1);
    wind->OnTriggerEnter2D(later.body);
    EXPECT_TRUE(later.enemy->damages.empty()) << "no strike after the end";
    // Invincibility lasts one second past an early end, against one and a half after the normal
    // one. The checks fall 0.9 and 1.1 s after the call.
    app.RunSeconds(0.9);
    EXPECT_TRUE(character->GetInvincibleOn()) << "a second more";
    app.RunSeconds(0.2);
    EXPECT_FALSE(character->GetInvincibleOn());
    // Brings the time since the start to 6.4 s, past both the boss pause and the full 5 s
    // duration. A routine left running would have recorded a true or a wind field stop by now.
    app.RunSeconds(5);
    EXPECT_EQ(hooks.bossDashPlaces, std::vector<bool>{false}) << "the pause never sends the root back";
    EXPECT_EQ(hooks.windFieldStops, 0) << "the stopped routine ends nothing more";
}

}  // namespace
