/*
 * Follows the tutorials from two sides: it finds the button an open page wants tapped, and it
 * watches the profile for tutorials cleared and contents unlocked. Both sides remember what they
 * saw last, the page in `Answer` and the flags in `LookAtProfile`, so a change is printed once and
 * not at every look.
 */
#include "app/TutorialPlay.h"

#include "data/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "lobby/TutorialManager.h"
#include "lobby/TutorialObj.h"
#include "lobby/tutorials/TutorialMessagePopup.h"
#include "lobby/tutorials/TutorialPage.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <nlohmann/json.hpp>

namespace {

// Indexed by position in the profile's `unlockList`, so the order here has to follow that list.
constexpr std::array<const char*, Player::kUnlockCount> kContents{
    "ITEM", "ITEMUP", "ABILITY", "ACHIEVEMENT", "SEASONPASS", "PATROL", "SPECIALDUNGEON", "INFINITEDUNGEON",
    "HARDMODE", "TOURNAMENT", "ADDSTAGE1"};

engine::UIButton* ButtonOf(engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy() ? object->GetComponent<engine::UIButton>() : nullptr;
}

}  // namespace

// True means the tutorial wants a tap. `tap` may still be null then, when the button is not active
// yet or the object has no button, so the caller must check it.
bool TutorialPlay::Answer(const TutorialObj& tutorial, engine::UIButton*& tap) {
    tap = nullptr;
    const int page = tutorial.OpenPage();
    if (page == -1) {
        // Forgetting the page lets the same page print again when it opens a second time.
        if (shownTutorial == &tutorial) shownPage = -1;
        return false;
    }
    if (shownTutorial != &tutorial || shownPage != page) {
        shownTutorial = &tutorial;
        shownPage = page;
        const auto at = static_cast<std::size_t>(page);
        print({{"event", "tutorial"},
               {"name", EnumName(tutorial.tutorialName)},
               {"page", page},
               {"trigger", EnumName(tutorial.check[at])},
               {"kind", EnumName(tutorial.tutoType[at])},
               {"text", tutorial.text[at]},
               {"time", engine::Time::time()}});
    }
    const TutorialMessagePopup* talk = tutorial.messagePopup;
    // An open message goes before the page's click point, so its confirm button is answered first.
    if (talk != nullptr && talk->IsOpen()) {
        tap = ButtonOf(talk->confirmButton);
        return true;
    }
    const TutorialPage* pointing = tutorial.tutoPage[static_cast<std::size_t>(page)];
    if (pointing == nullptr || pointing->clickPoint == nullptr) return false;
    tap = ButtonOf(pointing->clickPoint->gameObject());
    return true;
}

void TutorialPlay::LookAtProfile() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // Looked at every frame, so the names are made once.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int uid = 0; uid <= Player::kLastTutorial; ++uid) {
            all.push_back(EnumName(static_cast<TutorialManager::TutorialList>(uid)));
        }
        return all;
    }();
    cleared.resize(names.size(), false);
    unlocked.resize(Player::kUnlockCount, false);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Player::TutorialClear* record = player->tutorialClearDic.Find(names[i]);
        // A tutorial without a record counts as not cleared.
        const bool now = record != nullptr && record->clear;
        // The first look only fills the flags, so what the account had cleared before is not
        // printed; a flag that turns from false to true on a later look prints one line.
        if (profileSeen && now && !cleared[i]) {
            print({{"event", "tutorial"}, {"name", names[i]}, {"cleared", true}, {"time", engine::Time::time()}});
        }
        cleared[i] = now;
    }
    for (std::size_t i = 0; i < unlocked.size(); ++i) {
        // Positions past the end of the profile's list count as locked.
        const bool now = i < player->unlockList.size() && player->unlockList[i];
        if (profileSeen && now && !unlocked[i]) {
            print({{"event", "tutorial"}, {"unlocked", kContents[i]}, {"time", engine::Time::time()}});
        }
        unlocked[i] = now;
    }
    profileSeen = true;
}
