// The character in the "Game" scene over the sample pack: it runs the sample maps, jumps their
// gaps, attacks through the in-run screen's buttons and meets their traps, on the virtual clock.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "buffs/StageBuffData.h"
#include "character/AttackSensor.h"
#include "character/CharacterObject.h"
#include "character/PlayerParryingAtk.h"
#include "character/RangedParryingAtk.h"
#include "character/WeaponObj.h"
#include "character/WeaponSword2Obj.h"
#include "character/WeaponSword3Obj.h"
#include "character/WeaponSword4Obj.h"
#include "character/WeaponSword5Obj.h"
#include "character/WeaponSwordObj.h"
#include "character/SubSkillObject.h"
#include "data/EquipmentData.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "enemies/EnemyParts.h"
#include "equipment/SkillItemData.h"
#include "engine/Input.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "run/BlockBase.h"
#include "run/BlockObject.h"
#include "run/GameUI.h"
#include "run/GameSceneManager.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kNothing = std::numeric_limits<float>::infinity();
constexpr float kGroundTop = -3.8f;  // where the sample maps' ground is walked on

// What a player sees ahead of the character's front, in world units.
struct Ahead {
    float gap = kNothing;   // to the first place with no ground under the running line
    float trap = kNothing;  // to the left edge of the nearest trap
    bool breakable = false; // the block in the way breaks under attacks
};

class CharacterRun : public runtest::SampleStage {
protected:
    enum class Traps { JUMP_OVER, LAND_ON };

    // The starting sword unless told, on the sample profile's class: its scheme swings at the
    // attack taps while an enemy is in reach, and every jump from the ground is a rising attack.
    explicit CharacterRun(const char* weapon = "sword1") {
        const auto sword = store->GetEquipmentData(weapon);
        EXPECT_NE(sword, nullptr);
        if (sword != nullptr) {
            // Owned as the sign-in files it: the row's options, its control scheme among them.
            auto equipped = std::make_shared<EquipmentData>();
            equipped->SetData(*sword);
            equipped->rarity = ItemData::Rarity::COMMON;
            LoginManager::player->SetEquip(static_cast<int>(EquipmentSlotType::WEAPON), equipped);
        }
    }
    ~CharacterRun() override { engine::Time::SetTimeScale(1); }

    // Chapter stage 1 with the sample maps named, in that order, after its start map.
    void Play(const std::vector<std::string>& maps) {
        const auto row = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), 1);
        ASSERT_NE(row, nullptr);
        row->fixedMap = true;
        row->randomMap = false;
        row->mapList = maps;
        // Unless told, the maps' enemies stay out of the way: these runs are about the ground and
        // its traps.
        row->enemyUidListString = enemies;
        row->SetEnemyUidList();
        SampleStage::Play(1);
        character = run->playerObj;
        ASSERT_NE(character, nullptr);
        run->onCombo = [this](const std::string& scheme, int step) { combos.emplace_back(scheme, step); };
        run->onCharacterHit = [this](const std::string& kind, const engine::Decimal&, const engine::Decimal&) { hitKinds.insert(kind); };
        ASSERT_NE(character->weaponObj, nullptr);
        ASSERT_FALSE(character->weaponObj->atkEffectList.empty()) << "the sword scheme";
        screen = GameUI::instance;
        ASSERT_NE(screen, nullptr);
        // The player attacks by hand, so the right-hand button is the attack button.
        if (screen->autoAttackOn) screen->AutoAttackClick();
        for (const char* path : {"JumpButton", "AttackButton"}) ASSERT_NE(Button(path), nullptr) << path;
    }

    engine::UIButton* Button(const char* path) const {
        engine::Transform* found = screen->transform().Find(std::string("Panel/") + path);
        return found ? found->gameObject()->GetComponent<engine::UIButton>() : nullptr;
    }

    // A finger on the button: down now, up the next frame; one finger, so taps wait their turn.
    void Tap(engine::UIButton* button) {
        engine::Input::TapPointer(app->ui().WorldToScreen(button->transform().position()));
        tapWait = 2;
    }

    Ahead Look() const {
        Ahead ahead;
        const engine::Vector3 feet = character->transform().position();
        for (float dx = 0.4f; dx < 3.0f && ahead.gap == kNothing; dx += 0.2f) {
            bool ground = false;
            for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({feet.x + dx, feet.y + 0.2f}, {0, -1}, 1.0f)) {
                const std::string& tag = hit.collider->gameObject()->tag;
                ground = ground || tag == "Ground" || tag == "Block";
            }
            if (!ground) ahead.gap = dx;
        }
        for (const MapObject* map : run->mapObjects) {
            for (const BlockBase* block : map->blockObjectList) {
                const auto* trap = block->GetComponent<TrapBlockObj>();
                if (trap == nullptr || !trap->gameObject()->activeInHierarchy()) continue;
                const float d = trap->GetComponent<engine::BoxCollider2D>()->bounds().min().x - feet.x;
                if (d > -0.5f && d < ahead.trap) ahead.trap = d;
            }
        }
        for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({feet.x, feet.y + 0.6f}, {1, 0}, 1.5f)) {
            const auto* block = hit.collider->gameObject()->GetComponent<BlockObject>();
            ahead.breakable = ahead.breakable || (block != nullptr && block->GetBlockType() == BlockData::BlockType::BREAK);
        }
        return ahead;
    }

    // Above a gap in the ground, in the air or on a platform that spans it.
    bool OverAGap() const {
        const engine::Vector3 at = character->transform().position();
        for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({at.x, at.y}, {0, -1}, 8.0f)) {
            if (hit.collider->gameObject()->tag == "Ground") return false;
        }
        return true;
    }

    // One frame of the player: leave the shop, jump gaps and blocks, attack a breakable wall with
    // an enemy in reach, attack on a steady beat (quicker with an enemy in reach), and meet the
    // traps as asked.
    void PlayFrame(Traps traps) {
        app->RunFrames(1);
        ++frame;
        if (tapWait > 0) --tapWait;
        const float life = character->life.ToFloat();
        if (lastLife - life >= 1) {
            hits.push_back(static_cast<int>(lastLife - life + 0.5f));
            hitHeights.push_back(character->transform().position().y);
        }
        lastLife = life;
        if (character->m_Anim != nullptr) states.insert(character->m_Anim->GetCurrentAnimatorStateInfo(0).name);
        for (AttackEffectObject* box : character->weaponObj->atkEffectList) {
            if (box != nullptr && box->gameObject()->activeSelf()) ++swingFrames;
        }
        if (const AttackEffectObject* rising = character->weaponObj->jumpUpperAtkEffect; rising != nullptr && rising->gameObject()->activeSelf()) ++risingFrames;
        if (OverAGap()) ++overGapFrames;
        if (tapWait > 0) return;
        if (BuffShopUI* shop = screen->buffShopUI; shop != nullptr && shop->IsOpen()) {
            Tap(shop->closeButton);
            return;
        }
        if (!character->control || !character->isGrounded) return;
        const Ahead ahead = Look();
        // A jump from here comes down about ten units on, at the scroll's speed.
        const bool trapJump = traps == Traps::JUMP_OVER ? ahead.trap < 1.0f : ahead.trap > 8.4f && ahead.trap < 9.8f;
        if (character->isBlocked && ahead.breakable && character->meleeAtkOn) {
            Tap(Button("AttackButton"));
        } else if (character->isBlocked || ahead.gap < 1.2f || trapJump) {
            Tap(Button("JumpButton"));
        } else if (frame % (character->meleeAtkOn ? 4 : 9) == 0 && ahead.gap > 3 && !TrapInTheWayOfAnAttack(traps, ahead.trap)) {
            Tap(Button("AttackButton"));
        }
    }

    // Frames until the opening has handed over the controls, the start map's shop is closed and
    // the character runs on the ground.
    void StartRunning() {
        for (int i = 0; i < 30 * 10 && !(character->control && character->isGrounded && character->run); ++i) {
            app->RunFrames(1);
            if (tapWait > 0) --tapWait;
            if (BuffShopUI* shop = screen->buffShopUI; tapWait == 0 && shop != nullptr && shop->IsOpen()) Tap(shop->closeButton);
        }
        app->RunFrames(2);
        ASSERT_TRUE(character->control && character->isGrounded && character->run);
    }

    // An attack's clip would hold a jump the trap asks for.
    static bool TrapInTheWayOfAnAttack(Traps traps, float trap) {
        return traps == Traps::JUMP_OVER ? trap < 3 : trap > 7 && trap < 11;
    }

    void PlayUntil(Traps traps, const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) PlayFrame(traps);
    }

    // The map whose ground spans the character's place, or "" between maps.
    std::string MapUnder() const {
        const float x = character->transform().position().x;
        for (const MapObject* map : run->mapObjects) {
            float left = kNothing, right = -kNothing;
            for (const BlockBase* block : map->blockObjectList) {
                if (block->gameObject()->tag != "Ground" || !block->gameObject()->activeInHierarchy()) continue;
                const engine::Bounds bounds = block->GetComponent<engine::BoxCollider2D>()->bounds();
                left = std::min(left, bounds.min().x);
                right = std::max(right, bounds.max().x);
            }
            if (left <= x && x <= right) return map->mapName;
        }
        return "";
    }

    // The breakable walls of a map: how many it has and how many still stand.
    std::pair<int, int> Walls(const std::string& mapName) const {
        std::pair<int, int> walls{0, 0};
        for (const MapObject* map : run->mapObjects) {
            if (map->mapName != mapName) continue;
            for (const BlockBase* block : map->blockObjectList) {
                if (block->GetComponent<BreakBlockObj>() == nullptr) continue;
                ++walls.first;
                if (block->gameObject()->activeSelf()) ++walls.second;
            }
        }
        return walls;
    }

    std::string enemies = "-";  // the stage row's enemy list, before Play
    CharacterObject* character = nullptr;
    GameUI* screen = nullptr;
    int frame = 0;
    int tapWait = 0;
    float lastLife = 1000;
    std::vector<int> hits;  // every loss of a life point or more, in whole points
    std::vector<float> hitHeights;  // where the feet were at each
    std::set<std::string> states;
    int swingFrames = 0;
    int risingFrames = 0;  // with the rising attack's box on
    std::vector<std::pair<std::string, int>> combos;  // each combo step the run heard of
    std::set<std::string> hitKinds;  // the kinds of the hits taken
    int overGapFrames = 0;
};

TEST_F(CharacterRun, TheCharacterTemplatePlaysEveryStateTheCharacterCodeAsksFor) {
    Play({"301"});
    const engine::Animator* animator = character->m_Anim;
    ASSERT_NE(animator, nullptr);
    // The states the sample class, its weapon schemes, its pick-ups and the run play on the
    // character's animator.
    const char* played[] = {"Idle", "Run", "RunStart", "Jump", "JumpDown", "JumpItem", "Dash", "Attack", "Attack1",
                            "Attack2", "Attack3", "JumpUpperAttack", "JumpFrontAttack", "JumpAttack", "Rush", "Guard",
                            "Parrying", "ParryingRanged", "Die", "Revival"};
    for (const char* state : played) EXPECT_TRUE(animator->HasState(0, state)) << state;
}

TEST_F(CharacterRun, TheStartingSwordSetsItsSwingSpeedsOnTheCharacterAnimator) {
    Play({"301"});
    const engine::Animator* animator = character->m_Anim;
    ASSERT_NE(animator, nullptr);
    struct Case {
        const char* parameter;
        float seconds;  // how long the sword's step takes
    };
    const Case cases[] = {
        {"NormalAttackSpeed1", 0.22f},
        {"NormalAttackSpeed2", 0.22f},
        {"NormalAttackSpeed3", 0.33f},
        {"JumpAttackSpeed", 0.42f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        EXPECT_NEAR(animator->GetFloat(c.parameter), 1.0f / c.seconds, 1e-3f);
    }
    // The first swing plays at the step's speed.
    StartRunning();
    character->weaponObj->AttackClick();
    const auto swing = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(swing.name, "Attack1");
    EXPECT_NEAR(swing.speed, 1.0f / 0.22f, 1e-3f);
}

TEST_F(CharacterRun, TheAttackReachIsTheCharacterRowsRange) {
    Play({"301"});
    ASSERT_NE(character->attackSensor, nullptr);
    const float range = character->character.atkRange;
    ASSERT_GT(range, 0);
    EXPECT_FLOAT_EQ(character->attackSensor->range, range);
    const auto* box = character->attackSensor->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size().x, range) << "the template's box gives way to the row's reach";
}

TEST_F(CharacterRun, TheCharacterTemplateCarriesBothParryCounters) {
    Play({"301"});
    ASSERT_NE(character->parryingAtkEffect, nullptr);
    EXPECT_FALSE(character->parryingAtkEffect->gameObject()->activeSelf()) << "on only during a parry";
    engine::GameObject* shot = app->templates().Instantiate(character->rangedParryingAtkEffect, nullptr);
    ASSERT_NE(shot, nullptr);
    EXPECT_NE(shot->GetComponent<RangedParryingAtk>(), nullptr);
}

// The states the animator shows in the air: a jump from the ground is the rising attack, and a
// second tap while it rises is the sword scheme's air jump.
TEST_F(CharacterRun, AJumpRisesAttackingThenFallsUntilItLandsAndThenRuns) {
    struct Case {
        const char* name;
        bool secondTap;
        std::vector<std::string> airborne;
    };
    const Case cases[] = {
        {"one tap", false, {"JumpUpperAttack", "JumpDown"}},
        {"a second tap while rising: the scheme's air jump", true, {"JumpUpperAttack", "JumpFrontAttack", "JumpDown"}},
    };
    Play({"201"});  // no wall for the first seconds
    StartRunning();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Run");
        Tap(Button("JumpButton"));
        std::vector<std::string> airborne;
        bool leftTheGround = false;
        int airFrames = 0;
        for (int i = 0; i < 30 * 3; ++i) {
            app->RunFrames(1);
            const std::string state = character->m_Anim->GetCurrentAnimatorStateInfo(0).name;
            if (!character->isGrounded) {
                leftTheGround = true;
                if (airborne.empty() || airborne.back() != state) airborne.push_back(state);
                if (c.secondTap && ++airFrames == 6) Tap(Button("JumpButton"));
            } else if (leftTheGround) {
                break;
            }
        }
        ASSERT_TRUE(leftTheGround);
        EXPECT_EQ(airborne, c.airborne);
        ASSERT_TRUE(character->isGrounded) << "it lands within 3 s";
        app->RunFrames(2);
        EXPECT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Run") << "running again on landing";
    }
}

TEST_F(CharacterRun, AGuardTapWhileRunningKeepsTheGuardAndOpensTheParryWindow) {
    Play({"301"});
    StartRunning();
    app->RunSeconds(1);  // the guard's cool-down counts from the start of the clock
    ASSERT_TRUE(character->run);
    engine::UIButton* guard = Button("GuardButton");
    ASSERT_NE(guard, nullptr);
    Tap(guard);
    float guardSeconds = 0;
    float parrySeconds = 0;
    const double end = engine::Time::time() + 1;
    while (engine::Time::time() < end) {
        app->RunFrames(1);
        if (character->m_Anim->GetCurrentAnimatorStateInfo(0).name == "Guard") guardSeconds += engine::Time::deltaTime();
        if (character->isParrying) parrySeconds += engine::Time::deltaTime();
    }
    // The guard clip is half a second; its parry window the first fifth of one.
    EXPECT_NEAR(guardSeconds, 0.5f, 0.07f);
    EXPECT_NEAR(parrySeconds, 0.2f, 0.07f);
    EXPECT_FALSE(character->isParrying) << "the window closes with its clip";
    EXPECT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Run") << "the guard's end runs again";
}

// An attacker hits inside the guard's parry window: the run stops, the parry clip plays its
// counter, and the attacker takes twice the attack sum once. A melee attacker stands in the
// counter's reach; a ranged one shoots from afar and the counter shot flies back at it.
TEST_F(CharacterRun, AHitInTheParryWindowPlaysTheParryAndItsCounterByItsKind) {
    class Attacker : public EnemyObject {
    public:
        std::vector<float> damages;
        void Damaged(float damage, int, bool, bool, int) override { damages.push_back(damage); }
    };
    struct Case {
        const char* name;
        AttackEffectObject::AttackType attackType;
        engine::Vector3 standsAt;  // from the character
        const char* clip;
    };
    const Case cases[] = {
        {"melee", AttackEffectObject::AttackType::MELEE, {1.5f, 1, 0}, "Parrying"},
        {"ranged", AttackEffectObject::AttackType::RANGED, {7, 1, 0}, "ParryingRanged"},
    };
    Play({"301"});
    StartRunning();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app->RunSeconds(1.2);  // past the guard's cool-down since the clock started or the last guard
        auto* attackerObject = engine::GameObject::Create(std::string("Attacker ") + c.name, nullptr, false);
        auto* attacker = attackerObject->AddComponent<Attacker>();
        attacker->life = engine::Decimal(10000);  // the counter shot strikes only the living
        // A body of its own, as enemies have: the parrying character's body is kinematic.
        auto* attackerBody = attackerObject->AddComponent<engine::Rigidbody2D>();
        attackerBody->SetGravityScale(0);
        attackerBody->SetConstraints(engine::Rigidbody2D::Constraints::FreezeAll);
        engine::GameObject* body = engine::GameObject::Create("Body", attackerObject);
        body->tag = "Enemy";
        body->layer = enemyparts::kBodyLayer;
        body->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.2f});
        body->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
        body->AddComponent<EnemyCollideSensor>()->enemyObject = attacker;
        attacker->bodyObj = body;
        Tap(Button("GuardButton"));
        for (int i = 0; i < 30 && !character->isParrying; ++i) app->RunFrames(1);
        ASSERT_TRUE(character->isParrying) << "the guard opened its window";
        attackerObject->transform().SetPosition(character->transform().position() + c.standsAt);
        attackerObject->SetActive(true);
        character->SetInvincibleOn(false);  // the map's trap may have hit on the way
        const engine::Decimal life = character->life;
        character->CharacterDamaged(attackerObject, engine::Decimal(40), false, c.attackType, false, false);
        EXPECT_EQ(character->life, life) << "a parried hit takes no life";
        EXPECT_TRUE(character->parryingSuccess);
        bool parryShown = false;
        for (int i = 0; i < 60 * 10 && character->parryingSuccess; ++i) {
            app->RunFrames(1);
            parryShown = parryShown || character->m_Anim->GetCurrentAnimatorStateInfo(0).name == c.clip;
        }
        EXPECT_TRUE(parryShown);
        EXPECT_FALSE(character->parryingSuccess) << "the counter ends it";
        ASSERT_EQ(attacker->damages.size(), 1u) << "the counter caught the attacker";
        EXPECT_FLOAT_EQ(attacker->damages[0], static_cast<float>(character->GetParryingDamage()));
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        engine::GameObject::Destroy(attackerObject);
    }
}

TEST_F(CharacterRun, TheSkillButtonFiresTheSampleSlashWhichEndsWithItsFade) {
    Play({"301"});
    StartRunning();
    std::vector<std::string> uses;
    std::vector<std::string> ends;
    run->onSkillUse = [&uses](const std::string& kind) { uses.push_back(kind); };
    run->onSkillEnd = [&ends](const std::string& kind) { ends.push_back(kind); };
    engine::UIButton* skill = Button("SkillButton");
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(skill->gameObject()->activeInHierarchy()) << "row 7 is no passive skill";
    Tap(skill);
    app->RunFrames(2);
    EXPECT_EQ(uses, std::vector<std::string>{"CONTINUOUSSLASH"});
    EXPECT_TRUE(character->skillOn);
    Tap(skill);
    app->RunFrames(2);
    EXPECT_EQ(uses.size(), 1u) << "the row is not updatable: a tap while it runs does nothing";
    app->RunSeconds(0.7);
    EXPECT_EQ(ends, std::vector<std::string>{"CONTINUOUSSLASH"});
    EXPECT_FALSE(character->skillOn);
    Tap(skill);
    app->RunFrames(2);
    EXPECT_EQ(uses.size(), 2u) << "once ended it fires again";
}

// The windows an action clip opens close when the clip is left, however it is left: no tap is
// dropped for good after an attack that a jump cut short.
TEST_F(CharacterRun, AnAttackClipLeftEarlyLetsGoOfTheInput) {
    Play({"301"});
    StartRunning();
    character->weaponObj->AttackClick();  // the tap the class hands its scheme
    ASSERT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Attack1");
    for (int i = 0; i < 30 && !character->preInputOn; ++i) app->RunFrames(1);
    ASSERT_TRUE(character->actionOn);
    ASSERT_TRUE(character->preInputOn) << "into the clip's buffer window";
    // Something else takes the animator over, as a hit reaction or a run stop would.
    character->m_Anim->Play("Idle");
    app->RunFrames(1);
    EXPECT_FALSE(character->actionOn);
    EXPECT_FALSE(character->preInputOn);
    EXPECT_FALSE(character->cancelInputOn);
    EXPECT_EQ(character->preInput, CharacterObject::INPUT::NONE);
}

// The player switched the automatic attack off: an enemy coming into reach is struck by taps alone.
TEST_F(CharacterRun, WithTheAutomaticAttackOffAnEnemyInReachIsStruckOnlyByTaps) {
    Play({"201"});
    StartRunning();
    ASSERT_FALSE(screen->autoAttackOn);
    ASSERT_NE(SpawnStandEnemy(character->transform().position() + engine::Vector3{3.5f, 0, 0}), nullptr);
    for (int i = 0; i < 10 && !character->meleeAtkOn; ++i) app->RunFrames(1);
    ASSERT_TRUE(character->meleeAtkOn);
    app->RunSeconds(0.3);
    EXPECT_TRUE(combos.empty()) << "no swing without a tap";
    ASSERT_TRUE(character->meleeAtkOn);
    Tap(Button("AttackButton"));
    app->RunFrames(2);
    EXPECT_EQ(combos, (std::vector<std::pair<std::string, int>>{{"basic", 1}}));
}

TEST_F(CharacterRun, ASwingBufferedInTheComboHandsItsWindowsToTheNextStep) {
    Play({"301"});
    StartRunning();
    character->weaponObj->AttackClick();
    ASSERT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Attack1");
    for (int i = 0; i < 30 && !character->preInputOn; ++i) app->RunFrames(1);
    ASSERT_TRUE(character->preInputOn);
    character->weaponObj->AttackClick();
    ASSERT_EQ(character->preInput, CharacterObject::INPUT::ATTACK);
    for (int i = 0; i < 30 && character->m_Anim->GetCurrentAnimatorStateInfo(0).name == "Attack1"; ++i) app->RunFrames(1);
    EXPECT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Attack2");
    app->RunFrames(1);
    EXPECT_TRUE(character->actionOn) << "the second step's window, opened as the first closed, stays";
    EXPECT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Attack2");
}

TEST_F(CharacterRun, TheCharacterRunsTheMapsJumpsTheGapsAttacksAndSurvivesATrap) {
    Play({"301", "402"});
    PlayUntil(Traps::JUMP_OVER, [&] { return Look().trap < 12; }, 30 * 30);
    ASSERT_LT(Look().trap, 12) << "map 402's first trap ahead";
    // Map 301: a gap to jump, and walls jumped, which the jump's rising attack breaks.
    EXPECT_GT(overGapFrames, 0) << "the character crossed the gap";
    EXPECT_EQ(swingFrames, 0) << "with no enemy in reach the attack taps swing nothing";
    EXPECT_GT(risingFrames, 0);
    const auto [walls, standing] = Walls("301");
    EXPECT_EQ(walls, 2);
    EXPECT_LT(standing, walls) << "the rising attack breaks the wall in the way";
    EXPECT_TRUE(hits.empty()) << "no fall and no trap on the way";

    // Map 402: its first trap takes a quarter of the life, once.
    PlayUntil(Traps::LAND_ON, [&] { return !hits.empty(); }, 30 * 20);
    ASSERT_EQ(hits, std::vector<int>{250});
    EXPECT_GT(hitHeights.front(), kGroundTop + 0.5f) << "on top of the trap, not squeezed off the screen";
    EXPECT_GT(character->life.ToFloat(), 700);
    PlayUntil(Traps::JUMP_OVER, [&] { return MapUnder() == run->stageData->endMap; }, 30 * 40);
    EXPECT_EQ(MapUnder(), run->stageData->endMap) << "the run reaches its end map";
    EXPECT_EQ(hits, std::vector<int>{250});
    EXPECT_GT(character->life, engine::Decimal(0));
    EXPECT_EQ(states.count("Die"), 0u);
}

TEST_F(CharacterRun, ATrapTakingTheLastLifeKillsTheCharacter) {
    Play({"402"});
    PlayUntil(Traps::JUMP_OVER, [&] { return character->control; }, 30 * 5);
    ASSERT_TRUE(character->control);
    character->life = engine::Decimal(100);
    lastLife = 100;
    PlayUntil(Traps::LAND_ON, [&] { return !hits.empty(); }, 30 * 30);
    ASSERT_EQ(hits, std::vector<int>{100}) << "a quarter of the life is more than is left";
    EXPECT_GT(hitHeights.front(), kGroundTop + 0.5f) << "on top of the trap";
    EXPECT_EQ(character->life, engine::Decimal(0));
    // The run holds for the death's answer: the revival offer, or the end of the run.
    EXPECT_TRUE(run->stop);
    EXPECT_FALSE(character->run);
}

// Each sample weapon's control scheme plays a sample map through the in-run screen's buttons, with
// stand enemies in the maps' places: the class hands the scheme the taps made with one in reach,
// and the scheme runs its combo steps (the charging sword lets a tap go as a plain swing).
struct Weapon {
    const char* uid;
    const char* scheme;  // the scheme's class
    float firstBoxReach;
    const char* comboName;
    std::set<int> steps;  // the combo steps the taps reach
};

class SchemeRun : public CharacterRun, public ::testing::WithParamInterface<Weapon> {
protected:
    SchemeRun() : CharacterRun(GetParam().uid) { enemies = "100"; }
};

std::string SchemeName(const WeaponObj* scheme) {
    if (dynamic_cast<const WeaponSword2Obj*>(scheme)) return "WeaponSword2Obj";
    if (dynamic_cast<const WeaponSword3Obj*>(scheme)) return "WeaponSword3Obj";
    if (dynamic_cast<const WeaponSword4Obj*>(scheme)) return "WeaponSword4Obj";
    if (dynamic_cast<const WeaponSword5Obj*>(scheme)) return "WeaponSword5Obj";
    if (dynamic_cast<const WeaponSwordObj*>(scheme)) return "WeaponSwordObj";
    return "WeaponObj";
}

TEST_P(SchemeRun, TheWeaponsSchemePlaysTheMapThroughTheButtons) {
    Play({"301", "402"});
    EXPECT_EQ(SchemeName(character->weaponObj), GetParam().scheme);
    StartRunning();
    float reach = 0;
    PlayUntil(
        Traps::JUMP_OVER,
        [&] {
            const AttackEffectObject* first = character->weaponObj->atkEffectList.front();
            if (first->gameObject()->activeSelf()) reach = first->range.x;
            return MapUnder() == "402";
        },
        30 * 40);
    EXPECT_EQ(MapUnder(), "402") << "the run goes on through map 301";
    EXPECT_GT(swingFrames, 0) << "attack taps swing the scheme's boxes";
    EXPECT_FLOAT_EQ(reach, GetParam().firstBoxReach);
    std::set<int> steps;
    for (const auto& [scheme, step] : combos) {
        EXPECT_EQ(scheme, GetParam().comboName);
        steps.insert(step);
    }
    EXPECT_EQ(steps, GetParam().steps);
    EXPECT_EQ(hitKinds, std::set<std::string>{"MELEE"}) << "no fall and no trap, only the enemies' blows";
    EXPECT_GT(character->life, engine::Decimal(0));
}

INSTANTIATE_TEST_SUITE_P(SampleWeapons, SchemeRun,
                         ::testing::Values(Weapon{"sword1", "WeaponSwordObj", 4, "basic", {1, 2, 3}},
                                           Weapon{"sword4", "WeaponSword2Obj", 3.5f, "evade", {1}},
                                           Weapon{"sword5", "WeaponSword3Obj", 3.5f, "charge", {0}},
                                           Weapon{"sword6", "WeaponSword4Obj", 3, "bullet", {1, 2}},
                                           Weapon{"sword7", "WeaponSword5Obj", 4, "earthquake", {1}}),
                         [](const ::testing::TestParamInfo<Weapon>& info) { return std::string(info.param.uid); });

// A profile with skill books in slots 2 and 3: the sample character's two sub skill objects take
// their rows, a sword hit's trigger adds skill points and a jump hit's the attack buff.
TEST_F(CharacterRun, TheSkillBooksSubSkillsAnswerTheTriggersOfTheirRows) {
    for (const auto& [slot, uid] : {std::pair{2, "skillsub1"}, std::pair{3, "skillsub2"}}) {
        auto book = std::make_shared<SkillItemData>();
        book->SetData(*store->GetSkillItemData(uid));
        book->rarity = ItemData::Rarity::RARE;
        LoginManager::player->skillItem[static_cast<size_t>(slot)] = book;
    }
    Play({"301"});
    ASSERT_NE(character->subSkillObject1, nullptr);
    ASSERT_NE(character->subSkillObject2, nullptr);
    ASSERT_NE(character->subSkillObject1->skillData, nullptr);
    EXPECT_EQ(character->subSkillObject1->skillData->uid, 1);
    EXPECT_EQ(character->subSkillObject2->skillData->uid, 2);
    StartRunning();
    app->RunSeconds(5);  // the cool-down counts from the application's start
    ASSERT_GE(engine::Time::fixedTime(), 5);
    const engine::Decimal before = run->GetSP();
    character->subSkillObject1->CheckTrigger(CharacterSubSkillData::TRIGGER::NORMALATTACK);
    EXPECT_GT(run->GetSP(), before) << "the rare book's power in skill points";
    EXPECT_EQ(run->GetStageBuff(46), nullptr);
    character->subSkillObject2->CheckTrigger(CharacterSubSkillData::TRIGGER::JUMPATTACK);
    ASSERT_NE(run->GetStageBuff(46), nullptr);
    EXPECT_EQ(run->GetStageBuff(46)->overlap, 1);
}

class EvadeSwordRun : public CharacterRun {
protected:
    EvadeSwordRun() : CharacterRun("sword4") {}
};

TEST_F(EvadeSwordRun, TheGuardButtonEvadesBehindADecoyWhileTheStageRunsBack) {
    Play({"201"});  // no wall for the first seconds
    StartRunning();
    auto* evade = dynamic_cast<WeaponSword2Obj*>(character->weaponObj);
    ASSERT_NE(evade, nullptr);
    ASSERT_NE(evade->decoy, nullptr);
    app->RunSeconds(2.5);  // past the evade's cool-down from the start of the clock
    ASSERT_FALSE(character->isBlocked);
    Tap(Button("GuardButton"));
    app->RunFrames(2);
    EXPECT_TRUE(character->evadeOn);
    EXPECT_TRUE(evade->decoy->activeSelf());
    EXPECT_EQ(scene->stageRoot->GetMoveType(), StageRoot::MOVETYPE::BACKSTEP);
    app->RunSeconds(0.5);
    EXPECT_FALSE(character->evadeOn);
    EXPECT_FALSE(character->invincibleOn);
}

class ChargeSwordRun : public CharacterRun {
protected:
    ChargeSwordRun() : CharacterRun("sword5") {}
};

TEST_F(ChargeSwordRun, HoldingTheAttackButtonChargesAndTheReleaseRushes) {
    Play({"301"});
    StartRunning();
    auto* charge = dynamic_cast<WeaponSword3Obj*>(character->weaponObj);
    ASSERT_NE(charge, nullptr);
    engine::UIButton* attack = Button("AttackButton");
    engine::Input::PressPointer(app->ui().WorldToScreen(attack->transform().position()));
    app->RunSeconds(0.1 + 2 * character->attackDelay + 0.05);
    EXPECT_TRUE(charge->chargeOn);
    EXPECT_EQ(charge->chargeLevel, 2);
    EXPECT_TRUE(charge->chargeSpriteRoot->activeSelf()) << "the gauge shows";
    engine::Input::ReleasePointer();
    app->RunSeconds(0.15);
    EXPECT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Rush");
    EXPECT_EQ(character->nowAction, CharacterObject::NOWACTION::CHARGEATTACK);
    EXPECT_EQ(character->m_rigidbody->gravityScale(), 0) << "the rush glides";
    Tap(attack);
    app->RunFrames(3);
    EXPECT_EQ(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Rush") << "a tap does not cut the rush short";
    app->RunSeconds(1);
    EXPECT_EQ(character->nowAction, CharacterObject::NOWACTION::NONE) << "the rush clip's end finished it";
    EXPECT_FALSE(charge->ignoreNormalState);
    EXPECT_FALSE(charge->pushEnemyOn);
    EXPECT_EQ(character->m_rigidbody->gravityScale(), character->gravityScale);
    EXPECT_NE(character->m_Anim->GetCurrentAnimatorStateInfo(0).name, "Rush");
}

}  // namespace
