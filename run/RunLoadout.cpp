/*
 * Builds the player's character for a run, applies what equipment and daily effects give, and
 * stands between the character and the run controller, the scroll and the screen. SetUp drives the
 * first part: Init clears the old state, CreateCharacter makes the character and hands it this
 * object as runHooks, then SetEquip and SetDailyEffect add to it. Buffs are filed by uid in two
 * dictionaries and passed on to playerObj. The remaining methods are mostly short hooks that look
 * up the current GameManager or GameUI at each call and do nothing, or give a default, when it is
 * absent.
 */
#include "run/RunLoadout.h"

#include "buffs/BuffShopUI.h"
#include "buffs/EquipmentBuffData.h"
#include "buffs/EquipmentBuffEffectObject.h"
#include "buffs/StageBuffData.h"
#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "character/WeaponObj.h"
#include "client/PrefabManager.h"
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/devices/Devices.h"
#include "engine/devices/Vibration.h"
#include "engine/ui/UIButton.h"
#include "lobby/TutorialObj.h"
#include "modes/DailyDungeonEffectData.h"
#include "modes/DailyDungeonEffectObj.h"
#include "modes/InfiniteModeData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/BlockObject.h"
#include "run/BuffInfoUI.h"
#include "run/DamageObj.h"
#include "run/GameInfoUI.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/StageData.h"
#include "run/StageRoot.h"

using Effect = BuffData::EFFECT;
using DailyEffect = DailyDungeonEffectData::Effect;

namespace {

constexpr int kFirstCharacterUid = 1;
// This uid is kept out of stageBuffDic, so each time it is added it counts as new, and
// StageBuffOverlap answers -1 for it.
constexpr int kNeverFiledStageBuff = 55;
// While this equipment buff is held, newly taken MULTI2 and MULTI3 stage buffs copy the overlapUp
// of its object on the character.
constexpr int kAddMultiEquipmentBuff = 25;
const engine::Vector3 kCharacterPlace{-6, -2.53f, 0};
constexpr int kVibrationMilliseconds = 200;

// The equipment slots whose options the run applies, in order.
constexpr EquipmentSlotType kOptionSlots[] = {EquipmentSlotType::WEAPON, EquipmentSlotType::ARMOR,
                                              EquipmentSlotType::GLOVE,  EquipmentSlotType::BOOTS,
                                              EquipmentSlotType::RING,   EquipmentSlotType::NECKLACE};

GameManager* Run() { return GameManager::instance; }

void PlaceAtOrigin(engine::GameObject* object, engine::Vector3 local) {
    object->transform().SetLocalPosition(local);
    object->transform().SetLocalScale({1, 1, 1});
}

}  // namespace

void RunLoadout::Awake() {
    // The first loadout to register stays the run's; a later one does not replace it.
    if (GameManager* run = Run(); run && !run->runLoadout) run->runLoadout = this;
}

void RunLoadout::OnDestroy() {
    // Only the registered loadout clears the link, so destroying another leaves the run's own in
    // place.
    if (GameManager* run = Run(); run && run->runLoadout == this) run->runLoadout = nullptr;
}

// Empties what an earlier setup gathered. It has to come before equipment and daily effects are
// applied, because those add to these totals and raise these flags.
void RunLoadout::Init() {
    charNum = 0;
    playerCharacters.clear();
    stageBuffDic.clear();
    equipmentBuffDic.clear();
    buffAtk = buffAtkSpd = buffCrt = buffHp = buffCriDamage = 0;
    intuitionOn = ironWallDefense = showTwoBuff = dailySkillMaster = false;
    equipAtk = equipHp = equipCritical = equipDodge = 0;
}

void RunLoadout::TakeSceneLinks() {
    const GameSceneManager* scene = Run() ? Run()->gameSceneManager : nullptr;
    if (!scene) return;
    // Links already set are kept; the scene fills in the missing ones.
    if (!playerRoot) playerRoot = scene->playerRoot;
    if (!stageRoot) stageRoot = scene->stageRoot;
}

CharacterObject* RunLoadout::SetUp() {
    Init();
    // The character comes first because the buffs added below are handed on to playerObj. A
    // tutorial and the gold dungeon run without the equipment's options.
    CreateCharacter();
    if (!HasTutorial() && LoginManager::stageMode != StageMode::GOLDDUNGEON) SetEquip();
    if (LoginManager::stageMode == StageMode::DAILYDUNGEON) SetDailyEffect();
    return playerObj;
}

// Picks the weapon template: 0 without a weapon, the weapon's own value when its base option is
// "control", otherwise 1. A control value of 3 gives 3, but 1 in a tutorial; a value of -1 also
// gives 1.
int RunLoadout::ControlSchemeIndex(const Player& player, bool tutorial) {
    const std::shared_ptr<EquipmentData> weapon = player.GetEquip(static_cast<int>(EquipmentSlotType::WEAPON));
    if (!weapon) return 0;
    const int value = static_cast<int>(weapon->GetBaseOptionValue());
    if (weapon->GetBaseOption() == "control" && value != -1 && !tutorial) return value;
    return 1;
}

void RunLoadout::CreateCharacter() {
    TakeSceneLinks();
    playerCharacters.clear();
    charNum = 0;
    GameManager* run = Run();
    const std::shared_ptr<Player> player = LoginManager::player;
    // Without a profile or its character row no character is made, and the steps that need one are
    // skipped.
    const std::shared_ptr<CharacterData> row = player ? player->GetCharacter(kFirstCharacterUid) : nullptr;
    CharacterObject* character = nullptr;
    if (row && PrefabManager::instance) {
        engine::GameObject* object = PrefabManager::Create(PrefabManager::instance->GetPlayerCharacterPrefab(row->index), playerRoot);
        character = object ? object->GetComponent<CharacterObject>() : nullptr;
        if (!character) engine::Log::Error("No character template for character index {}", row->index);
    }
    if (character) {
        engine::GameObject* object = character->gameObject();
        PlaceAtOrigin(object, kCharacterPlace);
        object->SetActive(true);
        character->SetCharacter(*row);
        character->bossOn = run && run->bossOn;
        // Set before the Init calls below, so that the character can already reach the run through
        // this object.
        character->runHooks = this;

        const int scheme = ControlSchemeIndex(*player, HasTutorial());
        engine::GameObject* weaponObject = PrefabManager::Create(PrefabManager::instance->GetWeaponPrefab(scheme), object);
        character->weaponObj = weaponObject ? weaponObject->GetComponent<WeaponObj>() : nullptr;
        if (character->weaponObj) {
            PlaceAtOrigin(weaponObject, {0, 0, 0});
            // The weapon knows its owner before its own Init, and the character has its weapon
            // before the character's Init further down.
            character->weaponObj->characterObject = character;
            character->weaponObj->Init();
        } else {
            engine::Log::Error("No weapon template for control scheme {}", scheme);
        }
        character->Init();

        const std::shared_ptr<StageData> stage = run ? run->stageData : nullptr;
        if (stage) {
            float autoDamage = stage->autoDamage / 10;
            if (LoginManager::stageMode == StageMode::INFINITE) {
                const auto& levels = run->infiniteModeData;
                const int level = run->infiniteLevel;
                // Levels count from 1 and rows from 0: level 1 reads row 0, where a figure of 25
                // becomes 2.5. A level outside the table keeps the stage's figure.
                if (levels && level >= 1 && level <= static_cast<int>(levels->size()))
                    autoDamage = static_cast<float>((*levels)[static_cast<size_t>(level - 1)]->autoDamage) / 10;
            }
            // A tournament keeps the character's own autoDamage value; the switch below is still
            // set from the stage.
            if (LoginManager::stageMode != StageMode::TOURNAMENT) character->autoDamage = autoDamage;
            if (stage->autoDamage > 0) character->autoDamageOn = true;
        }
        playerObj = character;
        if (run) run->playerObj = character;
        SetLifeLabel(character->GetLife(), character->GetMaxLife());
        playerCharacters.push_back(character);
        ++charNum;
    }

    if (character && run && run->stageData) {
        const StageData& stage = *run->stageData;
        const bool hasBoss = stage.HasBoss(LoginManager::stageMode);
        // The boss counts as one map more: 10 maps with a boss give 11.
        character->SetAddKnockBackMaxMap(stage.mapNum + (hasBoss ? 1 : 0));
        character->SetAddKnockBackMap(0);
    }
    charNum = 0;
}

// Adds up the options of the slots in kOptionSlots. Stat options go into the equip totals, while
// for buff options the value is a uid to look up in the tables. The totals are added to, not set,
// so a second call without Init would count the equipment twice.
void RunLoadout::SetEquip() {
    const std::shared_ptr<Player> player = LoginManager::player;
    DBManager* db = DBManager::instance;
    if (!player) return;
    for (EquipmentSlotType slot : kOptionSlots) {
        const std::shared_ptr<EquipmentData> item = player->GetEquip(static_cast<int>(slot));
        // Empty slots and COMMON items give nothing.
        if (!item || item->GetRarity() <= ItemData::Rarity::COMMON) continue;
        for (int k = 1; k <= 5; ++k) {
            // Option k counts from rarity k + 1 on: UNCOMMON gives the first, MYTH all five.
            if (!item->OptionCounts(k)) continue;
            const std::string& name = item->OptionName(k);
            const float value = item->OptionValue(k);
            if (name == "buff") {
                // The value is cut to a whole uid: 12 names stage buff 12.
                const auto row = db ? db->GetStageBuffData(static_cast<int>(value)) : nullptr;
                if (row) AddStageBuff(*row, false);
                else engine::Log::Error("Equipment option names stage buff {} that the tables do not hold", static_cast<int>(value));
            } else if (name == "equipBuff") {
                const auto row = db ? db->GetEquipmentBuffData(static_cast<int>(value)) : nullptr;
                if (row) AddEquipmentBuff(row, false);
                else engine::Log::Error("Equipment option names equipment buff {} that the tables do not hold", static_cast<int>(value));
            } else if (name == "stat_atk") {
                equipAtk += value;
            } else if (name == "stat_hp") {
                equipHp += value;
            } else if (name == "stat_critical") {
                equipCritical += value;
            } else if (name == "stat_dodge") {
                equipDodge += value;
            }
        }
    }
}

// Files a stage buff by uid and tells the character. A new one starts with overlap 1, or with
// overlap 0 and passiveOverlap 1 when it is passive. A repeat goes to the row already held: it
// asks that row for one more overlap, or sets its passiveOverlap when passive.
void RunLoadout::AddStageBuff(const StageBuffData& stageBuffData, bool passive) {
    // Works on a copy, so the counts written here do not change the caller's row.
    auto copy = std::make_shared<StageBuffData>(StageBuffData::CopyOf(stageBuffData));
    if (auto held = stageBuffDic.find(copy->uid); held != stageBuffDic.end()) {
        if (passive) {
            // Set, not added: however often the passive comes, it counts once.
            held->second->passiveOverlap = 1;
        } else if (!held->second->AddOverlap(1)) {
            // The held row refused another overlap, so the character is not told either.
            return;
        }
    } else {
        if (passive) {
            copy->overlap = 0;
            copy->passiveOverlap = 1;
        } else {
            copy->overlap = 1;
        }
        if (copy->uid != kNeverFiledStageBuff) stageBuffDic[copy->uid] = copy;
        // The power enters the run's totals when the buff is new; a repeat of a filed uid does not
        // reach this switch.
        switch (copy->effect) {
            case Effect::ATKUP: buffAtk += copy->power; break;
            case Effect::ATKSPDUP: buffAtkSpd += copy->power; break;
            case Effect::CRTUP: buffCrt += copy->power; break;
            case Effect::HPUP: buffHp += copy->power; break;
            case Effect::CRIDAMAGEUP: buffCriDamage += copy->power; break;
            case Effect::MULTI2:
            case Effect::MULTI3:
                // The value to copy lives on the character's ADDMULTI object, so that object must
                // exist already; otherwise overlapUp stays as it came with the row.
                if (equipmentBuffDic.count(kAddMultiEquipmentBuff) && playerObj) {
                    auto object = playerObj->buffObjDic.find(static_cast<int>(Effect::ADDMULTI));
                    auto* addMulti = object != playerObj->buffObjDic.end() && object->second
                                         ? object->second->GetComponent<EquipmentBuffEffectObject>()
                                         : nullptr;
                    if (addMulti) copy->overlapUp = addMulti->overlapUp;
                }
                break;
            default: break;
        }
    }
    if (playerObj) playerObj->AddStageBuff(copy, false);
}

// Files an equipment buff by uid and passes it to the character. The row is filed as given, not
// copied as a stage buff is, so the starting overlap counts land in the caller's own object.
void RunLoadout::AddEquipmentBuff(const std::shared_ptr<EquipmentBuffData>& equipmentBuffData, bool passive) {
    if (!equipmentBuffData) return;
    // The gold dungeon refuses both magnet buffs before anything is filed.
    if (LoginManager::stageMode == StageMode::GOLDDUNGEON &&
        (equipmentBuffData->effect == Effect::ADDMAGNET || equipmentBuffData->effect == Effect::ADDMAGNETUP))
        return;
    if (auto held = equipmentBuffDic.find(equipmentBuffData->uid); held != equipmentBuffDic.end()) {
        if (passive) held->second->passiveOverlap = 1;
        else held->second->AddOverlap(1);
    } else {
        if (passive) {
            equipmentBuffData->overlap = 0;
            equipmentBuffData->passiveOverlap = 1;
        } else {
            equipmentBuffData->overlap = 1;
        }
        equipmentBuffDic[equipmentBuffData->uid] = equipmentBuffData;
    }
    if (playerObj) playerObj->AddEquipmentBuff(equipmentBuffData, false);
}

// Applies the chosen daily effects in turn; a uid missing from the tables is logged and the rest
// still apply.
void RunLoadout::SetDailyEffect() {
    DBManager* db = DBManager::instance;
    if (!db) return;
    for (int uid : LoginManager::dailyDungenBuff) {
        const auto row = db->GetDailyDungeonEffectData(uid);
        if (!row) {
            engine::Log::Error("Daily dungeon effect {} is not in the tables", uid);
            continue;
        }
        const DailyDungeonEffectData copy = *row;
        AddDailyDungenEffect(copy);
    }
}

// Turns one effect row into changes of the character, the scroll, the run or the screen; what
// value1 and value2 mean depends on the effect. Missing targets are passed over, while the
// loadout's own flags are set regardless.
void RunLoadout::AddDailyDungenEffect(const DailyDungeonEffectData& row) {
    GameManager* run = Run();
    CharacterObject* character = playerObj;
    switch (row.effect) {
        case DailyEffect::RUNFAST:
            if (character) {
                character->AddBuffAtkSpeed(static_cast<float>(row.value1));
                character->SetAttackSpeed();
            }
            // A percentage of the present speed: speed 8 with value2 25 adds 2.
            if (stageRoot) stageRoot->AddMoveSpeedBuff(stageRoot->moveSpeed * static_cast<float>(row.value2) / 100);
            break;
        case DailyEffect::AIRWALK:
            if (character) character->jumpLimit = false;
            break;
        case DailyEffect::SKILLMASTER: dailySkillMaster = true; break;
        case DailyEffect::WIZARD:
            if (character) {
                // The loss is an amount worked out from the attack at this moment, not a
                // percentage handed on: attack 200 with value1 50 gives -100.
                character->AddDebuffBasicAtk(-(character->GetAtk() * row.value1 / 100));
                character->AddBuffElementDamage(row.value2);
            }
            break;
        case DailyEffect::COMBATRATION:
            if (character) {
                if (DailyDungeonEffectObj* effect = character->AddDailyDungeonEffectObj(row)) effect->timerOn = true;
            }
            break;
        case DailyEffect::BERSERKER:
            if (run) {
                // Both halves of the effect fall on the enemies: their attack bonus rises by
                // value2 and their health bonus drops by value1.
                run->enemyAtkBuff += static_cast<float>(row.value2);
                run->enemyHpBuff -= static_cast<float>(row.value1);
            }
            break;
        case DailyEffect::RUBBERBOOTS:
            // The three immunity effects each raise one slot of the same array: 2 here, 1 and 0 in
            // the next two cases.
            if (run) run->enemyElementImmune[2] = true;
            break;
        case DailyEffect::WINTERCLOTHES:
            if (run) run->enemyElementImmune[1] = true;
            break;
        case DailyEffect::FIREPROOFSUIT:
            if (run) run->enemyElementImmune[0] = true;
            break;
        case DailyEffect::INTUITION:
            intuitionOn = true;
            if (GameUI::instance != nullptr && GameUI::instance->gameInfoUI != nullptr && GameUI::instance->gameInfoUI->lifeObj != nullptr)
                GameUI::instance->gameInfoUI->lifeObj->SetActive(false);
            break;
        case DailyEffect::IRONWALLDEFENSE: ironWallDefense = true; break;
        case DailyEffect::CONCENTRATEDFIRE:
            if (run) run->enemyBulletSpeedBuff += static_cast<float>(row.value1);
            break;
        case DailyEffect::BINARYCHOICE:
            // The flag stays with the loadout, while the shop, if there is a screen, gets its
            // number at once.
            showTwoBuff = true;
            if (GameUI::instance != nullptr) GameUI::instance->BuffShop()->SetBuffNum(2);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// The run controller's side of the character

bool RunLoadout::DeadTimerOn() const { return Run() && Run()->deadTimerOn; }

bool RunLoadout::LifeCrisis() const { return Run() && Run()->lifeCrisis; }

void RunLoadout::SetLifeCrisis(bool on) {
    if (GameManager* run = Run()) run->SetLifeCrisis(on);
}

bool RunLoadout::HasTutorial() const { return Run() && Run()->tutorialObj; }

bool RunLoadout::TutorialHoldsDeath() {
    return HasTutorial() && Run()->tutorialObj->CheckTutorial(TutorialObj::TutoCheck::DEAD);
}

// Without a tutorial the answer is -1; with one, its fixedSkillUid is passed on as it is.
int RunLoadout::TutorialFixedSkillUid() const { return HasTutorial() ? Run()->tutorialObj->fixedSkillUid : -1; }

// Stops the scroll and the character's run, then knocks the scroll back unless stopBoss is set.
// Without a scroll nothing happens, the character's part included. PlayerHitRecover starts both
// again.
void RunLoadout::PlayerHit() {
    if (!stageRoot) return;
    stageRoot->MoveStop();
    if (playerObj) playerObj->RunStop();
    if (!stageRoot->stopBoss) stageRoot->KnockBack();
}

void RunLoadout::PlayerHitRecover() {
    if (stageRoot) stageRoot->MoveStart();
    if (!playerObj) return;
    playerObj->RunStart();
    playerObj->SetNormalState();
    // A dash or a charge keeps the scroll's speed of its own.
    if (playerObj->dashOn || playerObj->chargeOn) return;
    if (stageRoot && !stageRoot->stopBoss) stageRoot->SetMoveMode(::StageRoot::MOVETYPE::RUN);
}

void RunLoadout::SetBottomClearBlock(bool on) {
    if (stageRoot && stageRoot->bottomClearBlock) stageRoot->bottomClearBlock->SetBlock(on);
}

void RunLoadout::Vibrate() {
    // Needs both the player's setting and a device that offers vibration.
    if (!LoginManager::vibrateOn) return;
    if (engine::Vibration* vibration = engine::Devices::Main().vibration.get()) vibration->Vibrate(kVibrationMilliseconds);
}

void RunLoadout::SetAbilityResetCount(int count, int maxCount) {
    if (GameUI::instance == nullptr) return;
    BuffShopUI* shop = GameUI::instance->BuffShop();
    shop->abilityResetCount = count;
    shop->abilityResetMaxCount = maxCount;
}

void RunLoadout::ShowDamageString(const std::string& text, engine::Vector3 position, int damageType) {
    // The run's method takes the position before the text, the reverse of this hook.
    if (GameManager* run = Run()) run->ShowDamageString(position, text, damageType);
}

void RunLoadout::ShowHealString(int value, engine::Vector3 position) {
    if (GameManager* run = Run()) run->ShowHealString(position, std::to_string(value), static_cast<int>(DamageObj::DamageType::HEAL));
}

void RunLoadout::SetDeadTimerOn(bool on) {
    if (GameManager* run = Run()) run->deadTimerOn = on;
}

engine::Routine RunLoadout::DeadTimerStart() {
    if (GameManager* run = Run()) return run->DeadTimerStart();
    // Without a run the caller gets a routine that ends at once. The lambda captures nothing, so
    // the routine does not depend on the lambda after it is gone.
    return []() -> engine::Routine { co_return; }();
}

void RunLoadout::CharacterDead(bool fall) {
    engine::Log::Info("Character dead{}", fall ? " (fall)" : "");
    if (GameManager* run = Run()) {
        run->CharacterDead(fall);
    }
}

void RunLoadout::SetClearBlock(bool solid) {
    if (GameManager* run = Run()) run->SetClearBlock(solid);
}

// Forwards to EndRun, so both names reach the run's GameEnd.
void RunLoadout::GameEnd(bool win) { EndRun(win); }

void RunLoadout::HitTaken(int attackType, const engine::Decimal& damage, const engine::Decimal& life) {
    const GameManager* run = Run();
    // The listener is optional. The attack type arrives as a number and leaves as its enum name,
    // so it must be a value of AttackType.
    if (run && run->onCharacterHit) {
        run->onCharacterHit(EnumName(static_cast<AttackEffectObject::AttackType>(attackType)), damage, life);
    }
}

void RunLoadout::ComboStep(const char* scheme, int step) {
    const GameManager* run = Run();
    if (run && run->onCombo) run->onCombo(scheme, step);
}

void RunLoadout::BuffShot(int buffUid, const char* what) {
    const GameManager* run = Run();
    if (run && run->onBuffShot) run->onBuffShot(buffUid, what);
}

void RunLoadout::GuardAnswered(const char* result, int attackType) {
    const GameManager* run = Run();
    if (run && run->onGuard) run->onGuard(result, EnumName(static_cast<AttackEffectObject::AttackType>(attackType)));
}

bool RunLoadout::Reviving() const {
    const GameManager* run = Run();
    return run && run->reviving;
}

void RunLoadout::GameOver() {
    if (GameUI::instance) GameUI::instance->GameOver();
}

void RunLoadout::EndRun(bool win) {
    if (GameManager* run = Run()) run->GameEnd(win);
}

void RunLoadout::AttackEnd() {
    // CharacterFrontEmpty writes the isBlocked flag that decides between standing and running
    // here.
    if (!stageRoot) return;
    // A blocked front keeps the scroll standing; otherwise it runs on.
    if (stageRoot->isBlocked) {
        stageRoot->SetMoveMode(::StageRoot::MOVETYPE::STOP);
        stageRoot->MoveStop();
    } else {
        stageRoot->SetMoveMode(::StageRoot::MOVETYPE::RUN);
    }
}

void RunLoadout::MoveStart() {
    if (stageRoot) stageRoot->MoveStart();
}

int RunLoadout::UseManaShield(const engine::Decimal& damage) {
    GameManager* run = Run();
    // Without a run nothing is taken off: the damage comes back with its fraction cut, so 12.7
    // gives 12.
    return run ? run->UseManaShield(damage) : damage.Truncate().ToInt32();
}

void RunLoadout::AddSP(const engine::Decimal& amount) {
    if (GameManager* run = Run()) run->AddSP(amount);
}

void RunLoadout::SetLifeLabel(const engine::Decimal& life, int maxLife) {
    if (GameUI::instance != nullptr && GameUI::instance->gameInfoUI != nullptr) GameUI::instance->gameInfoUI->SetLifeLabel(life, maxLife);
}

float RunLoadout::MaxSP() const { return Run() ? Run()->GetMaxSP() : 200; }

void RunLoadout::AddExp(int amount) {
    if (GameManager* run = Run()) run->AddExp(amount);
}

void RunLoadout::PlaySoundEffect(int index) {
    if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, index);
}

// The scroll's object, or null while no scroll is linked.
engine::GameObject* RunLoadout::StageRoot() { return stageRoot ? stageRoot->gameObject() : nullptr; }

bool RunLoadout::Paused() const { return Run() && Run()->pause; }

bool RunLoadout::BossWarningOn() const { return Run() && Run()->bossWarningOn; }

void RunLoadout::BossStageReady() {
    // Standing at the boss place calls this every step: only a boss fight whose boss has not come
    // in yet is started from here.
    if (GameManager* run = Run(); run != nullptr && run->bossOn && run->bossObj == nullptr) run->BossStageReady();
}

// True without a run, where the other yes-or-no questions to the run answer false: with no run
// there is no dash attack to wait for.
bool RunLoadout::DashAttackFinish() const { return !Run() || Run()->dashAttackFinish; }

void RunLoadout::Dash(float duration) {
    if (GameManager* run = Run()) run->Dash(duration);
}

void RunLoadout::DashStop() {
    if (GameManager* run = Run()) run->DashStop();
}

void RunLoadout::InfiniteWindField(float duration) {
    if (GameManager* run = Run()) run->InfiniteWindField(duration);
}

void RunLoadout::InfiniteWindFieldStop() {
    if (GameManager* run = Run()) run->InfiniteWindFieldStop();
}

void RunLoadout::SetPlayerRootBossDash(bool bossDash) {
    GameSceneManager* scene = Run() ? Run()->gameSceneManager : nullptr;
    if (!scene) return;
    if (bossDash) {
        scene->SetPlayerRootBossDashPosition();
    } else {
        scene->SetPlayerRootBasePosition();
    }
}

bool RunLoadout::RunStopped() const { return Run() && Run()->stop; }

void RunLoadout::MapEnemyStop(bool stop) {
    if (GameManager* run = Run()) run->MapEnemyStop(stop);
}

// An answer of -1 means not held, which differs from 0: a buff first filed as a passive starts
// with overlap 0.
int RunLoadout::StageBuffOverlap(int uid) const {
    const auto held = stageBuffDic.find(uid);
    return held == stageBuffDic.end() || !held->second ? -1 : held->second->overlap;
}

void RunLoadout::ShowBuffInfo(const BuffData& row) {
    BuffInfoUI* panel = GameUI::instance ? GameUI::instance->buffInfoUI : nullptr;
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->Init(row);
    panel->TweenStart();
}

// Records the block in either case, as AttackEnd reads it later. On a free front the scroll
// restarts only when no knock-back is running, so the push back is not cut short.
void RunLoadout::CharacterFrontEmpty(bool empty) {
    if (!stageRoot) return;
    stageRoot->isBlocked = !empty;
    if (!empty) {
        stageRoot->MoveStop();
    } else if (!stageRoot->knockBackOn) {
        stageRoot->MoveStart();
    }
}

// The in-run screen's side of the character: its hit flash, its skill button and its auto attack.
void RunLoadout::DamagedEffectOn() {
    if (GameUI::instance) GameUI::instance->DamagedEffectOn();
}

void RunLoadout::SetSkillButtonVisible(bool visible) {
    // Kept here as well, so the last value is still known when there is no screen or button to
    // show it.
    skillButtonVisible = visible;
    if (GameUI::instance && GameUI::instance->skillButton) GameUI::instance->skillButton->gameObject()->SetActive(visible);
}

void RunLoadout::SetAutoAttackDelay(float seconds) {
    // Remembered for the same reason as the skill button's visibility: the screen may be absent at
    // this moment.
    autoAttackDelay = seconds;
    if (GameUI::instance) GameUI::instance->SetAutoAttackDelay(seconds);
}

void RunLoadout::SetBlackOut(bool on) {
    const GameSceneManager* scene = Run() ? Run()->gameSceneManager : nullptr;
    if (scene && scene->blackOutObj) scene->blackOutObj->SetActive(on);
}

void RunLoadout::RestartAttackRepeat() {
    if (GameUI::instance) GameUI::instance->RestartAttackRepeat();
}
