// Feedback of a run: floating numbers and the first-appearance card.
#include "client/SpriteManager.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "enemies/EnemyData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "run/DamageObj.h"
#include "run/DamageRoot.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/NewInfoUI.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

enum AppearType { ENEMY = 0, BOSS = 1, MAP_GIMMICK = 2, ITEM = 3 };
// Uids past this are stand-ins that never get a card.
constexpr int kLastCardUid = 10000;
// This boss shows up as another's second form; it has no card of its own.
constexpr const char* kBossWithoutCard = "203";
constexpr int kItemPictureWidth = 200;

// A uid that is no number reads 0.
int UidNumber(const std::string& uid) {
    int value = 0;
    std::from_chars(uid.data(), uid.data() + uid.size(), value);
    return value;
}

std::string Text(const std::string& code) {
    return MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

int EnemyIndex(const std::string& uid) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEnemyData(uid) : nullptr;
    return row != nullptr ? row->index : -1;
}

struct Card {
    std::string name, explain;
    std::optional<SpriteManager::Sprite> sprite, sprite2;
    int width = 0, width2 = 0;
    engine::Vector3 position, position2;
    bool superArmor = false;
};

// Nothing for a uid that gets no card.
std::optional<Card> CardOf(int type, const std::string& uid) {
    const SpriteManager* sprites = SpriteManager::instance;
    Card card;
    switch (type) {
        case ENEMY: {
            if (UidNumber(uid) > kLastCardUid) return std::nullopt;
            card.name = Text("word_enemy_name_" + uid);
            card.explain = Text("message_enemy_explain_" + uid);
            const int index = EnemyIndex(uid);
            if (sprites != nullptr) {
                card.sprite = sprites->GetEnemySprites(index);
                card.width = sprites->GetEnemyWidth(index);
                card.position = sprites->GetEnemyPosition(index);
            }
            card.superArmor = uid == "103" || uid == "104" || uid == "201";
            return card;
        }
        case BOSS: {
            if (UidNumber(uid) > kLastCardUid || uid == kBossWithoutCard) return std::nullopt;
            card.name = Text("word_enemy_name_" + uid);
            card.explain = Text("message_enemy_explain_" + uid);
            const int index = EnemyIndex(uid);
            if (sprites != nullptr) {
                card.sprite = sprites->GetBossSprites(index);
                card.width = sprites->GetBossWidth(index);
                card.position = sprites->GetBossPosition(index);
                card.sprite2 = sprites->GetBossSubSprites(index);
                card.width2 = sprites->GetBossSubWidth(index);
                card.position2 = sprites->GetBossSubPosition(index);
            }
            return card;
        }
        case MAP_GIMMICK: {
            card.name = Text("word_mapGimmick_name_" + uid);
            card.explain = Text("message_mapGimmick_explain_" + uid);
            const int index = UidNumber(uid);
            if (sprites != nullptr) {
                card.sprite = sprites->GetMapGimmickSprites(index);
                card.width = sprites->GetMapGimmickWidth(index);
                card.position = sprites->GetMapGimmickPosition(index);
                card.sprite2 = sprites->GetMapGimmickSubSprites(index);
                card.width2 = sprites->GetMapGimmickSubWidth(index);
                card.position2 = sprites->GetMapGimmickSubPosition(index);
            }
            card.superArmor = uid == "3";
            return card;
        }
        case ITEM:
            if (uid != "heart") return std::nullopt;
            card.name = Text("word_heart_name");
            card.explain = Text("message_heart_explain");
            if (sprites != nullptr) card.sprite = sprites->GetItemSprites(0);
            card.width = kItemPictureWidth;
            return card;
        default:
            return card;
    }
}

}  // namespace

DamageRoot* GameManager::DamageNumbers() {
    if (damageRoot == nullptr) {
        damageRoot = engine::GameObject::Create("DamageRoot", gameObject())->AddComponent<DamageRoot>();
    }
    return damageRoot;
}

void GameManager::ShowDamage(engine::Vector3 position, float damage, int damageType) {
    const int shown = static_cast<int>(std::trunc(damage));
    if (shown < 1) return;
    DamageNumbers()->ActiveDamage(position, std::to_string(shown), damageType);
    // The critical number's camera shake comes with the run's camera shake.
}

void GameManager::ShowDamageString(engine::Vector3 position, const std::string& damageString, int damageType) {
    DamageNumbers()->ActiveDamage(position, damageString, damageType);
}

void GameManager::ShowHealString(engine::Vector3 position, const std::string& healString, int damageType) {
    DamageNumbers()->ActiveDamage(position, healString, damageType);
}

void GameManager::ShowNewAppearInfo(int type, const std::string& uid) {
    NewInfoUI* panel = GameUI::instance != nullptr ? GameUI::instance->newInfoUI : nullptr;
    if (panel == nullptr) return;
    const std::optional<Card> card = CardOf(type, uid);
    if (!card) return;
    panel->SetInfo(card->name, card->explain, card->sprite, card->width, card->position, card->sprite2, card->width2,
                   card->position2, card->superArmor);
    panel->UIOn();
    engine::Time::SetTimeScale(0);
}
