// What the run shows on its screen: the boss warning, the first-appearance card, floating
// numbers, and the tutorial's say at the boss and at a death.
#include "GameUIFixture.h"

#include "buffs/BuffShopUI.h"
#include "client/SpriteManager.h"
#include "data/DBManager.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyObject.h"
#include "engine/Time.h"
#include "engine/anim/TweenPosition.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/TutorialObj.h"
#include "run/DamageObj.h"
#include "run/DamageRoot.h"
#include "run/GameInfoUI.h"
#include "run/NewInfoUI.h"
#include "run/RunLoadout.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using runtest::GameUITest;

// A tutorial that records the run's triggers and takes over the ones it is told to.
class RecordingTutorial : public TutorialObj {
public:
    std::vector<TutoCheck> received;
    std::vector<TutoCheck> takes;
    // The trigger is recorded before the answer is looked up, so received also lists those the
    // tutorial declines. True tells the run that the tutorial takes over; with takes empty, every
    // trigger is declined.
    bool CheckTutorial(TutoCheck check) override {
        received.push_back(check);
        return std::find(takes.begin(), takes.end(), check) != takes.end();
    }
};

TEST_F(GameUITest, TheBossComesInWhenTheWarningEnds) {
    MakeScreen();
    run->BossStageReady();
    EXPECT_TRUE(screen->warningObj->activeSelf());
    EXPECT_TRUE(run->bossWarningOn);
    EXPECT_TRUE(run->stop);
    EXPECT_FALSE(run->gimmickOn);

    app.RunSeconds(1);
    // At this point 1 s of the 2 s has passed. The checks fall at 1.9 s and 2.1 s from the first
    // call; a restart here would keep the warning up until 3 s and fail the second one.
    run->BossStageReady();  // a second start while the warning shows
    app.RunSeconds(0.9);
    EXPECT_TRUE(run->bossWarningOn) << "the banner fades for 2 s, not restarted by the second call";
    app.RunSeconds(0.2);
    EXPECT_FALSE(screen->warningObj->activeSelf());
    EXPECT_FALSE(run->bossWarningOn);
    EXPECT_FALSE(run->stop);
}

// A run whose boss has entered: a boss with its row, and the profile that remembers what it saw.
class BossEntranceTest : public GameUITest {
protected:
    void SetUp() override {
        GameUITest::SetUp();
        // The first-appearance checks read and mark this profile, so it has to exist before a boss
        // enters. The base TearDown() drops it again.
        LoginManager::player = std::make_shared<Player>();
        boss = GameObject::Create("Boss")->AddComponent<EnemyObject>();
        boss->enemyData = std::make_shared<EnemyData>();
        boss->enemyData->uid = "301";
        run->bossObj = boss;
        MakeScreen();
    }
    void TearDown() override {
        // An open card stops the game by setting the global time scale to 0. A test may end with
        // the card still open, so the scale is put back for the tests that follow.
        engine::Time::SetTimeScale(1);
        GameUITest::TearDown();
    }
    bool CardOpen() const { return screen->newInfoUI->IsOpen(); }

    EnemyObject* boss = nullptr;
};

TEST_F(BossEntranceTest, ABossSeenForTheFirstTimeGetsItsCard) {
    struct Case {
        const char* name;
        std::string uid;
        bool seenBefore, tutorial;
        bool card;
    };
    const Case cases[] = {
        {"first meeting", "301", false, false, true},
        {"seen in an earlier run", "301", true, false, false},
        {"a tutorial runs", "301", false, true, false},
        {"the boss that has no card", "203", false, false, false},
        {"a stand-in uid", "15000", false, false, false},
    };
    // One tutorial serves the whole table, and its record is checked after the loop. Only one case
    // attaches it to the run, so exactly one BOSSAPPEAR is expected.
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<RecordingTutorial>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new profile for each case, because "301" comes up three times and a mark from an
        // earlier case would suppress the card.
        LoginManager::player = std::make_shared<Player>();
        if (c.seenBefore) LoginManager::player->SetEnemyFirstAppear(c.uid);
        boss->enemyData->uid = c.uid;
        run->tutorialObj = c.tutorial ? tutorial : nullptr;
        // Hiding the panel directly bypasses UIOff(), which is what would set time going again, so
        // the time scale is reset by hand on the next line.
        screen->newInfoUI->ui->SetActive(false);
        engine::Time::SetTimeScale(1);
        run->BossMapRunStart(false, false);
        EXPECT_EQ(CardOpen(), c.card);
        EXPECT_EQ(engine::Time::timeScale(), c.card ? 0 : 1);
        // A boss is marked as seen even when it gets no card, as with "203" and "15000".
        // CheckFirstAppearEnemy() is true for an enemy not met yet, so false here means the mark
        // was made. The tutorial case is left out of this check.
        if (!c.tutorial) {
            EXPECT_FALSE(LoginManager::player->CheckFirstAppearEnemy(c.uid)) << "marked seen";
        }
        if (c.card) {
            EXPECT_EQ(screen->newInfoUI->nameLabel->text(), "word_enemy_name_" + c.uid);
            EXPECT_EQ(screen->newInfoUI->explainLabel->text(), "message_enemy_explain_" + c.uid);
        }
    }
    EXPECT_EQ(tutorial->received, std::vector<TutorialObj::TutoCheck>{TutorialObj::TutoCheck::BOSSAPPEAR});
}

TEST_F(BossEntranceTest, TheCardOfEachKind) {
    struct Case {
        const char* name;
        int type;
        std::string uid;
        bool shown;
        std::string nameCode;
        bool superArmor;
    };
    // The type selects the wording of the name code: 0 and 1 share the enemy names, 2 uses the
    // gimmick names and 3 the item's own. A refused card stays shut, whereas an unknown type still
    // opens one, with an empty name.
    const Case cases[] = {
        {"enemy", 0, "101", true, "word_enemy_name_101", false},
        {"super-armoured enemy", 0, "104", true, "word_enemy_name_104", true},
        {"enemy stand-in", 0, "10001", false, "", false},
        {"boss", 1, "301", true, "word_enemy_name_301", false},
        {"map gimmick", 2, "1", true, "word_mapGimmick_name_1", false},
        {"rock gimmick", 2, "3", true, "word_mapGimmick_name_3", true},
        {"life potion", 3, "heart", true, "word_heart_name", false},
        {"other item", 3, "gold", false, "", false},
        {"unknown kind", 7, "1", true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->newInfoUI->ui->SetActive(false);
        // The placeholder makes the empty name of the unknown kind a real check: the label must
        // have been written, not merely left blank.
        screen->newInfoUI->nameLabel->SetText("-");
        run->ShowNewAppearInfo(c.type, c.uid);
        EXPECT_EQ(CardOpen(), c.shown);
        // A card that stays shut has no text of its own to compare; the label still holds the
        // placeholder.
        if (!c.shown) continue;
        EXPECT_EQ(screen->newInfoUI->nameLabel->text(), c.nameCode);
        EXPECT_EQ(screen->newInfoUI->outlineOn, c.superArmor);
    }
}

TEST_F(BossEntranceTest, TheCardFitsThePicturesOfTheKindsRow) {
    DBManager* store = DBManager::instance;  // the screen fixture's
    store->enemyDic = std::make_shared<RowDic<std::string, EnemyData>>();
    auto row = std::make_shared<EnemyData>();
    row->uid = "301";
    // The row's index, not its uid, picks the entry in the sprite lists below. Entry 0 of each
    // list is filled with different values, so reading the wrong entry would show up in the
    // checks.
    row->index = 1;
    store->enemyDic->Set("301", row);
    auto* sprites = GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
    const SpriteManager::Sprite wide{"UI", "gauge_bg"};   // 400 x 32
    const SpriteManager::Sprite tall{"UI", "btn_jump"};   // 200 x 200
    sprites->bossSprite = {tall, wide};
    sprites->bossWidth = {0, 300};
    sprites->bossPosition = {{}, {10, 20, 0}};
    sprites->bossSubSprite = {tall, tall};
    sprites->bossSubWidth = {0, 150};
    sprites->bossSubPosition = {{}, {-40, 0, 0}};

    run->ShowNewAppearInfo(1, "301");
    // A reference to the one card that both calls below fill, so the second half of the test also
    // shows that nothing of the boss stays on it.
    const NewInfoUI& card = *screen->newInfoUI;
    EXPECT_EQ(card.iconSprite1->spriteName(), "gauge_bg");
    // The picture is 400 x 32 and the listed width is 300, so the height is 32 * 300 / 400 = 24.
    EXPECT_EQ(card.iconSprite1->width(), 300) << "the longer side takes the width";
    EXPECT_EQ(card.iconSprite1->height(), 24);
    // The first picture is placed 128 above its listed position: 20 + 128 = 148. The second
    // picture takes its listed position unchanged.
    EXPECT_EQ(card.iconSprite1->transform().localPosition(), (engine::Vector3{10, 148, 0}));
    EXPECT_TRUE(card.iconSprite2->gameObject()->activeSelf());
    // This picture is square, 200 x 200, so the listed width of 150 is its height too.
    EXPECT_EQ(card.iconSprite2->height(), 150);
    EXPECT_EQ(card.iconSprite2->transform().localPosition(), (engine::Vector3{-40, 0, 0}));
    EXPECT_EQ(card.iconShader, card.basicShader);

    screen->newInfoUI->ui->SetActive(false);
    run->ShowNewAppearInfo(0, "104");
    EXPECT_FALSE(card.iconSprite2->gameObject()->activeSelf()) << "an enemy has one picture";
    EXPECT_EQ(card.iconSprite1->spriteName(), "") << "this enemy's row has no picture";
    EXPECT_EQ(card.iconShader, card.superArmorShader);
}

TEST_F(BossEntranceTest, TheCardClosesOnlyOnceItHasOpened) {
    run->ShowNewAppearInfo(1, "301");
    ASSERT_TRUE(CardOpen());
    EXPECT_EQ(screen->escActionList.size(), 1u);
    // The press reaches the card's close while the opening animation is running. The close is
    // refused, and its action has to stay on the list, or the later press would have nothing to
    // run.
    BackKey();
    EXPECT_TRUE(CardOpen()) << "the opening still plays";
    EXPECT_EQ(screen->escActionList.size(), 1u) << "the refused close stays on the stack";
    EXPECT_EQ(engine::Time::timeScale(), 0);

    // The card has stopped game time, so an opening that ran on scaled time would never finish and
    // the card could not be closed.
    app.RunSeconds(0.3);  // real time: the opening does not wait for the stopped game
    EXPECT_TRUE(screen->newInfoUI->tweenEnd);
    EXPECT_TRUE(screen->newInfoUI->closeLabelObj->activeSelf());
    BackKey();
    EXPECT_FALSE(CardOpen());
    EXPECT_TRUE(screen->escActionList.empty());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Closing the card normally sets the time scale back to 1. While the buff shop is open or the run
// is paused it must stay at 0, or the game would run on behind the other panel.
TEST_F(BossEntranceTest, ClosingTheCardLeavesTimeToTheShopAndThePause) {
    struct Case {
        const char* name;
        bool shopOpen, paused;
        bool closesAtOnce;
        float timeScale;
    };
    // The cases also differ in when the close is accepted: a paused run lets the card go during
    // its opening animation, while with the shop open it still has to wait for the opening to end.
    const Case cases[] = {
        {"buff shop open", true, false, false, 0},
        {"run paused", false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the card is shown, and set only afterwards, so that the card opens in a
        // running game and the pause comes on top of it.
        run->pause = false;
        run->ShowNewAppearInfo(1, "301");
        if (c.shopOpen) screen->RewardUIOn(false, {});
        // Only the flag is set; the pause panel is not opened, so the result rests on the run's
        // state alone.
        run->pause = c.paused;
        screen->newInfoUI->UIOff();
        EXPECT_EQ(!CardOpen(), c.closesAtOnce);
        if (!c.closesAtOnce) {
            app.RunSeconds(0.3);
            screen->newInfoUI->UIOff();
            EXPECT_FALSE(CardOpen());
        }
        EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
        // The shop is hidden directly so that the next case, which expects the pause alone to hold
        // time, does not find it open.
        if (c.shopOpen) screen->buffShopUI->ui->SetActive(false);
    }
}

TEST_F(BossEntranceTest, ATutorialMayTakeTheFinalBossesEndOver) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<RecordingTutorial>();
    tutorial->takes = {TutorialObj::TutoCheck::BOSSEND};
    run->tutorialObj = tutorial;
    // The character is told that the game has ended whether or not the tutorial takes over; only
    // the clearing of the run is held back.
    run->ClearBoss(false, 1);
    EXPECT_FALSE(run->clear) << "the tutorial goes on with the scene";
    EXPECT_TRUE(player->gameEnd);

    // With nothing left to take, the tutorial declines BOSSEND and the same call now clears the
    // run.
    tutorial->takes.clear();
    run->ClearBoss(false, 1);
    EXPECT_TRUE(run->clear);
}

TEST_F(GameUITest, ATutorialThatTakesTheDeathOverKeepsTheCharacter) {
    MakeScreen();
    auto* loadout = run->gameObject()->AddComponent<RunLoadout>();
    // The character reaches the run through this interface, so the test calls the hooks and not
    // the loadout's own type.
    CharacterRunHooks& hooks = *loadout;
    EXPECT_FALSE(hooks.TutorialHoldsDeath()) << "no tutorial";
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<RecordingTutorial>();
    // A tutorial that is present but declines DEAD must not hold the death: the answer comes from
    // CheckTutorial(), not from the pointer being set.
    run->tutorialObj = tutorial;
    EXPECT_FALSE(hooks.TutorialHoldsDeath());
    tutorial->takes = {TutorialObj::TutoCheck::DEAD};
    EXPECT_TRUE(hooks.TutorialHoldsDeath());
    EXPECT_EQ(tutorial->received.back(), TutorialObj::TutoCheck::DEAD);
}

// The character still has 30 of 100 life when the revival fails, so the "0 / 100" on the label has
// to come from the ending of the run and not from the life set here.
TEST_F(GameUITest, ALostRunShowsAnEmptyLifeBar) {
    MakeScreen();
    player->maxLife = engine::Decimal(100);
    player->life = engine::Decimal(30);
    run->gamePlaying = true;
    run->PopupRevivalFail();
    EXPECT_TRUE(run->clear);
    EXPECT_FALSE(run->gamePlaying);
    EXPECT_EQ(screen->gameInfoUI->lifeLabel->text(), "0 / 100");
}

// Floating numbers, counted through the run controller's pool.
class DamageNumberTest : public GameUITest {
protected:
    DamageRoot& Numbers() { return *run->DamageNumbers(); }
    // New numbers go to the back of the active list. At least one must be active, as back() on an
    // empty vector is undefined.
    DamageObj* Last() { return Numbers().activeObjs.back(); }
};

TEST_F(DamageNumberTest, EachKindHasItsColourSizeAndTimings) {
    struct Case {
        const char* name;
        int type;
        engine::Color color;
        int fontSize;
        float outline, rise;
    };
    // Only a critical number differs in size and outline, and only a heal in its time. Type 7 lies
    // past the known kinds and falls back to the plain look.
    const Case cases[] = {
        {"plain", 0, {1, 1, 1, 1}, 32, 1, 0.4f},
        {"critical", 1, {0, 1, 240.0f / 255.0f, 1}, 40, 1.4f, 0.4f},
        {"fire", 2, {1, 0, 0, 1}, 32, 1, 0.4f},
        {"ice", 3, {0, 0, 1, 1}, 32, 1, 0.4f},
        {"lightning", 4, {1, 0, 1, 1}, 32, 1, 0.4f},
        {"heal", 5, {0, 1, 0, 1}, 32, 1, 1.2f},
        {"past the kinds", 7, {1, 1, 1, 1}, 32, 1, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No time passes inside the loop, so the earlier numbers stay active and each case gets
        // another object, with Last() giving the newest.
        run->ShowDamageString({1, 2, 0}, "12", c.type);
        DamageObj* number = Last();
        EXPECT_EQ(number->textMesh->text, "12");
        EXPECT_EQ(number->textMesh->color, c.color);
        EXPECT_EQ(number->textMesh->fontSize, c.fontSize);
        EXPECT_FLOAT_EQ(number->textMesh->outlineSize, c.outline);
        EXPECT_FLOAT_EQ(number->tweenPosition->duration, c.rise);
        EXPECT_EQ(number->critical, c.type == 1);
        ASSERT_NE(number->criticalSprite, nullptr);
        EXPECT_EQ(number->criticalSprite->isActiveAndEnabled(), c.type == 1) << "the sprite stands behind critical numbers alone";
    }
}

TEST_F(DamageNumberTest, APooledNumberShowsTheCriticalSpriteOnlyWhileItIsCritical) {
    run->ShowDamageString({0, 0, 0}, "9", static_cast<int>(DamageObj::DamageType::CRITICAL));
    DamageObj* number = Last();
    ASSERT_NE(number->criticalSprite, nullptr);
    EXPECT_TRUE(number->criticalSprite->isActiveAndEnabled());
    // A critical number is active for 0.4 s, so after 0.5 s it is back in the pool and the next
    // call can take it.
    app.RunSeconds(0.5);
    run->ShowDamageString({0, 0, 0}, "9", 0);
    // Without this the sprite check below could pass on a new object that never was critical.
    ASSERT_EQ(Last(), number) << "the idle number is taken again";
    EXPECT_FALSE(number->criticalSprite->isActiveAndEnabled());
    app.RunSeconds(0.5);
    run->ShowDamageString({0, 0, 0}, "9", static_cast<int>(DamageObj::DamageType::CRITICAL));
    ASSERT_EQ(Last(), number);
    EXPECT_TRUE(number->criticalSprite->isActiveAndEnabled());
}

TEST_F(DamageNumberTest, ALevelBoughtWithTheLevelUpRecoveryHealsAndShowsItAboveTheRunController) {
    run->transform().SetPosition({4, 1, 0});
    run->maxExp = 100;
    run->exp = 100;
    player->maxLife = engine::Decimal(999);
    player->life = engine::Decimal(500);
    // The recovery is 10 percent of maxLife: 999 gives 99.9, of which the whole 99 is added, so
    // life goes from 500 to 599 and the number reads "99".
    player->abilityLvUpRecover = 10;
    EXPECT_FALSE(run->UseExp());
    EXPECT_EQ(player->life, engine::Decimal(599));
    ASSERT_EQ(Numbers().activeObjs.size(), 1u);
    EXPECT_EQ(Last()->textMesh->text, "99");
    EXPECT_EQ(Last()->textMesh->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(Last()->transform().position().x, 4);
    // The number starts 2.5 above the run controller, which stands at y = 1. No frame has run
    // since, so it has not begun to rise.
    EXPECT_FLOAT_EQ(Last()->transform().position().y, 3.5f);
}

TEST_F(DamageNumberTest, AHealNumberRisesLongerThanADamageNumber) {
    run->ShowHealString({0, 0, 0}, "25", static_cast<int>(DamageObj::DamageType::HEAL));
    // Kept in a variable now, because Last() will mean the damage number after the next call.
    DamageObj* heal = Last();
    run->ShowDamageString({0, 0, 0}, "7", 0);
    DamageObj* damage = Last();
    app.RunSeconds(0.5);
    EXPECT_FALSE(damage->gameObject()->activeSelf()) << "back in the pool after 0.4 s";
    EXPECT_TRUE(heal->gameObject()->activeSelf());
    // Half a second of 1.2 s is about 0.42 of the unit; the tolerance leaves room for the frame
    // steps.
    EXPECT_NEAR(heal->transform().position().y, 0.5f / 1.2f, 0.05f) << "rising one unit in 1.2 s";
    // This makes 1.3 s in all, just past the heal's 1.2 s.
    app.RunSeconds(0.8);
    EXPECT_FALSE(heal->gameObject()->activeSelf());
    EXPECT_TRUE(Numbers().activeObjs.empty());
}

TEST_F(DamageNumberTest, NumbersArePooledAndTheirOrderWrapsAfter400) {
    for (int i = 0; i < 10; ++i) run->ShowDamageString({0, 0, 0}, "1", 0);
    EXPECT_EQ(Numbers().activeObjs.size(), 10u);
    // A copy, since the active list empties when the numbers go back to the pool. Comparing it
    // later checks the order of reuse as well as the objects.
    const std::vector<DamageObj*> first = Numbers().activeObjs;
    app.RunSeconds(0.5);
    EXPECT_EQ(Numbers().nonactiveObjs.size(), 10u);
    for (int i = 0; i < 10; ++i) run->ShowDamageString({0, 0, 0}, "1", 0);
    EXPECT_EQ(Numbers().activeObjs, first) << "the next ten reuse the first ten, oldest first";
    EXPECT_TRUE(Numbers().nonactiveObjs.empty());

    // 20 shown so far; the 52nd starts the orders again.
    int order = 0;
    // The order follows the count of numbers shown, not the objects: by the 52nd, reuse has kept
    // the pool to 42 of them. The expected values fit orders that start at 300 and go up by 2, as
    // 300 + 50 * 2 = 400 for the 51st.
    for (int shown = 21; shown <= 52; ++shown) {
        run->ShowDamageString({0, 0, 0}, "1", 0);
        // The text's sorting order lies 10 above the order that wraps, so that much is taken off
        // before comparing.
        order = Last()->textMesh->sortingOrder - 10;
        if (shown == 51) {
            EXPECT_EQ(order, 400);
        }
    }
    EXPECT_EQ(order, 300);
}

TEST_F(DamageNumberTest, ADamageShowsItsWholePartFromOne) {
    // A damage below 1 has no whole part to show, so no number is taken from the pool at all. The
    // 1.9 below is cut to "1", not rounded to 2.
    run->ShowDamage({0, 0, 0}, 0.9f, 0);
    EXPECT_TRUE(Numbers().activeObjs.empty());
    run->ShowDamage({0, 0, 0}, 1.9f, 0);
    ASSERT_EQ(Numbers().activeObjs.size(), 1u);
    EXPECT_EQ(Last()->textMesh->text, "1");
}

TEST_F(DamageNumberTest, TheCharactersHealsAndHitsFloatThroughTheLoadout) {
    auto* loadout = run->gameObject()->AddComponent<RunLoadout>();
    CharacterRunHooks& hooks = *loadout;
    // The hooks take the amount or text first and the position second, the reverse of the run
    // controller's methods. The loadout has to swap them, turn 25 into text and choose the heal
    // kind, which the green colour shows.
    hooks.ShowHealString(25, {3, 4, 0});
    EXPECT_EQ(Last()->textMesh->text, "25");
    EXPECT_EQ(Last()->textMesh->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(Last()->transform().position(), (engine::Vector3{3, 4, 0}));
    hooks.ShowDamageString("Dodge", {0, 0, 0}, 0);
    EXPECT_EQ(Last()->textMesh->text, "Dodge");
}

}  // namespace
