/*
 * Moves the run along as the character meets a map's triggers: it chains the next map, opens the
 * buff shop or the boss fight, counts chapters and ends the stage. Near sensors arm or prepare a
 * trigger ahead of time, and the trigger itself acts when the character passes or touches it. What
 * happens depends on the parent map's type and on the state of the shared GameManager. Triggers
 * hide once their work is done, which keeps them from acting again.
 */
#include "run/UnitObject.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "client/SoundManager.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/Collider2D.h"
#include "lobby/TutorialObj.h"
#include "online/LoginManager.h"
#include "run/StageData.h"
#include "run/DamageObj.h"
#include "run/GameManager.h"
#include "run/MapData.h"
#include "run/MapObject.h"

namespace {

constexpr float kWaitRewardSeconds = 0.2f;

// The character whose body touched a trigger, or none for anything else.
CharacterObject* CharacterOf(engine::Collider2D* other) {
    // The tag is tested on the collider's own object, while the character component may sit on a
    // parent of it.
    if (other == nullptr || other->gameObject()->tag != "Player") return nullptr;
    return other->gameObject()->GetComponentInParent<CharacterObject>();
}

MapData::MapType TypeOf(const MapObject* map) {
    // A missing map or record counts as NONE, so callers can compare types without null tests of
    // their own.
    return map != nullptr && map->GetMapData() != nullptr ? map->GetMapData()->mapType : MapData::MapType::NONE;
}

bool BossAhead(const MapObject* map) {
    return TypeOf(map) == MapData::MapType::BOSS && GameManager::instance != nullptr &&
           GameManager::instance->BossMapHasBoss(map);
}

// The map is the newest of the chain: no later map was placed after it.
bool NewestMap(const MapObject* map) {
    // Indexes start at 0: the map with index 4 is the newest while mapUseNum is 5.
    return map != nullptr && GameManager::instance != nullptr && GameManager::instance->mapUseNum == map->mapIndex + 1;
}

}  // namespace

void NextMapCheckObj::CharacterNear(bool ignore) {
    checkPositionOn = true;
    // This is a copy: if the character's flag changes later, the armed trigger keeps the old value
    // until the sensor is entered again.
    ignoreCheckPoint = ignore;
}

void NextMapCheckObj::CheckPosition(float characterX) {
    if (!checkPositionOn || ignoreCheckPoint || characterX < transform().position().x) return;
    const auto& record = parentMapObj != nullptr ? parentMapObj->GetMapData() : nullptr;
    // A reward map's trigger only hides; it adds no map.
    if (record != nullptr && record->mapType == MapData::MapType::REWARD) {
        gameObject()->SetActive(false);
        return;
    }
    GameManager* run = GameManager::instance;
    if (run == nullptr || parentMapObj == nullptr) return;
    // In a boss fight a loop map is added whether or not this map is the newest. Otherwise only
    // the newest map may chain, so an older trigger cannot add a second follower.
    if (run->GetBossOn()) {
        run->CreateLoopMap();
        gameObject()->SetActive(false);
    } else if (run->mapUseNum == parentMapObj->mapIndex + 1) {
        run->CreateMap();
        gameObject()->SetActive(false);
    }
}

void NextMapCheckObj::Update() {
    if (!checkPositionOn) return;
    const GameManager* run = GameManager::instance;
    if (run != nullptr && run->playerObj != nullptr) CheckPosition(run->playerObj->transform().position().x);
}

void NextMapNearCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (nextMapCheckObj == nullptr) return;
    if (const auto* character = CharacterOf(other)) nextMapCheckObj->CharacterNear(character->ignoreCheckPoint);
}

void StopMapCheck::Start() {
    const GameManager* run = GameManager::instance;
    const bool keep = BossAhead(parentMapObj) && run != nullptr && run->playerObj != nullptr &&
                      run->playerObj->abilityBuffBeforeBoss > 0;
    if (!keep && rewardObj != nullptr) rewardObj->SetActive(false);
}

void StopMapCheck::ShowSign() {
    if (rewardObj == nullptr) return;
    // Placed before the tween is rewound and played. The sign stands 3.6 units above the stop.
    rewardObj->transform().SetLocalPosition({0, 3.6f, 0});
    rewardObj->SetActive(true);
    if (rewardObjTween != nullptr) {
        rewardObjTween->ResetToBeginning();
        rewardObjTween->PlayForward();
    }
}

void StopMapCheck::CharacterNear() {
    GameManager* run = GameManager::instance;
    const CharacterObject* character = run != nullptr ? run->playerObj : nullptr;
    bool offer = false;
    if (run != nullptr && parentMapObj != nullptr) {
        // Before a boss it is the recovery ability that brings up the sign here; the buff ability
        // has its sign shown by SetSprite and kept by Start.
        offer = TypeOf(parentMapObj) != MapData::MapType::BOSS
                    ? LoginManager::stageMode == StageMode::INFINITE || run->CheckLevelUpable()
                    : BossAhead(parentMapObj) && character != nullptr && character->abilityRecoverBeforeBoss > 0;
    }
    if (offer) {
        ShowSign();
        run->SetBuffShopMinimap(parentMapObj->chapter);
    }
    // Switched off whether or not there was an offer, so the offer is decided once, at the first
    // approach.
    if (characterNearCheckObj != nullptr) characterNearCheckObj->SetActive(false);
}

void StopMapCheck::ReportStop(bool shopOpened) {
    if (stopReported) return;
    // Set before the listener is called, and also when there is none, so the first result is the
    // only one that counts: a stop reported without a shop is not reported again with one.
    stopReported = true;
    GameManager* run = GameManager::instance;
    if (run != nullptr && run->onRewardStop && parentMapObj != nullptr) run->onRewardStop(parentMapObj->mapName, shopOpened);
}

void StopMapCheck::CharacterArrive(engine::Collider2D* other) {
    CharacterObject* character = CharacterOf(other);
    GameManager* run = GameManager::instance;
    if (character == nullptr || run == nullptr || character->ignoreCheckPoint || run->clear) return;
    if (BossAhead(parentMapObj)) {
        if (character->abilityRecoverBeforeBoss >= 1) {
            // Experience turns into life, 200 points being worth the full maximum: with a maximum
            // of 1000 and 50 experience the heal is 1000 * 50 / 200 = 250, with fractions cut off.
            // It must be worked out before the next line spends all the experience.
            const int heal = static_cast<int>(static_cast<float>(character->GetMaxLife()) *
                                              static_cast<float>(run->GetExp()) / 200.0f);
            run->AddExp(-run->GetExp());
            run->ShowHealString(transform().position() + engine::Vector3{0, 2.5f, 0}, std::to_string(heal),
                                static_cast<int>(DamageObj::DamageType::HEAL));
            character->AddLife(static_cast<float>(heal));
            character->ShowHealEffect();
            if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, 75);
        }
        // Without the buff ability the fight begins at once. With it the same method is handed to
        // the shop as its action, so this object must still exist when that action runs.
        if (character->abilityBuffBeforeBoss < 1) {
            AbilityBossBuffShopEnd();
        } else {
            run->RewardShopOn(0, engine::Action::Of(this, &StopMapCheck::AbilityBossBuffShopEnd));
        }
        return;
    }
    if (TypeOf(parentMapObj) != MapData::MapType::REWARD) return;
    // The sign doubles as the record of the offer: if it is hidden on arrival, no shop opens and
    // the stop is reported as such.
    if (rewardObj == nullptr || !rewardObj->activeSelf()) {
        ReportStop(false);
        return;
    }
    // Another shop is still open, so the coroutine takes over; the report and the hiding wait
    // until it opens this one.
    if (run->rewardOn) {
        StartCoroutine(WaitRewardOn());
        return;
    }
    ReportStop(true);
    if (run->tutorialObj != nullptr) run->tutorialObj->CheckTutorial(TutorialObj::TutoCheck::BUFFSHOP);
    run->RewardShopOn(0, {});
    gameObject()->SetActive(false);
}

void StopMapCheck::AbilityBossBuffShopEnd() {
    // This can run long after the arrival, as the shop's action, so the boss is checked again. The
    // check also fails without a GameManager, which the next line relies on.
    if (!BossAhead(parentMapObj)) return;
    GameManager::instance->EnterBossMap();
    gameObject()->SetActive(false);
}

engine::Routine StopMapCheck::WaitRewardOn() {
    // Waits at least once, then looks again every 0.2 seconds, so this shop opens up to that long
    // after the other has closed. The run may be gone by then, hence the null test after the loop.
    do {
        co_await engine::WaitForSeconds(kWaitRewardSeconds);
    } while (GameManager::instance != nullptr && GameManager::instance->rewardOn);
    if (GameManager::instance == nullptr) co_return;
    ReportStop(true);
    GameManager::instance->RewardShopOn(0, {});
    gameObject()->SetActive(false);
}

void StopMapNearCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (stopMapCheck != nullptr && CharacterOf(other) != nullptr) stopMapCheck->CharacterNear();
}

void StopMapArriveCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    // Passed on unfiltered: CharacterArrive itself turns away anything but the character.
    if (stopMapCheck != nullptr) stopMapCheck->CharacterArrive(other);
}

void EndMapCheckObj::OnTriggerEnter2D(engine::Collider2D* other) {
    CharacterObject* character = CharacterOf(other);
    GameManager* run = GameManager::instance;
    if (character == nullptr || run == nullptr) return;
    // Handled before the ignoreCheckPoint test, so the reward flag is cleared even for a character
    // that ignores check points.
    if (TypeOf(parentMapObj) == MapData::MapType::REWARD) {
        character->reward = false;
        gameObject()->SetActive(false);
        return;
    }
    if (character->ignoreCheckPoint) return;
    // A gold dungeon runs on until the character is caught; its end only stops the jumps.
    if (run->stageData != nullptr && run->stageData->mapType == StageData::MapType::GOLD) {
        character->jumpDisable = true;
        return;
    }
    // With a later map already placed, this end is not the end of the stage, and the trigger stays
    // active.
    if (!NewestMap(parentMapObj)) return;
    run->GameEnd(true);
    gameObject()->SetActive(false);
}

void MapClearCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    CharacterObject* character = CharacterOf(other);
    GameManager* run = GameManager::instance;
    if (character == nullptr || run == nullptr || character->ignoreCheckPoint || parentMapObj == nullptr) return;
    const MapData::MapType type = TypeOf(parentMapObj);
    // Reward maps count in every mode, maps of type NONE only in infinite mode. A boss map does
    // not count here.
    const bool counts = type == MapData::MapType::REWARD ||
                        (type == MapData::MapType::NONE && LoginManager::stageMode == StageMode::INFINITE);
    if (!counts) return;
    run->ClearChapter(parentMapObj->chapter, parentMapObj->GetMapData()->moveSpeed);
    // Hidden so that entering it again cannot count the chapter twice.
    gameObject()->SetActive(false);
}

// Outside boss maps the sign follows the type: shown on a reward map, hidden on others. On a boss
// map it is hidden when no boss is there, shown for the buff ability, and otherwise left as it
// was. The second branch also catches a missing GameManager, so the last one can use it without a
// test.
void StopMapCheck::SetSprite() {
    if (rewardObj == nullptr || parentMapObj == nullptr || parentMapObj->GetMapData() == nullptr) return;
    const MapData::MapType type = parentMapObj->GetMapData()->mapType;
    if (type != MapData::MapType::BOSS) {
        rewardObj->SetActive(type == MapData::MapType::REWARD);
    } else if (GameManager::instance == nullptr || !GameManager::instance->BossMapHasBoss(parentMapObj)) {
        rewardObj->SetActive(false);
    } else if (GameManager::instance->playerObj != nullptr && GameManager::instance->playerObj->abilityBuffBeforeBoss > 0) {
        ShowSign();
    }
}
