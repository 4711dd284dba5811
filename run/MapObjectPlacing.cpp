// A map's pick-up items, tutorial points, decorations and triggers.
#include "run/MapObject.h"

#include "client/PrefabManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/InfiniteModeData.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"
#include "run/MapBase.h"
#include "run/MapData.h"
#include "run/MapDecoObj.h"
#include "run/MapDecoObjData.h"
#include "run/MapManager.h"
#include "run/StageData.h"
#include "run/StageItemObject.h"
#include "run/TutorialPointObj.h"
#include "run/UnitObject.h"

#include <string>

namespace {

using ItemType = StageItemData::ItemType;

bool InfiniteMode() { return LoginManager::stageMode == StageMode::INFINITE; }

// False also when no game is running or it has no stage data, so callers fall back to their
// ordinary branch: a GOLD row then still places gold, and a shop keeps its icon.
bool StageOfType(StageData::MapType type) {
    const GameManager* run = GameManager::instance;
    return run != nullptr && run->stageData != nullptr && run->stageData->mapType == type;
}

// The object a row of this type places, NONE for none.
ItemType PlacedType(ItemType type) {
    switch (type) {
        case ItemType::GOLD:
            // Infinite mode turns GOLD, SP and EXP rows into wind fields. The test comes before
            // the HARD one, so a HARD stage drops its gold only outside infinite mode.
            if (InfiniteMode()) return ItemType::WINDFIELD;
            return StageOfType(StageData::MapType::HARD) ? ItemType::NONE : ItemType::GOLD;
        case ItemType::SP:
        case ItemType::EXP: return InfiniteMode() ? ItemType::WINDFIELD : type;
        case ItemType::POTION:
        case ItemType::COLLECTION:
        case ItemType::SHOP:
        case ItemType::DASH:
        case ItemType::JUMP: return type;
        // A row that itself says WINDFIELD ends here too and places nothing; wind fields come only
        // from the swap above.
        default: return ItemType::NONE;
    }
}

int InfiniteItemValue() { return GameManager::instance != nullptr ? GameManager::instance->InfiniteItemValue() : 0; }

// Gives null when the name is empty or no template has it. Callers then skip that one row and go
// on with the rest. The miss is reported under the readable text in what, since the prefab name
// may be empty.
engine::GameObject* CreateOrReport(const std::string& prefab, const std::string& what, engine::GameObject* parent) {
    auto& templates = engine::Application::Current()->templates();
    if (prefab.empty() || !templates.Contains(prefab)) {
        if (MapManager* library = MapManager::instance) library->ReportMissingTemplate(what);
        return nullptr;
    }
    return templates.Instantiate(prefab, parent);
}

void Show(engine::GameObject* trigger, bool shown) {
    if (trigger != nullptr) trigger->SetActive(shown);
}

// Sets the whole local position, y and z to 0, before switching the trigger on, so it does not
// become active at an x left from an earlier layout. A null trigger is passed over, as in Show.
void Place(engine::GameObject* trigger, float x, bool shown) {
    if (trigger == nullptr) return;
    trigger->transform().SetLocalPosition({x, 0, 0});
    trigger->SetActive(shown);
}

}  // namespace

// Takes a stored object of this type from the GameManager first and builds a new one from its
// template only when there is none. Returns null when neither way gives an object with a
// StageItemObject on it.
StageItemObject* MapObject::TakeItem(ItemType type) {
    GameManager* run = GameManager::instance;
    engine::GameObject* object = run != nullptr ? run->GetSavedMapItem(type) : nullptr;
    if (object == nullptr) {
        const int index = static_cast<int>(type);
        // Without a PrefabManager the name stays empty, which CreateOrReport handles as a missing
        // template.
        const std::string prefab = PrefabManager::instance != nullptr ? PrefabManager::instance->GetStageItemPrefab(index) : std::string();
        object = CreateOrReport(prefab, "stage item template " + std::to_string(index), EnemyParent());
        if (object == nullptr) return nullptr;
    }
    auto* item = object->GetComponent<StageItemObject>();
    if (item == nullptr) {
        if (MapManager* library = MapManager::instance) library->ReportMissingTemplate("stage item behaviour " + object->name);
        engine::GameObject::Destroy(object);
        return nullptr;
    }
    // SaveItem stores the object under this type, so it must be the placed type and not the row's:
    // an EXP row in infinite mode goes back as WINDFIELD, and a later TakeItem(WINDFIELD) can ask
    // for it.
    item->itemType = type;
    return item;
}

// Places one item for each row that PlacedType accepts and TakeItem can supply. Items are appended
// to itemList, which SaveItem empties, so calling this twice without SaveItem in between adds a
// second set.
void MapObject::SetItem() {
    if (mapData == nullptr || mapData->itemDataList == nullptr) return;
    const bool infinite = InfiniteMode();
    for (const auto& row : *mapData->itemDataList) {
        const ItemType type = PlacedType(row->itemType);
        if (type == ItemType::NONE) continue;
        StageItemObject* item = TakeItem(type);
        if (item == nullptr) continue;
        if (type == ItemType::SHOP) {
            shopObj = item->gameObject();
            if (StageOfType(StageData::MapType::GOLD) && item->iconSprite != nullptr) item->iconSprite->gameObject()->SetActive(false);
        }
        if (type == ItemType::WINDFIELD && infinite) {
            if (auto* wind = dynamic_cast<StageItemWindFieldObj*>(item)) wind->SetPerItem(InfiniteItemValue());
        }
        auto* object = item->gameObject();
        // A reused object comes with whatever parent and scale it had, and SaveItem left it
        // inactive, so all three are set again. The parent also counts later: SaveItem takes back
        // only items still under EnemyParent().
        object->transform().SetParent(&EnemyParent()->transform(), false);
        object->transform().SetLocalScale({1, 1, 1});
        object->SetActive(true);
        item->SetPosition(*row);
        item->SetValue(row->value);
        item->mapObject = this;
        if (type == ItemType::GOLD && !infinite) {
            if (auto* gold = dynamic_cast<StageItemGoldObj*>(item)) gold->SetScale();
        }
        itemList.push_back(item);
    }
}

// Hands the items still lying on the map to the GameManager, where TakeItem finds them for the
// next map. Without a GameManager they are only hidden. The list is emptied either way, including
// the entries that were skipped.
void MapObject::SaveItem() {
    GameManager* run = GameManager::instance;
    const engine::GameObject* parent = EnemyParent();
    for (StageItemObject* item : itemList) {
        auto* object = item->gameObject();
        // Picked-up items went back to the pool themselves.
        if (!object->activeSelf() || object->parent() != parent) continue;
        object->SetActive(false);
        if (run != nullptr) run->SaveEnactiveMapItem(item->itemType, object);
    }
    itemList.clear();
}

void MapObject::SetTutorialPoint() {
    if (mapData == nullptr || mapData->tutorialPointDataList == nullptr) return;
    // Every row uses the same template, so its name is fetched once; an empty name makes each row
    // report and place nothing.
    const std::string prefab = MapManager::instance != nullptr ? MapManager::instance->tutorialPointPrefab : std::string();
    for (const auto& row : *mapData->tutorialPointDataList) {
        engine::GameObject* object = CreateOrReport(prefab, "tutorial point template", BlockParent());
        auto* point = object != nullptr ? object->GetComponent<TutorialPointObj>() : nullptr;
        if (point == nullptr) continue;
        object->transform().SetLocalScale({1, 1, 1});
        // The row goes in first, because SetPosition is called without any data of its own.
        point->SetData(row);
        point->SetPosition();
    }
}

// Each row names its own template by index, so one missing decoration leaves the others in place.
void MapObject::SetMapObj() {
    if (mapData == nullptr || mapData->mapDecoObjDataList == nullptr) return;
    for (const auto& row : *mapData->mapDecoObjDataList) {
        const std::string prefab = PrefabManager::instance != nullptr ? PrefabManager::instance->GetMapObjectPrefab(row->index) : std::string();
        engine::GameObject* object = CreateOrReport(prefab, "map decoration template " + std::to_string(row->index), BlockParent());
        if (object == nullptr) continue;
        object->transform().SetLocalScale({1, 1, 1});
        auto* deco = object->GetComponent<MapDecoObj>();
        // A decoration template may come without the behaviour, which is then added, whereas a
        // tutorial point template must already carry its own.
        if (deco == nullptr) deco = object->AddComponent<MapDecoObj>();
        deco->SetData(row);
        deco->SetPosition();
    }
}

// Each case settles all four triggers, so a map set up again with another type keeps none switched
// on from before. A new case has to do the same. Show leaves a trigger's position alone; Place
// changes it.
void MapObject::SetPoint() {
    if (mapData == nullptr) return;
    const float checkX = mapData->checkPointX;
    const float endX = mapData->endPointX;
    switch (mapData->mapType) {
        case MapData::MapType::NONE:
            Show(stopMapCheckObj, false);
            Place(nextMapCheckObj, checkX, true);
            Show(endMapCheckObj, false);
            if (InfiniteMode()) {
                // An infinite run clears each ordinary map at its far edge, x = width; otherwise
                // such a map has no clear trigger.
                Place(mapClearObj, width, true);
            } else {
                Show(mapClearObj, false);
            }
            break;
        case MapData::MapType::START:
            Show(stopMapCheckObj, false);
            Place(nextMapCheckObj, checkX, true);
            Show(endMapCheckObj, false);
            Show(mapClearObj, false);
            break;
        case MapData::MapType::END:
            Show(stopMapCheckObj, false);
            Show(nextMapCheckObj, false);
            // Positioned now but left off; EndMapCheckObjOn only switches it on and relies on this
            // x.
            Place(endMapCheckObj, endX, false);
            Show(mapClearObj, false);
            break;
        case MapData::MapType::BOSS: {
            const bool boss = GameManager::instance != nullptr && GameManager::instance->BossMapHasBoss(this);
            Place(stopMapCheckObj, checkX, true);
            if (auto* stop = stopMapCheckObj != nullptr ? stopMapCheckObj->GetComponent<StopMapCheck>() : nullptr) stop->SetSprite();
            Show(nextMapCheckObj, false);
            // With a boss on the map the end trigger waits, switched off, for EndMapCheckObjOn;
            // without one it is on from the start. A missing GameManager counts as no boss.
            Place(endMapCheckObj, endX, !boss);
            Show(mapClearObj, false);
            break;
        }
        case MapData::MapType::REWARD:
            Show(stopMapCheckObj, true);
            // The next-map trigger stands at local x 0 here, not at checkPointX, and the clear
            // trigger at the far edge.
            Place(nextMapCheckObj, 0, true);
            Show(endMapCheckObj, false);
            Place(mapClearObj, width, true);
            break;
        default:
            for (engine::GameObject* trigger : {stopMapCheckObj, nextMapCheckObj, endMapCheckObj, mapClearObj}) Show(trigger, false);
            break;
    }
}

// Gives the units found under this map a pointer back to it. Units added later are not covered, so
// this has to run after they are in place.
void MapObject::SetChildMapObj() {
    for (UnitObject* unit : gameObject()->GetComponentsInChildren<UnitObject>()) unit->parentMapObj = this;
}

void MapObject::EndMapCheckObjOn() { Show(endMapCheckObj, true); }
