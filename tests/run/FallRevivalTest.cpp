/*
 * Drives GameManager's fall and death rules, first as plain functions over tables of cases and
 * then in a stage run on the virtual clock. FallRevival builds the run and the character. Its
 * tests report a fall with CharacterDead(true) and a death through Die, then let time pass,
 * because undying windows, buff revivals and the offer play out over seconds. RevivalOffer adds
 * the screen and the popup for deaths that have no other revival left. The time scale and the
 * player are shared static state, so each test starts from values the fixture sets.
 */
#include "RunFixture.h"
#include "StageFixture.h"

#include "buffs/EndureTrapBuffObj.h"
#include "buffs/EquipmentBuffEffectObject.h"
#include "buffs/StageBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/CharacterObject.h"
#include "client/TextPopup.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "run/RevivalPopup.h"
#include "run/GameUI.h"
#include "run/RunLoadout.h"

namespace {

using runtest::StageFixture;
using Source = GameManager::RevivalSource;

// Buff effect objects that count how often they fired.
class CountingStageBuff : public StageBuffEffectObject {
public:
    // Only the count changes, so a test can tell which buff the run chose without any effect of
    // the buff itself on life or position.
    void BuffEffect() override { ++fired; }
    int fired = 0;
};

class CountingEquipmentBuff : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override { ++fired; }
    void BuffEnd() override {}
    int fired = 0;
};

// The expected costs follow from whole numbers, with each cut rounded down on its own. For 999
// life a fifth is 199, 30 % of that is 59 and 20 % is 39, so the cost is 199 - 59 - 39 = 101, or
// 140 when the wing did not fire. Cuts of 80 % and 40 % would give 200 - 160 - 80 = -40, which
// must come out as 0, since a negative cost would add life.
TEST(FallCost, AFifthOfTheLifeCutByEnduranceAndWingButNeverAHeal) {
    struct Case {
        const char* name;
        int maxLife;
        bool hard;
        int endure;
        bool wing;
        int wingPower;
        int cost;
    };
    const Case cases[] = {
        {"no buffs", 1000, false, 0, false, 0, 200},
        {"endurance and wing", 999, false, 30, true, 20, 101},
        {"the wing's power counts only when it fired", 999, false, 30, false, 20, 140},
        {"hard stage: the whole life, whatever the buffs", 1000, true, 80, true, 50, 1000},
        {"endurance and wing at exactly 100 %", 1000, false, 60, true, 40, 0},
        {"endurance and wing past 100 % cost nothing, never heal", 1000, false, 80, true, 40, 0},
        {"endurance alone past 100 %", 1000, false, 150, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameManager::FallCost(c.maxLife, c.hard, c.endure, c.wing, c.wingPower), c.cost);
    }
}

// Each row takes away the source that won before it, which pins the order: equipment, stage,
// ability, offer. A bought revival rules out only the offer: with bought at 1 an ability revival
// is still used, but with no ability left the answer is NONE.
TEST(RevivalSource, FirstAvailableWins) {
    struct Case {
        bool equipment, stage;
        int ability, bought;
        Source source;
    };
    const Case cases[] = {
        {true, true, 1, 0, Source::EQUIPMENT_BUFF}, {false, true, 1, 0, Source::STAGE_BUFF},
        {false, false, 1, 1, Source::ABILITY},      {false, false, 0, 0, Source::POPUP},
        {false, false, 0, 1, Source::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.equipment << c.stage << c.ability << c.bought);
        EXPECT_EQ(GameManager::ChooseRevivalSource(c.equipment, c.stage, c.ability, c.bought), c.source);
    }
}

// A chapter stage run with a character of 1000 life.
class FallRevival : public StageFixture {
protected:
    // The settings and the buff table are in place before any test touches the run. With 1000 life
    // the percentages are easy to read: a fall costs 200, a bought revival gives 50 % or 500, and
    // its price is 30 jewels.
    FallRevival() {
        LoginManager::player = std::make_shared<Player>();
        LoginManager::player->piggyBankLevel = -1;
        store->stageBuffDic = std::make_shared<RowDic<int, StageBuffData>>();
        Setting("revival_healLife", "50");
        Setting("revival_jewel", "30");
        Setting("revival_limitTime", "10");
        Stage(7, StageData::MapType::STAGE, 3, "1/0/0");
        Select(7, 1);
        run->gamePlaying = true;
        engine::GameObject* object = engine::GameObject::Create("Player");
        character = object->AddComponent<CharacterObject>();
        character->Init();
        character->maxLife = engine::Decimal(1000);
        character->life = engine::Decimal(1000);
        run->playerObj = character;
        // The character reports its death to the run through the loadout, as in a run.
        character->runHooks = run->gameObject()->AddComponent<RunLoadout>();
    }
    // The time scale outlives the fixture, and an open offer holds it at 0, so it is put back for
    // the next test.
    ~FallRevival() override { engine::Time::SetTimeScale(1); }

    // Hangs a switched-on buff under the character and files it in buffObjDic under its effect
    // number, which is how these tests make it known to the run. A second call with the same
    // number replaces the entry, so the new object counts from 0.
    template <typename T>
    T* Buff(int effect) {
        engine::GameObject* object = engine::GameObject::Create("Buff" + std::to_string(effect), character->gameObject());
        character->buffObjDic[effect] = object;
        T* buff = object->AddComponent<T>();
        buff->buffOn = true;
        return buff;
    }
    // Sets the power of the wing in row 18, the same number the stage wing is filed under. The
    // equipment wing, filed under 101, takes its power from this row too.
    void WingRow(int power) {
        auto row = std::make_shared<StageBuffData>();
        row->uid = 18;
        row->power = power;
        store->stageBuffDic->Set(18, row);
    }
    // An ordinary death: life is already 0 when the run is told, and the false argument marks it
    // as not a fall, so no fall cost applies.
    void Die() {
        character->life = engine::Decimal(0);
        run->CharacterDead(false);
    }
    int Life() const { return character->GetLife().ToInt32(); }

    CharacterObject* character = nullptr;
};

// Each fall costs 200, the second one too, although the window of the first is still open. The
// checks come 2 s and 3.5 s after the second fall. The window is therefore longer than 2 s and no
// longer than 3.5 s, and without a restart it would already be shut at the first check, 4 s after
// the first fall.
TEST_F(FallRevival, ASurvivedFallCostsLifeAndGivesAnUndyingWindowThatASecondFallRestarts) {
    run->CharacterDead(true);
    EXPECT_EQ(Life(), 800);
    EXPECT_TRUE(run->undying);
    app.RunSeconds(2);
    run->CharacterDead(true);
    EXPECT_EQ(Life(), 600);
    app.RunSeconds(2);
    EXPECT_TRUE(run->undying) << "the second fall started the window over";
    app.RunSeconds(1.5);
    EXPECT_FALSE(run->undying);
    EXPECT_FALSE(run->clear);
}

// Cuts of 80 % and 40 % add up to 120 %. Life starts at 500 of 1000 so that a heal would show
// instead of being hidden by full life.
TEST_F(FallRevival, EnduranceAndWingPast100PercentNeverHealAFall) {
    WingRow(40);
    Buff<EndureTrapBuffObj>(103)->endureTrap = 80;
    auto* wing = Buff<CountingStageBuff>(18);
    character->life = engine::Decimal(500);
    run->CharacterDead(true);
    EXPECT_EQ(Life(), 500);
    EXPECT_EQ(wing->fired, 1);
}

// Both wings are on, and only the equipment one may fire. The power of 20 from row 18 takes 40 off
// the cost of 200, which leaves 1000 - 160 = 840.
TEST_F(FallRevival, TheEquipmentWingFiresInsteadOfTheStageWingAndUsesTheStageWingsPower) {
    WingRow(20);
    auto* stageWing = Buff<CountingStageBuff>(18);
    auto* equipmentWing = Buff<CountingEquipmentBuff>(101);
    run->CharacterDead(true);
    EXPECT_EQ(equipmentWing->fired, 1);
    EXPECT_EQ(stageWing->fired, 0);
    EXPECT_EQ(Life(), 840);
}

// On the hard stage the cost is the whole 1000; on the normal one it is 200 against 150 life. The
// ability revival must still be there afterwards, which shows that a fatal fall never reaches the
// choice of a revival.
TEST_F(FallRevival, AFatalFallEndsTheRunWithoutRevivalEvenWithRevivalsLeft) {
    struct Case {
        const char* name;
        bool hard;
        int life;
    };
    const Case cases[] = {{"hard stage at full life", true, 1000}, {"normal stage, life below the cost", false, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended the run, so its end flags are reset before the next fall.
        run->clear = false;
        run->gamePlaying = true;
        run->hard = c.hard;
        character->abilityRevival = 1;
        character->life = engine::Decimal(c.life);
        auto* wing = Buff<CountingStageBuff>(18);
        run->CharacterDead(true);
        EXPECT_EQ(wing->fired, 1) << "the wing fires first";
        EXPECT_TRUE(run->clear);
        EXPECT_FALSE(run->gamePlaying);
        EXPECT_EQ(Life(), 0);
        EXPECT_EQ(character->abilityRevival, 1);
    }
}

// The run stops and turns undying at the moment of death, while the revival itself finishes later,
// within the 2 s. The stage revival must stay unfired for a later death.
TEST_F(FallRevival, TheEquipmentRevivalGoesFirstAndLeavesTheStageRevivalForLater) {
    auto* equipmentRevival = Buff<CountingEquipmentBuff>(79);
    auto* stageRevival = Buff<CountingStageBuff>(19);
    Die();
    EXPECT_TRUE(run->stop);
    EXPECT_TRUE(run->undying);
    app.RunSeconds(2);
    EXPECT_EQ(equipmentRevival->fired, 1);
    EXPECT_EQ(stageRevival->fired, 0);
    EXPECT_FALSE(run->stop);
    EXPECT_FALSE(run->clear);
    EXPECT_EQ(run->revivalCount, 0) << "buff revivals do not use up the offer";
}

// A tenth of 1000 is 100, given at once. The popup exists so that a wrongly opened offer would
// show, and 2 s is longer than the 1.5 s an offer waits.
TEST_F(FallRevival, AnAbilityRevivalHealsATenthAndNeverOpensTheOffer) {
    auto* popup = engine::GameObject::Create("RevivalPopup")->AddComponent<RevivalPopup>();
    character->abilityRevival = 1;
    Die();
    EXPECT_EQ(Life(), 100);
    EXPECT_EQ(character->abilityRevival, 0);
    app.RunSeconds(2);
    EXPECT_FALSE(popup->open);
    EXPECT_FALSE(run->stop);
    EXPECT_FALSE(run->clear);
}

// The death happens at -12, below the floor of -9. After 1.75 s the lift has only just begun, so
// the height must lie from -9 up to -8.5: a lower value means the floor was not applied, a higher
// one that the lift started elsewhere or too early.
TEST_F(FallRevival, ADeathInAPitRevivesNoLowerThanTheFloorAndIsLiftedBack) {
    character->abilityRevival = 1;
    character->transform().SetPosition({0, -12, 3});
    Die();
    app.RunSeconds(1.75);
    const float y = character->transform().position().y;
    EXPECT_GE(y, -9.0f);
    EXPECT_LT(y, -8.5f) << "moved up to the floor, then lifted from there";
    EXPECT_TRUE(character->change) << "the wing lifts it back";
}

TEST_F(FallRevival, TheDeadTimerKillsAfterTwoSecondsUnlessHealed) {
    struct Case {
        const char* name;
        bool healed;
    };
    for (const Case c : {Case{"not healed", false}, Case{"healed above 0 within the 2 s", true}}) {
        SCOPED_TRACE(c.name);
        run->clear = false;
        // With the bought revival used up and no buff or ability left, a death ends the run
        // directly, so clear alone tells whether the timer killed.
        run->revivalCount = 1;
        character->bossOn = true;
        character->life = *engine::Decimal::Parse("0.1");
        character->deadTimerCoroutine = character->StartCoroutine(run->DeadTimerStart());
        EXPECT_TRUE(run->deadTimerOn);
        app.RunSeconds(1);
        // The heal comes at 1 s, halfway through the timer. The next check at 2.1 s is just past
        // its end, and the timer must have switched itself off in both cases.
        if (c.healed) character->AddLife(50);
        app.RunSeconds(1.1);
        EXPECT_EQ(run->clear, !c.healed);
        EXPECT_FALSE(run->deadTimerOn);
    }
}

// The offer opened by a death with nothing else left.
class RevivalOffer : public FallRevival {
protected:
    // The frame run here lets the new screen and popup get through their first frame before a test
    // causes a death.
    RevivalOffer() {
        screen = engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        popup = engine::GameObject::Create("RevivalPopup")->AddComponent<RevivalPopup>();
        app.RunFrames(1);
    }
    // Pins the delay from both sides: still closed at 1.4 s, open at 1.6 s. It returns void
    // because the ASSERT_ macros need that.
    void DieAndWaitForOffer() {
        Die();
        app.RunSeconds(1.4);
        ASSERT_FALSE(popup->open) << "the offer waits 1.5 s";
        app.RunSeconds(0.2);
        ASSERT_TRUE(popup->open);
    }
    GameUI* screen = nullptr;
    RevivalPopup* popup = nullptr;
};

TEST_F(RevivalOffer, PayingTheExactPriceRevivesOnceAndTheNextDeathEndsTheRun) {
    LoginManager::player->jewel = 30;
    // At half speed the offer's 1.5 s take 3 s of the test's clock, hence the 3.2 s below. The
    // popup must later bring back this 0.5, not a plain 1.
    engine::Time::SetTimeScale(0.5f);  // the run was in slow motion
    Die();
    app.RunSeconds(3.2);
    ASSERT_TRUE(popup->open);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    app.RunSeconds(5);
    EXPECT_TRUE(popup->open) << "nothing closes the offer on its own";
    EXPECT_EQ(screen->escActionList.size(), 1u);

    popup->JewelButtonClick();
    EXPECT_EQ(LoginManager::player->jewel, 0);
    EXPECT_FALSE(popup->open);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(screen->escActionList.empty());
    EXPECT_EQ(run->revivalCount, 1);
    EXPECT_EQ(Life(), 500);
    app.RunSeconds(4);
    EXPECT_FALSE(run->stop);
    EXPECT_FALSE(run->clear);

    // The bought revival is counted in revivalCount, so this second death finds no source and ends
    // the run inside the call, without a wait.
    Die();
    EXPECT_TRUE(run->clear);
    app.RunSeconds(2);
    EXPECT_FALSE(popup->open);
}

TEST_F(RevivalOffer, TooFewJewelsKeepTheOfferOpenAndSpendNothing) {
    // One jewel short of the price of 30, the nearest amount that must be refused.
    LoginManager::player->jewel = 29;
    // The screen's floating message, ready in its pool.
    auto* toast = engine::GameObject::Create("Toast", screen->gameObject())->AddComponent<TextPopup>();
    toast->gameObject()->SetActive(false);
    screen->textPopupList.push_back(toast);
    DieAndWaitForOffer();
    popup->JewelButtonClick();
    EXPECT_TRUE(popup->open);
    EXPECT_EQ(LoginManager::player->jewel, 29);
    EXPECT_EQ(toast->body, "message_notEnough_jewel");
    EXPECT_EQ(run->revivalCount, 0);
    EXPECT_EQ(popup->jewelPriceLabel->color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(RevivalOffer, WithAdRemovalTheAdButtonRevivesWithoutAnAdOrJewels) {
    LoginManager::player->removeAdsOn = true;
    // More than the price, so a charge made by mistake would show in the balance.
    LoginManager::player->jewel = 100;
    DieAndWaitForOffer();
    popup->ADButtonClick();
    EXPECT_FALSE(popup->open);
    EXPECT_EQ(run->revivalCount, 1);
    EXPECT_EQ(LoginManager::player->jewel, 100);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RevivalOffer, TheBackKeyGivesUpTheRun) {
    DieAndWaitForOffer();
    // The open offer has put its own action on the list, and running it is what the back key does.
    // It must close the popup, end the run, restore the time scale and take itself off the list.
    screen->escActionList.RunFirst();
    EXPECT_FALSE(popup->open);
    EXPECT_TRUE(run->clear);
    EXPECT_FALSE(run->gamePlaying);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(screen->escActionList.empty());
}

}  // namespace
