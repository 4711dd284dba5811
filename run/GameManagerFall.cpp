// Falls into pits, deaths and what answers them.
#include "buffs/BuffData.h"
#include "buffs/EndureTrapBuffObj.h"
#include "buffs/EquipmentBuffEffectObject.h"
#include "buffs/StageBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "enemies/EnemyObject.h"
#include "engine/anim/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameInfoUI.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/MapObject.h"
#include "run/RevivalPopup.h"
#include "run/StageRoot.h"

#include <algorithm>

namespace {

// These numbers are keys of buffObjDic. WING and REVIVAL are looked up as stage buffs, WING2 and
// REVIVAL2 as equipment buffs, and each kind has its own component.
constexpr int kWing = static_cast<int>(BuffData::EFFECT::WING);
constexpr int kRevival = static_cast<int>(BuffData::EFFECT::REVIVAL);
constexpr int kRevival2 = static_cast<int>(BuffData::EFFECT::REVIVAL2);
constexpr int kWing2 = static_cast<int>(BuffData::EFFECT::WING2);
constexpr int kEndureTrap = static_cast<int>(BuffData::EFFECT::ENDURETRAP);
constexpr int kSoundRevival = 161;
// Below this the character died in a pit; it revives no lower than the floor.
constexpr float kPitY = -4.8f;
constexpr float kPitFloorY = -9.0f;

engine::GameObject* BuffObject(const CharacterObject& character, int effect) {
    // Uses find so that a lookup does not add an entry. The result may be null even when the key
    // is there.
    auto it = character.buffObjDic.find(effect);
    return it == character.buffObjDic.end() ? nullptr : it->second;
}

StageBuffEffectObject* OnStageBuff(const CharacterObject& character, int effect) {
    engine::GameObject* object = BuffObject(character, effect);
    auto* buff = object == nullptr ? nullptr : object->GetComponent<StageBuffEffectObject>();
    // Having the object is not enough: the buff must also be on, otherwise the caller sees null as
    // if the character did not have it.
    return buff != nullptr && buff->buffOn ? buff : nullptr;
}

EquipmentBuffEffectObject* OnEquipmentBuff(const CharacterObject& character, int effect) {
    engine::GameObject* object = BuffObject(character, effect);
    auto* buff = object == nullptr ? nullptr : object->GetComponent<EquipmentBuffEffectObject>();
    return buff != nullptr && buff->buffOn ? buff : nullptr;
}

// The wing's share comes from the stage wing's row whichever wing fired.
int WingPower() {
    const DBManager* store = DBManager::s_instance();
    const auto row = store == nullptr ? nullptr : store->GetStageBuffData(kWing);
    // Without a row a wing that fired takes nothing off the cost.
    return row == nullptr ? 0 : row->power;
}

}  // namespace

// Picks the first source that applies: the equipment's buff, the stage's buff, the ability, then
// the popup's offer. The popup comes last and only while no revival has been counted, so an
// available buff or ability goes before it.
GameManager::RevivalSource GameManager::ChooseRevivalSource(bool equipmentRevivalOn, bool stageRevivalOn,
                                                            int abilityRevival, int revivals) {
    if (equipmentRevivalOn) return RevivalSource::EQUIPMENT_BUFF;
    if (stageRevivalOn) return RevivalSource::STAGE_BUFF;
    if (abilityRevival >= 1) return RevivalSource::ABILITY;
    if (revivals < 1) return RevivalSource::POPUP;
    return RevivalSource::NONE;
}

int GameManager::FallCost(int maxLife, bool hardStage, int endureTrap, bool wingFired, int wingPower) {
    // A pit costs 20 percent of the full life, and five times that, the whole of it, on a hard
    // stage. With 500 life that is 100 or 500. Hard stages return this as it is, so neither the
    // endurance nor a wing helps there.
    const int base = maxLife * (hardStage ? 5 : 1) * 20 / 100;
    if (hardStage) return base;
    // Both reductions are taken from the base and not from each other's result: 100 with an
    // endurance of 30 and a wing of 50 costs 20. Together they can pass 100 percent, and the limit
    // of 0 keeps a fall from healing.
    int cost = base - base * endureTrap / 100;
    if (wingFired) cost -= base * wingPower / 100;
    return std::max(0, cost);
}

void GameManager::CharacterDead(bool fall) {
    // CharacterFall and CharacterDeath use the character without a check of their own and depend
    // on this one.
    if (playerObj == nullptr) return;
    if (fall) {
        CharacterFall();
    } else {
        CharacterDeath();
    }
}

void GameManager::CharacterFall() {
    CharacterObject& character = *playerObj;
    bool wingFired = false;
    // Only one wing answers a fall. The equipment's goes first, and the stage's is left unused
    // when it does.
    if (EquipmentBuffEffectObject* wing = OnEquipmentBuff(character, kWing2)) {
        wing->BuffEffect();
        wingFired = true;
    } else if (StageBuffEffectObject* stageWing = OnStageBuff(character, kWing)) {
        stageWing->BuffEffect();
        wingFired = true;
    }
    int endure = 0;
    if (engine::GameObject* object = BuffObject(character, kEndureTrap)) {
        if (auto* buff = object->GetComponent<EndureTrapBuffObj>()) endure = buff->GetEndureTrap();
    }
    const int cost = FallCost(character.GetMaxLife(), hard, endure, wingFired, wingFired ? WingPower() : 0);
    character.AddLife(static_cast<float>(-cost));
    // Reported after the life was taken, so the listener receives what is left. A fall that cost
    // nothing is not reported as a hit.
    if (onCharacterHit && cost > 0) onCharacterHit("FALL", engine::Decimal(cost), character.GetLife());

    if (character.GetLife() > engine::Decimal(0)) {
        undying = true;
        character.WingBuffActive();
        // A second fall within three seconds stops the older routine first; otherwise that one
        // would end the new protection too early.
        StopCoroutine(undyingRoutine);
        undyingRoutine = StartCoroutine(UndyingEnd(3));
        return;
    }
    // A pit that takes the last life ends the run directly. The revival sources are only asked in
    // CharacterDeath.
    RunLost(false);
}

engine::Routine GameManager::UndyingEnd(float seconds) {
    SetClearBlock(true);
    // This 3 is separate from the seconds waited below. It agrees with the value CharacterFall
    // passes, so the two need to change together.
    if (playerObj != nullptr) playerObj->InvincibleOn(3, 0);
    co_await engine::WaitForSeconds(seconds);
    undying = false;
}

void GameManager::CharacterDeath() {
    CharacterObject& character = *playerObj;
    character.StopCoroutine(character.deadTimerCoroutine);
    character.deadTimerCoroutine = {};
    deadTimerOn = false;

    EquipmentBuffEffectObject* equipmentRevival = OnEquipmentBuff(character, kRevival2);
    StageBuffEffectObject* stageRevival = OnStageBuff(character, kRevival);
    const RevivalSource source =
        ChooseRevivalSource(equipmentRevival != nullptr, stageRevival != nullptr, character.abilityRevival, revivalCount);
    std::function<void()> revivalAction;
    switch (source) {
        // The buff is only remembered here and fires in DelayedRevival, when the character gets
        // up.
        case RevivalSource::EQUIPMENT_BUFF: revivalAction = [equipmentRevival] { equipmentRevival->BuffEffect(); }; break;
        case RevivalSource::STAGE_BUFF: revivalAction = [stageRevival] { stageRevival->BuffEffect(); }; break;
        case RevivalSource::ABILITY:
            // The ability is used and gives its life at once, a tenth of the maximum, so 50 of
            // 500. The action stays empty, which makes DelayedRevival show the popup's revival
            // effect instead.
            character.UseAbilityRevival();
            character.AddLife(static_cast<float>(character.GetMaxLife()) * 10.0f / 100.0f);
            break;
        case RevivalSource::POPUP:
        case RevivalSource::NONE: break;
    }

    // The boss stops whether or not a revival follows; DelayedRevival sets it going again.
    if (bossObj != nullptr) bossObj->BossStop();
    if (source == RevivalSource::NONE) {
        RunLost(true);
        return;
    }
    // Holds the scene still and the character out of harm until the revival or the popup's answer
    // comes.
    reviving = true;
    undying = true;
    character.SetInvincibleOn(true);
    stop = true;
    if (StageRoot* root = TheStageRoot()) root->MoveStop();
    character.RunStop();
    character.MoveStop(false);
    if (source == RevivalSource::POPUP) {
        StartCoroutine(DelayedRevivalPopupOn());
    } else {
        StartCoroutine(DelayedRevival(1, std::move(revivalAction)));
    }
}

void GameManager::RunLost(bool death) {
    reviving = false;
    // Has to come before the steps below, because GameEnd halts the character and would otherwise
    // disturb the death clip.
    GameEnd(false);
    if (playerObj != nullptr) {
        // Sets the life to exactly zero and refreshes the label, since a loss must not leave a
        // remainder on display.
        playerObj->life = engine::Decimal(0);
        if (GameUI::instance != nullptr && GameUI::instance->gameInfoUI != nullptr)
            GameUI::instance->gameInfoUI->SetLifeLabel(playerObj->life, playerObj->GetMaxLife());
        // The run's end stood the character idle; the death clip's end takes it off the stage.
        if (death && playerObj->m_Anim != nullptr) {
            playerObj->m_Anim->SetEnabled(true);
            playerObj->m_Anim->Play("Die");
        }
    }
    if (GameUI::instance != nullptr) GameUI::instance->GameOver();
    gamePlaying = false;
}

// A declined offer counts as a death and not as a fall, so the death clip plays.
void GameManager::PopupRevivalFail() { RunLost(true); }

engine::Routine GameManager::DelayedRevivalPopupOn() {
    co_await engine::WaitForSeconds(1.5f);
    if (RevivalPopup* popup = RevivalPopup::instance) {
        popup->UIOn();
        popup->TimerOn();
    } else {
        // No offer can be shown: the run is lost as if it were declined.
        engine::Log::Warning("No revival popup in the run screen");
        PopupRevivalFail();
    }
}

engine::Routine GameManager::DelayedRevival(float delay, std::function<void()> revivalAction) {
    CharacterObject* character = playerObj;
    if (character == nullptr) co_return;
    character->SetInvincibleOn(true);
    // With the delay of 1 that CharacterDeath passes, 1.7 seconds go by before the character is
    // up, which leaves about one second of protection in play.
    character->InvincibleOn(2.7f, 0);
    co_await engine::WaitForSeconds(delay);
    // The run may end during a wait. This is checked after both waits, so that an ended run is not
    // set moving again.
    if (clear) co_return;

    if (character->m_Anim != nullptr) character->m_Anim->Play("Revival");
    co_await engine::WaitForSeconds(0.7f);
    if (clear) co_return;

    if (revivalAction) {
        revivalAction();
    } else {
        character->PopupRevivalEffectOn();
    }
    if (character->m_Anim != nullptr) character->m_Anim->Play("Idle");
    stop = false;
    if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kSoundRevival);

    if (character->m_rigidbody != nullptr) {
        character->m_rigidbody->SetKinematic(false);
        character->m_rigidbody->SetConstraints(engine::Rigidbody2D::Constraints::FreezeRotation);
    }
    if (character->m_BoxCollider != nullptr) character->m_BoxCollider->SetEnabled(true);
    // During a boss fight the stage stands still, unless the boss is one that moves along.
    if (!bossOn || moveBoss) {
        if (StageRoot* root = TheStageRoot()) root->MoveStart();
    }
    character->RunStart();
    // Not MoveStart: the character's own walk has nothing to end it outside a boss fight, so a
    // revived character would walk to the screen's right edge and stay there.
    character->SetNormalState();
    if (bossObj != nullptr) bossObj->BossActive();
    reviving = false;

    engine::Vector3 place = character->transform().position();
    if (place.y < kPitY) {
        // Only a place below the floor is lifted: a height of -10 becomes -9, while -6 stays. In
        // both cases the wing is activated, as the character is still in the pit.
        if (place.y < kPitFloorY) {
            place.y = kPitFloorY;
            place.z = 0;
            character->transform().SetPosition(place);
        }
        character->WingBuffActive();
    }
}

engine::Routine GameManager::DeadTimerStart() {
    deadTimerOn = true;
    co_await engine::WaitForSeconds(2);
    // The character may be gone or the run over after two seconds, and then nobody may die any
    // more.
    if (playerObj == nullptr || clear) co_return;
    playerObj->life = engine::Decimal(0);
    playerObj->CharacterDead(false);
}

void GameManager::SetLifeCrisis(bool on) {
    lifeCrisis = on;
    // Once the boss's time is out, the crisis is still remembered but the red skins are left as
    // they are.
    if (bossTimeOut) return;
    redSkinOn = on;
    // The crisis skin replaces the timer's skin, so the two are not shown together. Ending the
    // crisis does not bring the timer's skin back.
    if (on) redTimerSkinOn = false;
    ShowRedSkins();
}

void GameManager::ShowRedSkins() {
    GameUI* screen = GameUI::instance;
    if (screen == nullptr) return;
    if (screen->redSkin != nullptr) screen->redSkin->SetActive(redSkinOn);
    if (screen->redTimerSkin != nullptr) screen->redTimerSkin->SetActive(redTimerSkinOn);
}

void GameManager::SetClearBlock(bool on) {
    const int current = mapUseNum - 1;
    if (current >= 0 && current < static_cast<int>(mapObjects.size()) && mapObjects[current] != nullptr) {
        mapObjects[current]->SetClearBlock(on);
    }
    // The map before the current one is included, but map 0 is left out in that role. With
    // mapUseNum at 3 the maps 2 and 1 are addressed; with 2 it is map 1 alone.
    const int previous = current - 1;
    if (previous >= 1 && previous < static_cast<int>(mapObjects.size()) && mapObjects[previous] != nullptr) {
        mapObjects[previous]->SetClearBlock(on);
    }
}
