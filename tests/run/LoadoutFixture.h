/*
 * Builds the world a run loadout needs, without a scene: recording templates for the character and
 * weapons, prefab lists, empty buff tables, a run controller and a player profile. Tests add rows
 * and equipment through the helpers, then let the loadout do its work. Weapons and characters made
 * from the templates note in a shared journal whether their partner was already linked when their
 * Init ran, so a test can check the set-up order. The profile, stage mode and journal pointer are
 * global state, set up before each test and put back after it.
 */
#pragma once
#include "tests/engine/EngineFixture.h"

#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterObject.h"
#include "character/WeaponObj.h"
#include "client/PrefabManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "engine/content/Templates.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/RunLoadout.h"
#include "run/StageData.h"

#include <memory>
#include <string>
#include <vector>

namespace loadouttest {

// Set-up steps in the order they ran.
inline std::vector<std::string>* setUpJournal = nullptr;

// Stands in for a weapon and notes its Init call. The entry is written before the base Init runs,
// so it shows the link as the caller left it, not as the base may change it.
class JournalWeapon : public WeaponObj {
public:
    void Init() override {
        if (setUpJournal) setUpJournal->push_back(characterObject ? "weapon with character" : "weapon alone");
        WeaponObj::Init();
    }
};

class JournalCharacter : public CharacterObject {
public:
    // The mirror of the weapon's entry. If the weapon is linked to the character before this call,
    // the journal reads "character with weapon", otherwise "character alone".
    void Init() override {
        if (setUpJournal) setUpJournal->push_back(weaponObj ? "character with weapon" : "character alone");
        CharacterObject::Init();
    }
};

// A run controller with its loadout, the template lists, a profile whose character 1 exists, and
// a stage of five maps.
class LoadoutTest : public enginetest::EngineTest {
public:
    void SetUp() override {
        // Set before the templates are registered, so that no Init made through them goes
        // unrecorded. With a null pointer the Init methods skip the note and still do their normal
        // work.
        setUpJournal = &journal;
        LoginManager::stageMode = StageMode::CHAPTER;
        app.templates().Register("Player/Hero", [](engine::GameObject* parent) {
            engine::GameObject* hero = engine::GameObject::Create("Hero", parent);
            hero->AddComponent<JournalCharacter>();
            return hero;
        });
        for (const char* name : {"Weapon/None", "Weapon/Sword", "Weapon/Control3"}) {
            // The name is captured by value because the template runs long after this loop has
            // ended. It points at a string literal, which stays valid.
            app.templates().Register(name, [name](engine::GameObject* parent) {
                engine::GameObject* weapon = engine::GameObject::Create(name, parent);
                weapon->AddComponent<JournalWeapon>();
                return weapon;
            });
        }
        prefabs = engine::GameObject::Create("PrefabManager")->AddComponent<PrefabManager>();
        prefabs->playerCharacterPrefabs = {"", "Player/Hero"};
        prefabs->weaponPrefabs = {"Weapon/None", "Weapon/Sword", "", "Weapon/Control3"};

        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        // The row helpers write straight into these dictionaries, so both must exist before a test
        // calls StageBuff or EquipmentBuff.
        store->stageBuffDic = std::make_shared<RowDic<int, StageBuffData>>();
        store->equipmentBuffDic = std::make_shared<RowDic<int, EquipmentBuffData>>();

        // The controller and the loadout sit on the same object, so each can be found from the
        // other as a sibling component.
        engine::GameObject* runObject = engine::GameObject::Create("GameManager");
        run = runObject->AddComponent<GameManager>();
        loadout = runObject->AddComponent<RunLoadout>();
        playerRoot = engine::GameObject::Create("PlayerRoot");
        loadout->playerRoot = playerRoot;
        run->stageData = std::make_shared<StageData>();
        run->stageData->mapNum = 5;

        hero = std::make_shared<CharacterData>();
        hero->uid = 1;
        hero->index = 1;
        hero->atk = 10;
        hero->hp = 100;
        LoginManager::player = std::make_shared<Player>();
        LoginManager::player->AddCharacterDic(hero);
    }
    // These statics outlive the fixture. The journal pointer matters most: it points into a member
    // of this object and would dangle once the test is gone.
    void TearDown() override {
        LoginManager::player.reset();
        LoginManager::stageMode = StageMode::CHAPTER;
        LoginManager::dailyDungenBuff = {};
        setUpJournal = nullptr;
    }

    // Builds a rare weapon with one base option but does not equip it. Pass the result to Equip to
    // put it in the player's slot.
    static std::shared_ptr<EquipmentData> Weapon(const std::string& baseOption, float value) {
        auto weapon = std::make_shared<EquipmentData>();
        weapon->equipmentType = EquipmentSlotType::WEAPON;
        weapon->rarity = ItemData::Rarity::RARE;
        weapon->baseObtion = baseOption;
        weapon->baseObtionValue = value;
        return weapon;
    }

    // The profile numbers its slots by the enum's integer value, hence the cast.
    void Equip(EquipmentSlotType slot, std::shared_ptr<EquipmentData> item) {
        LoginManager::player->SetEquip(static_cast<int>(slot), std::move(item));
    }

    std::shared_ptr<StageBuffData> StageBuff(int uid, BuffData::EFFECT effect, int power, int maxOverlap) {
        auto row = std::make_shared<StageBuffData>();
        row->uid = uid;
        row->effect = effect;
        row->power = power;
        row->maxOverlap = maxOverlap;
        store->stageBuffDic->Set(uid, row);
        return row;
    }

    // Unlike StageBuff this takes no overlap limit: the row's maxOverlap is fixed at 1. A second
    // call with the same uid writes to the same key.
    std::shared_ptr<EquipmentBuffData> EquipmentBuff(int uid, BuffData::EFFECT effect, int power) {
        auto row = std::make_shared<EquipmentBuffData>();
        row->uid = uid;
        row->effect = effect;
        row->power = power;
        row->maxOverlap = 1;
        store->equipmentBuffDic->Set(uid, row);
        return row;
    }

    // setUpJournal points here while a test runs. Entries stay in call order, so a test can
    // compare the whole vector.
    std::vector<std::string> journal;
    PrefabManager* prefabs = nullptr;
    DBManager* store = nullptr;
    GameManager* run = nullptr;
    RunLoadout* loadout = nullptr;
    engine::GameObject* playerRoot = nullptr;
    std::shared_ptr<CharacterData> hero;
};

}  // namespace loadouttest
