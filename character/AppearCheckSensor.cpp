/*
 * Sorts what enters the trigger by its tag into enemy, map gimmick or item. For a kind the
 * player's profile has not met yet, it marks the kind as seen and then asks the run to show its
 * card. Kinds are told apart by a string key: the uid for an enemy, a digit for a gimmick, a fixed
 * word for the heart. Nothing happens without a run and a player.
 */
#include "character/AppearCheckSensor.h"

#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/Gimmick_bonusBox.h"
#include "run/Gimmick_leaf.h"
#include "run/Gimmick_meteor.h"
#include "run/Gimmick_rock.h"
#include "run/Gimmick_sandstorm.h"
#include "run/Gimmick_water.h"
#include "run/StageItemObject.h"

#include <charconv>
#include <string>

namespace {

constexpr int kEnemyCard = 0;
constexpr int kGimmickCard = 2;
constexpr int kItemCard = 3;
constexpr int kLastCardUid = 999;
const char* const kHeart = "heart";

// Accepts a uid only if its whole text is a number up to 999: "12" passes, while "12a", "1000" and
// an empty text do not. A negative number passes too, so the caller rules out "-1" itself.
bool CardUid(const std::string& uid) {
    int number = 0;
    const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), number);
    return error == std::errc{} && end == uid.data() + uid.size() && number <= kLastCardUid;
}

// The record key of a map gimmick; the first kind found decides. Nothing for another kind.
const char* GimmickKey(const engine::GameObject* object) {
    if (object->GetComponent<Gimmick_bonusBox>()) return "0";
    if (object->GetComponent<Gimmick_leaf>()) return "1";
    if (object->GetComponent<Gimmick_sandstorm>()) return "2";
    if (object->GetComponent<Gimmick_rock>()) return "3";
    if (object->GetComponent<Gimmick_water_collider>()) return "4";
    if (object->GetComponent<Gimmick_meteor>()) return "5";
    return nullptr;
}

}  // namespace

void AppearCheckSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    GameManager* run = GameManager::instance;
    Player* player = LoginManager::player.get();
    // Met while another card is up, it is recorded all the same: the run shows its card after.
    if (!run || !player || run->tutorialObj) return;
    engine::GameObject* object = other->gameObject();
    if (object->tag == "Enemy") {
        const auto* sensor = object->GetComponent<EnemyCollideSensor>();
        const EnemyObject* enemy = sensor ? sensor->enemyObject : nullptr;
        if (!enemy) return;
        const std::string uid = enemy->enemyData ? enemy->enemyData->uid : "-1";
        // An enemy without data carries the uid "-1" and stops here. The tests come before the
        // recording, so a uid that has no card is not marked as seen.
        if (uid == "-1" || enemy->isBoss || !player->CheckFirstAppearEnemy(uid) || !CardUid(uid)) return;
        player->SetEnemyFirstAppear(uid);
        run->ShowNewAppearInfo(kEnemyCard, uid);
        return;
    }
    if (object->tag == "MapGimmick") {
        const char* key = GimmickKey(object);
        if (!key || !player->CheckFirstAppearGimmick(key)) return;
        player->SetGimmickFirstAppear(key);
        run->ShowNewAppearInfo(kGimmickCard, key);
        return;
    }
    // Of the items only the potion counts; it shares the gimmick record under its own key.
    if (object->tag == "Item" && object->GetComponent<StageItemPotionObject>() && player->CheckFirstAppearGimmick(kHeart)) {
        player->SetGimmickFirstAppear(kHeart);
        run->ShowNewAppearInfo(kItemCard, kHeart);
    }
}
