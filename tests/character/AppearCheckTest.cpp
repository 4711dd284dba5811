// The run scene's first-appearance sensor over the sample pack: the card of an enemy kind, a map
// gimmick kind or the heart opens once, and the profile remembers it was seen.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/AppearCheckSensor.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UISprite.h"
#include "lobby/TutorialObj.h"
#include "client/PrefabManager.h"
#include "profile/Player.h"
#include "run/GameUI.h"
#include "run/MapObject.h"
#include "run/NewInfoUI.h"
#include "run/StageItemObject.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class StillTutorial : public TutorialObj {
public:
    void Init() override {}
    bool CheckTutorial(TutoCheck) override { return false; }
};

class AppearCheckTest : public runtest::SampleStage {
protected:
    void SetUp() override {
        NewToEverything();
        Play(1);
        engine::Transform* found = scene->objectRoot->transform().Find("AppearCheckSensor");
        ASSERT_NE(found, nullptr);
        sensor = found->gameObject()->GetComponent<AppearCheckSensor>();
        ASSERT_NE(sensor, nullptr);
        card = GameUI::instance->newInfoUI;
        ASSERT_NE(card, nullptr);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        SampleStage::TearDown();
    }

    // An enemy body of the uid; "-1" has no row.
    engine::Collider2D* Enemy(const std::string& uid, bool boss = false) {
        engine::GameObject* root = engine::GameObject::Create("Enemy");
        auto* enemy = root->AddComponent<EnemyObject>();
        enemy->isBoss = boss;
        if (uid != "-1") {
            enemy->enemyData = std::make_shared<EnemyData>();
            enemy->enemyData->uid = uid;
        }
        engine::GameObject* body = engine::GameObject::Create("Body", root);
        body->tag = "Enemy";
        body->AddComponent<EnemyCollideSensor>()->enemyObject = enemy;
        return body->AddComponent<engine::BoxCollider2D>();
    }
    // Closes the card as a player would once it has opened.
    bool CardOpened() {
        const bool open = card->IsOpen();
        if (open) {
            app->RunSeconds(1);
            card->UIOff();
            engine::Time::SetTimeScale(1);
        }
        return open;
    }

    AppearCheckSensor* sensor = nullptr;
    NewInfoUI* card = nullptr;
};

// The picture the open card shows: its sprite, and its longer side.
std::pair<std::string, int> Picture(const NewInfoUI& card) {
    const engine::UISprite* icon = card.iconSprite1;
    if (!icon || icon->atlasSprite() == nullptr) return {"", 0};
    return {icon->spriteName(), std::max(icon->width(), icon->height())};
}

TEST_F(AppearCheckTest, TheFirstEnemyToReachTheSensorInARunOpensTheCardOfItsKind) {
    std::vector<std::pair<int, std::string>> shown;
    run->onNewAppearShown = [&](int type, const std::string& uid) { shown.emplace_back(type, uid); };
    for (int i = 0; i < 60 * 60 && shown.empty(); ++i) {
        app->RunFrames(1);
        BuffShopUI* shop = GameUI::instance->buffShopUI;
        if (shop && shop->IsOpen()) shop->UIOff();
    }
    ASSERT_EQ(shown.size(), 1u) << "an enemy of the stage's first maps came on screen";
    EXPECT_EQ(shown.front().first, 0);
    EXPECT_TRUE(card->IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(LoginManager::player->CheckFirstAppearEnemy(shown.front().second));
    EXPECT_TRUE(CardOpened());
}

TEST_F(AppearCheckTest, AnEnemyKindShowsItsCardOnce) {
    sensor->OnTriggerEnter2D(Enemy("101"));
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the card freezes the run";
    EXPECT_TRUE(CardOpened());
    EXPECT_FALSE(LoginManager::player->CheckFirstAppearEnemy("101"));
    sensor->OnTriggerEnter2D(Enemy("101"));
    EXPECT_FALSE(CardOpened()) << "the same kind again";
    EXPECT_TRUE(LoginManager::player->GetFirstAppearEnemyCheckNewString().find("101") != std::string::npos)
        << "the save string carries it";
}

TEST_F(AppearCheckTest, AFirstMeetingWhileACardIsOpenIsRecordedAndItsCardShowsOnceThatOneCloses) {
    std::vector<std::pair<int, std::string>> shown;
    run->onNewAppearShown = [&](int type, const std::string& uid) { shown.emplace_back(type, uid); };
    engine::GameObject* heart = engine::GameObject::Create("Heart");
    heart->tag = "Item";
    heart->AddComponent<StageItemPotionObject>();
    engine::Collider2D* heartBody = heart->AddComponent<engine::BoxCollider2D>();
    engine::Collider2D* second = Enemy("102");

    sensor->OnTriggerEnter2D(Enemy("101"));
    ASSERT_TRUE(card->IsOpen());
    // Met behind the open card: an enemy kind, the same kind again, and the heart.
    sensor->OnTriggerEnter2D(second);
    sensor->OnTriggerEnter2D(second);
    sensor->OnTriggerEnter2D(heartBody);
    EXPECT_FALSE(LoginManager::player->CheckFirstAppearEnemy("102")) << "recorded at the meeting";
    EXPECT_FALSE(LoginManager::player->CheckFirstAppearGimmick("heart"));
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::string>>{{0, "101"}})) << "the open card stays";

    // Each close, once the card's opening has played, shows the next waiting card at once, in the
    // order met.
    const std::vector<std::pair<int, std::string>> order{{0, "101"}, {0, "102"}, {3, "heart"}};
    for (std::size_t next = 1; next < order.size(); ++next) {
        card->TweenEndEvent();
        card->UIOff();
        EXPECT_TRUE(card->IsOpen()) << "the next card follows its close";
        const std::vector<std::pair<int, std::string>> upToNext(order.begin(), order.begin() + static_cast<long>(next) + 1);
        EXPECT_EQ(shown, upToNext);
    }
    card->TweenEndEvent();
    card->UIOff();
    EXPECT_FALSE(card->IsOpen()) << "each once";
    EXPECT_EQ(shown, order);
}

TEST_F(AppearCheckTest, EachCardShowsThePreviewOfItsKindAndIndex) {
    struct Case {
        const char* name;
        int type;
        const char* uid;
        const char* sprite;
        int side;
    };
    const Case cases[] = {{"an enemy by its row's index", 0, "101", "card_enemy_1", 200},
                          {"a boss by its row's index", 1, "302", "card_boss_1", 300},
                          {"a gimmick by its key", 2, "3", "card_gimmick_3", 200},
                          {"the heart", 3, "heart", "card_heart", 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run->ShowNewAppearInfo(c.type, c.uid);
        EXPECT_EQ(Picture(*card), (std::pair<std::string, int>{c.sprite, c.side}));
        EXPECT_TRUE(CardOpened());
    }
}

TEST_F(AppearCheckTest, SomeEnemiesNeverShowACard) {
    struct Case {
        const char* name;
        const char* uid;
        bool boss;
    };
    const Case cases[] = {{"uid 1000", "1000", false}, {"a boss", "102", true}, {"no data row", "-1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sensor->OnTriggerEnter2D(Enemy(c.uid, c.boss));
        EXPECT_FALSE(CardOpened());
        EXPECT_TRUE(LoginManager::player->CheckFirstAppearEnemy(c.uid)) << "nothing recorded";
    }
}

TEST_F(AppearCheckTest, TheHeartShowsItsCardOnce) {
    engine::GameObject* heart = engine::GameObject::Create("Heart");
    heart->tag = "Item";
    heart->AddComponent<StageItemPotionObject>();
    auto* collider = heart->AddComponent<engine::BoxCollider2D>();
    sensor->OnTriggerEnter2D(collider);
    EXPECT_TRUE(CardOpened());
    EXPECT_FALSE(LoginManager::player->CheckFirstAppearGimmick("heart"));
    sensor->OnTriggerEnter2D(collider);
    EXPECT_FALSE(CardOpened());
}

TEST_F(AppearCheckTest, ATutorialSeesNothing) {
    run->tutorialObj = engine::GameObject::Create("Tutorial")->AddComponent<StillTutorial>();
    sensor->OnTriggerEnter2D(Enemy("101"));
    EXPECT_FALSE(CardOpened());
    EXPECT_TRUE(LoginManager::player->CheckFirstAppearEnemy("101"));
    run->tutorialObj = nullptr;
}

// A heart potion of a map, carried by the stage's scroll to the sensor: both are triggers without a
// body of their own, so the sensor's kinematic body is what lets them meet.
class HeartRun : public runtest::SampleStage {};

TEST_F(HeartRun, AHeartOfTheMapReachingTheSensorOpensItsCard) {
    LoginManager::player = std::make_shared<Player>();
    for (const auto& [uid, row] : *store->enemyDic) LoginManager::player->SetEnemyFirstAppear(uid);
    for (const char* gimmick : {"0", "1", "2", "3", "4", "5"}) LoginManager::player->SetGimmickFirstAppear(gimmick);
    LoginManager::player->SetNowStage(1);
    Play(1);
    std::vector<std::pair<int, std::string>> shown;
    run->onNewAppearShown = [&](int type, const std::string& uid) { shown.emplace_back(type, uid); };
    ASSERT_FALSE(run->mapObjects.empty());
    MapObject* map = run->mapObjects.back();
    ASSERT_NE(map, nullptr);
    engine::GameObject* heart = PrefabManager::Create(PrefabManager::instance->GetStageItemPrefab(2), map->gameObject());
    ASSERT_NE(heart, nullptr);
    ASSERT_NE(heart->GetComponent<StageItemPotionObject>(), nullptr);
    heart->SetActive(true);
    heart->transform().SetPosition({14, 1, 0});
    const engine::Handle<engine::GameObject> held(heart);
    for (int i = 0; i < 30 * 30 && shown.empty() && held && held->transform().position().x > 7; ++i) {
        app->RunFrames(1);
        BuffShopUI* shop = GameUI::instance->buffShopUI;
        if (shop && shop->IsOpen()) shop->UIOff();
    }
    ASSERT_TRUE(held) << "still in its map when it passed the sensor";
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::string>>{{3, "heart"}}));
    EXPECT_FALSE(LoginManager::player->CheckFirstAppearGimmick("heart"));
    engine::Time::SetTimeScale(1);
}

// Each map gimmick as the run sends it, met by the sensor as it comes on screen: rocks, meteors and
// the water fall in from above, the others come in from the right.
class GimmickCardRun : public runtest::SampleStage {
protected:
    void SetUp() override {
        LoginManager::player = std::make_shared<Player>();
        for (const auto& [uid, row] : *store->enemyDic) LoginManager::player->SetEnemyFirstAppear(uid);
        LoginManager::player->SetGimmickFirstAppear("heart");
        LoginManager::player->SetNowStage(1);
        Play(1);
        // Only the test's own launches, no life lost to the stage's clock, no enemy in the way.
        run->gimmick_startDelay = 1000;
        run->bonusBoxChance = 0;
        run->bonusBoxDelay = {0, 0};
        run->playerObj->autoDamageOn = false;
        run->onNewAppearShown = [this](int type, const std::string& key) { shown.emplace_back(type, key); };
        RunSeconds(2);
        // The scroll goes on without the character, which would stop it at the first wall.
        SetCharacterAside();
        run->ClearEnemy();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        SampleStage::TearDown();
    }
    // Runs until a card opens or the time is up, closing the shops on the way.
    void RunSeconds(double seconds) {
        const float end = engine::Time::unscaledTime() + static_cast<float>(seconds);
        const std::size_t before = shown.size();
        while (engine::Time::unscaledTime() < end && shown.size() == before) {
            app->RunFrames(1);
            if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop && shop->IsOpen()) shop->UIOff();
        }
    }
    // Background -1 is the bonus box, as map chaining sends it.
    void Launch(int background) {
        if (background < 0) {
            run->StartCoroutine(run->BonusBoxOn());
        } else {
            run->StartCoroutine(run->LaunchGimmick(background));
        }
        RunSeconds(8);
    }
    // As a player closes it, once its opening is over.
    void CloseCard() {
        app->RunSeconds(1);
        GameUI::instance->newInfoUI->UIOff();
    }

    std::vector<std::pair<int, std::string>> shown;
};

TEST_F(GimmickCardRun, EachGimmickKindOpensItsCardTheFirstTimeOnly) {
    struct Case {
        const char* name;
        int background;
        const char* key;
    };
    const Case cases[] = {{"bonus box", -1, "0"}, {"leaf", 1, "1"},  {"sandstorm", 2, "2"},
                          {"rock", 3, "3"},       {"water", 4, "4"}, {"meteor", 5, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        Launch(c.background);
        ASSERT_EQ(shown, (std::vector<std::pair<int, std::string>>{{2, c.key}}));
        EXPECT_TRUE(GameUI::instance->newInfoUI->IsOpen());
        EXPECT_EQ(engine::Time::timeScale(), 0) << "the card freezes the run";
        EXPECT_FALSE(LoginManager::player->CheckFirstAppearGimmick(c.key));
        EXPECT_EQ(Picture(*GameUI::instance->newInfoUI), (std::pair<std::string, int>{std::string("card_gimmick_") + c.key, 200}));
        CloseCard();
        EXPECT_EQ(engine::Time::timeScale(), 1);
        // Whatever is still on its way, then the same kind again.
        RunSeconds(6);
        Launch(c.background);
        EXPECT_EQ(shown.size(), 1u) << "met a second time";
        EXPECT_FALSE(GameUI::instance->newInfoUI->IsOpen());
    }
}

}  // namespace
