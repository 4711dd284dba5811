// The pause panel's settings button and its grid of the run's stage buffs.
#include "GameUIFixture.h"

#include "buffs/StageBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/OptionUI.h"
#include "run/RunLoadout.h"
#include "run/StageBuffIconObj.h"
#include "run/StageBuffUI.h"

#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::Vector3;
using runtest::GameUITest;

// The pause and the settings each put an action on escActionList, and the back key runs the newest
// one, so two presses close the panels in the reverse of the order they opened.
TEST_F(GameUITest, SettingsOpenOverThePauseAndCloseFirstOnTheBackKey) {
    MakeScreen();
    BackKey();
    ASSERT_TRUE(PauseOpen());
    engine::UIButton* settings = Button("PauseUI/UI/OptionButton");
    ASSERT_NE(settings, nullptr);
    settings->onClick.Execute();
    OptionUI* option = screen->pauseUI->optionUI;
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->IsOpen());
    EXPECT_EQ(screen->escActionList.size(), 2u);

    BackKey();
    EXPECT_FALSE(option->IsOpen());
    EXPECT_TRUE(PauseOpen()) << "the settings close before the pause";
    EXPECT_TRUE(run->pause);
    BackKey();
    EXPECT_FALSE(PauseOpen());
    EXPECT_FALSE(run->pause);

    // The handler is run directly, so the settings open although the pause panel is closed.
    // Closing them with their own button must also take their back-key action away, hence the
    // empty list at the end.
    settings->onClick.Execute();
    EXPECT_EQ(screen->pauseUI->optionUI, option) << "one panel, made on first use";
    option->closeButton->onClick.Execute();
    EXPECT_FALSE(option->IsOpen());
    EXPECT_TRUE(screen->escActionList.empty());
}

// A run that owns stage buffs, numbered from uid 1.
class StageBuffGridTest : public GameUITest {
protected:
    void SetUp() override {
        // The base goes first because it creates the run controller that the loadout is attached
        // to.
        GameUITest::SetUp();
        loadout = run->gameObject()->AddComponent<RunLoadout>();
        MakeScreen();
    }
    // The effect number is the uid as well, so a single number picks out a buff in either role.
    // The returned pointer is shared with the dictionary: a test can change the buff after this
    // call, and the next opening of the pause shows the change.
    std::shared_ptr<StageBuffData> Own(int uid, BuffData::BuffRarity rarity = BuffData::BuffRarity::NORMAL) {
        auto buff = std::make_shared<StageBuffData>();
        buff->uid = uid;
        buff->effect = static_cast<BuffData::EFFECT>(uid);
        buff->name = "buff_name_" + std::to_string(uid);
        buff->explain = "buff_explain_" + std::to_string(uid);
        buff->iconName = "icon_buff_" + std::to_string(uid);
        buff->buffRarity = rarity;
        buff->maxOverlap = 1;
        loadout->stageBuffDic[uid] = buff;
        return buff;
    }
    void OwnFirst(int n) {
        loadout->stageBuffDic.clear();
        for (int uid = 1; uid <= n; ++uid) Own(uid);
    }
    StageBuffUI& Grid() const { return *screen->pauseUI->stageBuffUI; }
    // Counts active icons instead of taking the list's size, since icons left over from a longer
    // grid stay in the list, hidden.
    int ShownIcons() const {
        int shown = 0;
        for (const StageBuffIconObj* icon : Grid().buffIconList) shown += icon->gameObject()->activeSelf();
        return shown;
    }
    // Ends with an opening that follows a close, whatever state the pause was in before. Cases in
    // a loop leave it open, and the grid has to be filled again from the changed dictionary.
    void OpenPause() {
        screen->pauseUI->PauseUIOn();
        screen->pauseUI->PauseUIOff();
        screen->pauseUI->PauseUIOn();
    }

    RunLoadout* loadout = nullptr;
};

TEST_F(StageBuffGridTest, IconsFillRowsOfFiveAndTheDragAreaFollows) {
    struct Case {
        int buffs;
        int dragSpriteHeight;  // kept from the last opening when no buff shows
        float colliderHeight, colliderCentre;
    };
    // The heights fit rows of 285 less 12: two rows give 558, three give 843. The sprite goes by
    // the rows in use, the collider by buffs / 5 + 1, so five buffs give 273 and 558. The centre
    // is half the collider's height, cut to a whole number: 273 gives -136. The order of the cases
    // matters, as the empty grid expects the 273 left by the case before it.
    const Case cases[] = {{7, 558, 558, -279}, {5, 273, 558, -279}, {0, 273, 273, -136}, {11, 843, 843, -421}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffs);
        OwnFirst(c.buffs);
        OpenPause();
        EXPECT_EQ(ShownIcons(), c.buffs);
        EXPECT_EQ(Grid().dragSprite->height(), c.dragSpriteHeight);
        EXPECT_EQ(Grid().dragCollider->size, (Vector3{1134, c.colliderHeight, 1}));
        EXPECT_EQ(Grid().dragCollider->center, (Vector3{0, c.colliderCentre, 0}));
    }
    ASSERT_GE(Grid().buffIconList.size(), 7u);
    // Columns are 230 apart from x = -460, and rows 285 apart going down. Index 6 is the second
    // icon of the second row: -460 + 230 = -230 and 138 - 285 = -147.
    EXPECT_EQ(Grid().buffIconList[0]->transform().localPosition(), (Vector3{-460, 138, 0}));
    EXPECT_EQ(Grid().buffIconList[4]->transform().localPosition(), (Vector3{460, 138, 0}));
    EXPECT_EQ(Grid().buffIconList[6]->transform().localPosition(), (Vector3{-230, -147, 0}));
}

TEST_F(StageBuffGridTest, AShorterGridHidesTheIconsLeftOverAndReusesTheRest) {
    OwnFirst(4);
    OpenPause();
    const StageBuffIconObj* first = Grid().buffIconList[0];
    OwnFirst(3);
    // Refills the grid while the pause stays open, so the icons made for four buffs have to serve
    // for three.
    screen->pauseUI->BuffPauseUIOn();
    EXPECT_EQ(Grid().buffIconList.size(), 4u);
    EXPECT_EQ(Grid().buffIconList[0], first);
    EXPECT_EQ(ShownIcons(), 3);
    EXPECT_FALSE(Grid().buffIconList[3]->gameObject()->activeSelf());
}

TEST_F(StageBuffGridTest, ABuffWhoseEffectIsSwitchedOffIsLeftOut) {
    OwnFirst(3);
    GameObject* effect = GameObject::Create("Effect2");
    effect->AddComponent<StageBuffEffectObject>()->buffOn = false;
    // Only buff 2 gets an effect object. Buffs 1 and 3 have none and still count as shown, so a
    // missing effect does not hide a buff.
    player->buffObjDic[2] = effect;
    OpenPause();
    EXPECT_EQ(ShownIcons(), 2);
    // The icons close up over the gap: the second one holds buff 3 instead of leaving a hole for
    // buff 2.
    EXPECT_EQ(Grid().buffIconList[1]->data->uid, 3);

    effect->GetComponent<StageBuffEffectObject>()->buffOn = true;
    OpenPause();
    EXPECT_EQ(ShownIcons(), 3);
}

TEST_F(StageBuffGridTest, AnIconShowsItsRarityNameAndStacks) {
    struct Case {
        const char* name;
        BuffData::BuffRarity rarity;
        int maxOverlap, overlapUp, overlap, passiveOverlap;
        const char* background;
        const char* stacks;
    };
    // The text is overlap + passiveOverlap over maxOverlap + overlapUp: 2 + 1 of 5 gives "3/5",
    // and 1 of 1 + 1 gives "1/2". A cap of 1 shows no text. The last case relies on the one before
    // it, whose background must still be on the reused icon.
    const Case cases[] = {
        {"single stack", BuffData::BuffRarity::NORMAL, 1, 0, 1, 0, "common_box_150", ""},
        {"stacks with a passive one", BuffData::BuffRarity::RARE, 5, 0, 2, 1, "common_box_151", "3/5"},
        {"raised cap", BuffData::BuffRarity::MASTER, 1, 1, 1, 0, "common_box_152", "1/2"},
        {"no rarity keeps the background", BuffData::BuffRarity::NONE, 1, 0, 1, 0, "common_box_152", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadout->stageBuffDic.clear();
        auto buff = Own(1, c.rarity);
        buff->maxOverlap = c.maxOverlap;
        buff->overlapUp = c.overlapUp;
        buff->overlap = c.overlap;
        buff->passiveOverlap = c.passiveOverlap;
        OpenPause();
        const StageBuffIconObj& icon = *Grid().buffIconList[0];
        EXPECT_EQ(icon.bgSprite->spriteName(), c.background);
        EXPECT_EQ(icon.iconSprite->spriteName(), "icon_buff_1");
        EXPECT_EQ(icon.buffLabel->text(), "buff_name_1");
        EXPECT_EQ(icon.overlapLabel->text(), c.stacks);
    }
}

TEST_F(StageBuffGridTest, ATappedIconExplainsItsBuffUntilThePauseCloses) {
    OwnFirst(7);
    OpenPause();
    StageBuffIconObj* icon = Grid().buffIconList[6];
    icon->GetComponent<engine::UIButton>()->onClick.Execute();
    EXPECT_TRUE(Grid().buffInfoObj->activeSelf());
    EXPECT_EQ(Grid().buffInfoLabel->text(), "buff_explain_7");
    // The box opens 88 below the tapped icon, at the same x: index 6 stands at (-230, -147), and
    // -147 - 88 = -235.
    EXPECT_EQ(Grid().buffInfoObj->transform().localPosition(), (Vector3{-230, -235, 0}));
    screen->pauseUI->PauseUIOff();
    EXPECT_FALSE(Grid().buffInfoObj->activeSelf());
}

}  // namespace
