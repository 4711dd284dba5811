// Stage items and what the character makes of them: potions, experience, gold, collection pieces,
// the pull of a magnet field and the pick-up sparkles.
#include "StageFixture.h"
#include "tests/character/CharacterFixture.h"

#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "character/GetItemEffect.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "run/StageItemObject.h"
#include "run/StageItemShopObject.h"
#include "run/StageItemTemplates.h"

#include <memory>

namespace {

using engine::Decimal;
using Type = StageItemData::ItemType;
// Expected amounts are written as text so that a fraction such as 133.3 is compared as an exact
// decimal and not by way of a binary float. The parse result is dereferenced unchecked, so the
// text has to be a valid number.
Decimal D(const char* text) { return *Decimal::Parse(text); }

// The run controller's side as the run loadout gives it to the character.
class RunHooks : public charactertest::FakeRunHooks {
public:
    // Neither pointer is owned here. The Pickup constructor fills in both, and it must do so
    // before the character uses the hooks, because the overrides that forward to the run
    // dereference it without a check.
    GameManager* run = nullptr;
    engine::GameObject* root = nullptr;
    void AddSP(const Decimal& amount) override { run->AddSP(amount); }
    float MaxSP() const override { return run->GetMaxSP(); }
    void AddExp(int amount) override { run->AddExp(amount); }
    engine::GameObject* StageRoot() override { return root; }
};

// Puts a bare character into an initialised run and joins the two through RunHooks. What an item
// gives can then be read back from the run (gold, experience, skill points), from the character
// (life) or from the recorded heal texts.
class Pickup : public runtest::StageFixture {
protected:
    Pickup() {
        run->Init();
        hooks.run = run;
        hooks.root = engine::GameObject::Create("StageRoot");
        auto* object = engine::GameObject::Create("Player");
        character = object->AddComponent<CharacterObject>();
        character->runHooks = &hooks;
        character->maxLife = Decimal(1000);
        // Starting at half of the maximum leaves room for a heal to show: a potion of 10 percent
        // moves life from 500 to 600 without touching the cap.
        character->life = Decimal(500);
        run->playerObj = character;
        character->getItemEffectPrefab = "Effect/GetItem";
        // The name has to match getItemEffectPrefab above. Each build raises effectsMade, which is
        // how the tests tell a newly made sparkle from a reused one.
        app.templates().Register("Effect/GetItem", [this](engine::GameObject* parent) {
            auto* effect = engine::GameObject::Create("GetItemEffect", parent);
            auto* particle = effect->AddComponent<engine::ParticleSystem>();
            // The tests that wait for sparkles to stop run for a full second, so this duration has
            // to stay well below that.
            particle->duration = 0.5f;
            effect->AddComponent<GetItemEffect>();
            ++effectsMade;
            return effect;
        });
    }
    // This body runs before the base fixture is torn down, so the run no longer points at the
    // character by then.
    ~Pickup() override { run->playerObj = nullptr; }

    // Writes the row straight into the character's dictionary under the effect's number. A second
    // call for the same effect replaces the first, and the row stays until the dictionary is
    // cleared.
    void Buff(BuffData::EFFECT effect, int power, int overlap) {
        auto row = std::make_shared<BuffData>();
        row->power = power;
        row->overlap = overlap;
        character->characterBuffDic[static_cast<int>(effect)] = row;
    }
    // Builds an item directly, without a template. The default position is away from the
    // character, who is left where it was created, so a test that wants the item collected calls
    // GetItem itself or pulls the item in with SetMoveOn.
    template <typename T>
    T* Item(int value, engine::Vector3 position = {5, 0, 0}) {
        auto* item = engine::GameObject::Create("Item")->AddComponent<T>();
        item->gameObject()->tag = "Item";
        item->SetValue(value);
        item->transform().SetPosition(position);
        return item;
    }

    RunHooks hooks;
    CharacterObject* character = nullptr;
    int effectsMade = 0;
};

// The base heal is the potion's percentage of maximum life. Buff power times overlap and the whole
// part of the ability bonus are added up as a percentage on top: 10 percent of 1000 is 100, the
// bonus is 20 * 2 + 15 = 55 percent, so the heal is 155 and life goes from 500 to 655.
TEST_F(Pickup, LifePotionHealsItsShareOfMaximumLifeWithBuffAndAbilityBonus) {
    struct Case {
        const char* name;
        int maxLife;
        int lifeBefore;
        int hp;
        int buffPower, buffOverlap;
        float abilityRecoverUp;
        const char* lifeAfter;
        // The number shown is the whole part of the computed heal, taken before the cap. At 900 of
        // 1000 life the text still says 155 although 100 is gained, and a heal of 33.3 shows as 33
        // while life keeps the fraction.
        int healText;
    } const cases[] = {
        {"plain tenth", 1000, 500, 10, 0, 0, 0, "600", 100},
        {"fractional heal, truncated number", 333, 100, 10, 0, 0, 0, "133.3", 33},
        {"buff and truncated ability", 1000, 500, 10, 20, 2, 15.7f, "655", 155},
        {"bonus capped at the maximum", 1000, 900, 10, 20, 2, 15.7f, "1000", 155},
        {"full life still shows the number", 1000, 1000, 10, 0, 0, 0, "1000", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the recovery buff of one case would raise the heal of the next.
        character->characterBuffDic.clear();
        if (c.buffPower > 0) Buff(BuffData::EFFECT::HPRECOVERUP, c.buffPower, c.buffOverlap);
        character->abilityRecoverUp = c.abilityRecoverUp;
        character->maxLife = Decimal(c.maxLife);
        character->life = Decimal(c.lifeBefore);
        // Emptied for each case so that the size check below proves exactly one text per potion.
        hooks.healTexts.clear();
        character->GetHPPotion(c.hp);
        EXPECT_EQ(character->GetLife(), D(c.lifeAfter));
        ASSERT_EQ(hooks.healTexts.size(), 1u);
        EXPECT_EQ(hooks.healTexts[0], c.healText);
    }
}

// Here the buff adds flat points, unlike the life potion's percentage. Ten percent of the 200
// maximum is 20, and 5 * 3 = 15 more makes 35. Starting from 180 that would be 215, which the cap
// holds at 200.
TEST_F(Pickup, SkillPointPotionAddsShareOfMaximumAndFlatBuffPointsUpToTheCap) {
    struct Case {
        const char* name;
        int spBefore;
        bool buff;
        int spAfter;
    } const cases[] = {
        {"tenth of 200", 0, false, 20},
        {"buff adds power times overlap", 0, true, 35},
        {"capped", 180, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->characterBuffDic.clear();
        if (c.buff) Buff(BuffData::EFFECT::SPRECOVERUP, 5, 3);
        run->sp = c.spBefore;
        character->GetSPPotion(10);
        EXPECT_EQ(run->GetSP(), Decimal(c.spAfter));
    }
}

TEST_F(Pickup, EachItemKindHandsItsValueOnAndGoesBackToThePoolHidden) {
    // Makes the gold row's product visible: a coin of value 3 has to give 15, so handing on the
    // bare value would fail.
    run->goldPerCoin = 5;
    struct Case {
        const char* name;
        Type type;
        // The items are created while the table is being built, so all five stand on the stage
        // together. Each is collected once, in its own case.
        StageItemObject* item;
        int gold, exp, collection;
        const char* life;
        int sparkles;
    } const cases[] = {
        {"gold: value times gold per coin", Type::GOLD, Item<StageItemGoldObj>(3), 15, 0, 0, "500", 1},
        {"potion: percent of maximum life", Type::POTION, Item<StageItemPotionObject>(10), 0, 0, 0, "600", 1},
        {"collection: counter only, no sparkle", Type::COLLECTION, Item<StageItemCollectionObject>(4), 0, 0, 4, "500", 0},
        {"skill-point orb feeds experience", Type::SP, Item<StageItemSPObj>(7), 0, 7, 0, "500", 1},
        {"experience orb", Type::EXP, Item<StageItemExpObj>(9), 0, 9, 0, "500", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters live in the run and add up across pick-ups, so they go back to zero before
        // each item. The expected columns are then the gain of that one item.
        run->gold = run->exp = run->collection = 0;
        character->life = Decimal(500);
        effectsMade = 0;
        // Drops the idle sparkles of earlier cases. With one left in the list the character could
        // reuse it, and effectsMade would stay at 0 for an item that does show a sparkle.
        character->getItemEffectList.clear();
        EXPECT_EQ(c.item->itemType, c.type);
        c.item->GetItem();
        EXPECT_EQ(run->GetGold(), c.gold);
        EXPECT_EQ(run->GetExp(), c.exp);
        EXPECT_EQ(run->collection, c.collection);
        EXPECT_EQ(character->GetLife(), D(c.life));
        EXPECT_EQ(effectsMade, c.sparkles);
        EXPECT_FALSE(c.item->gameObject()->activeSelf());
        // The pool is keyed by the item's own type and not by what it gave: the skill-point orb
        // raises experience, yet it is found under SP. Fetching it also takes it out of the pool
        // again.
        EXPECT_EQ(run->GetSavedMapItem(c.type), c.item->gameObject());
    }
}

TEST_F(Pickup, CoinsWorthTwoOrMoreShowTwiceAsLarge) {
    for (int value : {1, 2, 5}) {
        SCOPED_TRACE(value);
        auto* coin = Item<StageItemGoldObj>(value);
        // The size follows the value that Item has already set, so SetScale has to come after
        // SetValue. Value 5 gives the same factor of 2 as value 2: the size is a step and does not
        // grow with the value.
        coin->SetScale();
        EXPECT_FLOAT_EQ(coin->transform().localScale().x, value >= 2 ? 2.0f : 1.0f);
    }
}

TEST_F(Pickup, MagnetPullsTheItemUntilItReachesTheCharacterThenCollectsIt) {
    run->goldPerCoin = 1;
    auto* coin = Item<StageItemGoldObj>(1, {3, 1, 0});
    coin->SetMoveOn(true, 2);
    EXPECT_FLOAT_EQ(coin->moveSpeed, 7);
    // The coin starts about 3.2 units from the character. At speed 7 it covers roughly 1.4 units
    // in this time, so it must have moved but not yet arrived; the further second below is more
    // than enough for the rest.
    app.RunSeconds(0.2);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_LT(coin->transform().position().x, 3);
    app.RunSeconds(1);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    // Collecting ends the pull as well, so the pooled coin does not keep a magnet switched on.
    EXPECT_FALSE(coin->moveOn);
    EXPECT_EQ(run->GetGold(), 1);

    // Let go before it arrives: it stays where the pull left it.
    auto* orb = Item<StageItemExpObj>(1, {30, 0, 0});
    // Thirty units is far enough that the orb cannot arrive within the half second of pull, which
    // would collect it and spoil the check that it stays on the stage.
    orb->SetMoveOn(true, 0);
    app.RunSeconds(0.5);
    orb->SetMoveOn(false, 0);
    const float x = orb->transform().position().x;
    app.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(orb->transform().position().x, x);
    EXPECT_TRUE(orb->gameObject()->activeSelf());
}

TEST_F(Pickup, TheShopStopIgnoresTheMagnet) {
    auto* stop = Item<StageItemGoldObj>(1, {2, 0, 0});
    // The object is an ordinary gold item with its type changed, so what makes it ignore the pull
    // is itemType and not its class.
    stop->itemType = Type::SHOP;
    stop->SetMoveOn(true, 3);
    app.RunSeconds(1);
    EXPECT_FALSE(stop->moveOn);
    EXPECT_FLOAT_EQ(stop->transform().position().x, 2);
}

TEST_F(Pickup, SparklesAreReusedOnceTheyHaveStopped) {
    character->GetItemEffectOn({1, 0, 0});
    character->GetItemEffectOn({2, 0, 0});
    EXPECT_EQ(effectsMade, 2);  // the first still plays
    // The list holds idle sparkles and not those still playing. It stays empty until they stop,
    // which is why the second call above had to build another one.
    EXPECT_TRUE(character->getItemEffectList.empty());
    app.RunSeconds(1);
    ASSERT_EQ(character->getItemEffectList.size(), 2u);
    GetItemEffect* first = character->getItemEffectList.front();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // A finished sparkle hangs under the stage root that the hooks supply, not under the
    // character.
    EXPECT_EQ(first->transform().parent(), &hooks.root->transform());

    // Takes the front entry of the idle list, places it anew and switches it on. The count of
    // objects stays at 2 while the list drops from 2 to 1, and the sparkle returns to the list
    // once it has played out.
    character->GetItemEffectOn({7, 0, 0});
    EXPECT_EQ(effectsMade, 2);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(first->transform().position().x, 7);
    EXPECT_EQ(character->getItemEffectList.size(), 1u);
    app.RunSeconds(1);
    EXPECT_EQ(character->getItemEffectList.size(), 2u);
}

TEST_F(Pickup, WindEnergyFillsTheGaugeByItsValueTimesItsEnergyPerUnit) {
    // Set far above the 3 * 4 = 12 expected below, so that the maximum has no part in the result.
    run->infiniteWindFieldMax = 100;
    auto* wind = Item<StageItemWindFieldObj>(3);
    // The factor has to be set before GetItem, which multiplies it by the value already given in
    // Item.
    wind->SetPerItem(4);
    EXPECT_EQ(wind->itemType, Type::WINDFIELD);
    wind->GetItem();
    EXPECT_EQ(run->windField, 12);
    EXPECT_EQ(effectsMade, 0);
    EXPECT_FALSE(wind->gameObject()->activeSelf());
    EXPECT_EQ(run->GetSavedMapItem(Type::WINDFIELD), wind->gameObject());
}

class ItemTemplates : public Pickup {
protected:
    ItemTemplates() { RegisterStageItemTemplates(app.templates()); }
};

TEST_F(ItemTemplates, EveryKindBuildsATaggedTriggerWithItsBehaviourAndType) {
    struct Case {
        const char* name;
        Type type;
        // Lambdas without captures convert to this plain function pointer. The dynamic_cast checks
        // the concrete behaviour, which the lookup by the base class StageItemObject would not
        // tell apart.
        bool (*isKind)(const StageItemObject*);
    } const cases[] = {
        {"Map/GoldItem", Type::GOLD, [](const StageItemObject* i) { return dynamic_cast<const StageItemGoldObj*>(i) != nullptr; }},
        {"Map/PotionItem", Type::POTION, [](const StageItemObject* i) { return dynamic_cast<const StageItemPotionObject*>(i) != nullptr; }},
        {"Map/CollectionItem", Type::COLLECTION,
         [](const StageItemObject* i) { return dynamic_cast<const StageItemCollectionObject*>(i) != nullptr; }},
        {"Map/ShopItem", Type::SHOP, [](const StageItemObject* i) { return dynamic_cast<const StageItemShopObject*>(i) != nullptr; }},
        {"Map/SPItem", Type::SP, [](const StageItemObject* i) { return dynamic_cast<const StageItemSPObj*>(i) != nullptr; }},
        {"Map/DashItem", Type::DASH, [](const StageItemObject* i) { return dynamic_cast<const StageItemDashObj*>(i) != nullptr; }},
        {"Map/JumpItem", Type::JUMP, [](const StageItemObject* i) { return dynamic_cast<const StageItemJumpObj*>(i) != nullptr; }},
        {"Map/ExpItem", Type::EXP, [](const StageItemObject* i) { return dynamic_cast<const StageItemExpObj*>(i) != nullptr; }},
        {"Map/WindFieldItem", Type::WINDFIELD,
         [](const StageItemObject* i) { return dynamic_cast<const StageItemWindFieldObj*>(i) != nullptr; }},
    };
    // The order matters: content loaded in the second round stays in the same application, so the
    // round without content has to come first.
    for (const bool fromContent : {false, true}) {
        if (fromContent) {
            // The content's data templates, as the sample content gives them.
            const auto previous = engine::Resources::Root();
            engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
            const int loaded = app.content().LoadFolder("Content");
            // The resource root is shared by the whole process. It is put back before the
            // assertions, because a failing ASSERT leaves the test at once and would leave the
            // changed root behind for later tests.
            engine::Resources::SetRoot(previous);
            ASSERT_GT(loaded, 0);
            // Proves that the data templates really arrived. Otherwise the second round could
            // quietly repeat the first and still pass.
            ASSERT_NE(app.content().Find(engine::Content::kTemplates, "Item/Gold"), nullptr);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fromContent ? " from the content" : " without content"));
            engine::GameObject* object = app.templates().Instantiate(c.name, nullptr);
            ASSERT_NE(object, nullptr);
            EXPECT_TRUE(object->activeSelf());
            EXPECT_EQ(object->tag, "Item");
            const auto* collider = object->GetComponent<engine::Collider2D>();
            ASSERT_NE(collider, nullptr);
            EXPECT_TRUE(collider->isTrigger());
            const auto* item = object->GetComponent<StageItemObject>();
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(c.isKind(item));
            EXPECT_EQ(item->itemType, c.type);
            EXPECT_NE(item->iconSprite, nullptr);
            engine::GameObject::DestroyImmediate(object);
        }
    }
}

TEST_F(ItemTemplates, DashAndJumpItemsGoBackToThePoolUnderTheirType) {
    for (const auto& [name, type] : {std::pair{"Map/DashItem", Type::DASH}, std::pair{"Map/JumpItem", Type::JUMP}}) {
        SCOPED_TRACE(name);
        auto* item = app.templates().Instantiate(name, nullptr)->GetComponent<StageItemObject>();
        // The pull is switched on first so that the check on moveOn shows GetItem ending it, and
        // not merely a flag that was false from the start.
        item->SetMoveOn(true, 1);
        item->GetItem();
        EXPECT_FALSE(item->moveOn);
        EXPECT_FALSE(item->gameObject()->activeSelf());
        EXPECT_EQ(run->GetSavedMapItem(type), item->gameObject());
    }
}

}  // namespace
