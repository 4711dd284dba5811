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

constexpr std::array<const char*, Player::kUnlockCount> kContents{
    "ITEM", "ITEMUP", "ABILITY", "ACHIEVEMENT", "SEASONPASS", "PATROL", "SPECIALDUNGEON", "INFINITEDUNGEON",
    "HARDMODE", "TOURNAMENT", "ADDSTAGE1"};

engine::UIButton* ButtonOf(engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy() ? object->GetComponent<engine::UIButton>() : nullptr;
}

}  // namespace

bool TutorialPlay::Answer(const TutorialObj& tutorial, engine::UIButton*& tap) {
    tap = nullptr;
    const int page = tutorial.OpenPage();
    if (page == -1) {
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
    std::vector<bool> nowCleared(Player::kLastTutorial + 1, false);
    for (int uid = 0; uid <= Player::kLastTutorial; ++uid) {
        const auto name = EnumName(static_cast<TutorialManager::TutorialList>(uid));
        const Player::TutorialClear* record = player->tutorialClearDic.Find(name);
        nowCleared[static_cast<std::size_t>(uid)] = record != nullptr && record->clear;
    }
    std::vector<bool> nowUnlocked = player->unlockList;
    nowUnlocked.resize(Player::kUnlockCount, false);
    if (profileSeen) {
        for (std::size_t i = 0; i < nowCleared.size(); ++i) {
            if (nowCleared[i] && !cleared[i]) {
                print({{"event", "tutorial"},
                       {"name", EnumName(static_cast<TutorialManager::TutorialList>(i))},
                       {"cleared", true},
                       {"time", engine::Time::time()}});
            }
        }
        for (std::size_t i = 0; i < nowUnlocked.size(); ++i) {
            if (nowUnlocked[i] && !unlocked[i]) {
                print({{"event", "tutorial"}, {"unlocked", kContents[i]}, {"time", engine::Time::time()}});
            }
        }
    }
    profileSeen = true;
    cleared = std::move(nowCleared);
    unlocked = std::move(nowUnlocked);
}
