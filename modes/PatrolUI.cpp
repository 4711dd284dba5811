/*
 * Turns the time since the patrol's start into whole intervals and pays each at the patrol stage's
 * rates. Init loads the settings and rates, InitTime sets the start and banks scroll and piece
 * counts in the profile through SetReward, and GetButtonClick pays, zeroes the bank and starts
 * again from now. Entry points call Init on first use, because the rates and the cap are 0 before
 * it. The static helpers hold no panel state; they pass a Shown along, which gathers the lines for
 * the item popup.
 */
#include "modes/PatrolUI.h"

#include "client/SoundManager.h"
#include "client/SpriteAnimation_UI.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenCharacterObj.h"
#include "events/AchievementData.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/FastPatrolUI.h"
#include "modes/PatrolRewardObj.h"
#include "modes/PatrolTimer.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "online/UnrecordedGrant.h"
#include "profile/Player.h"
#include "run/StageData.h"
#include "shop/ConfirmPurchaseData.h"
#include "shop/SeasonPassData.h"

#include <cmath>

namespace {

constexpr int kScrollSound = 87;
// The collect counts at most 16 hours, whatever the banking cap.
constexpr int kCollectMinutes = 960;
// GrantScrolls pays entry t as type t + 1, so the order must match the upgrade stone types; a swap
// would show one scroll and pay another.
constexpr const char* kScrollItems[] = {"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};

int Setting(const char* key) { return LobbyUI::SettingInt(key, 0); }

// Falls back to the local clock when there is no time server.
engine::DateTime ServerNow() {
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::Now();
}

}  // namespace

int PatrolUI::ItemRarity(const std::string& uid) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
    return row != nullptr ? static_cast<int>(row->GetRarity()) : static_cast<int>(ItemData::Rarity::COMMON);
}

// An item without a row shows its uid as the icon name, so the caller still gets a usable string.
std::string PatrolUI::ItemIcon(const std::string& uid) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
    return row != nullptr ? row->GetIconName() : uid;
}

float PatrolUI::PassFactor(const Player& player) {
    return player.seasonPassData != nullptr && player.seasonPassData->CheckBuyPass() != 0 ? 1.1f : 1.0f;
}

// The clamp matters because a negative setting cast to size_t would become a huge cap; as 0 it
// reads as full instead.
bool PatrolUI::EquipmentFull() {
    return LoginManager::equipDic.Count() >= static_cast<std::size_t>(std::max(0, Setting("inventory_equipment_max")));
}

// Keeps the three lists the same length, since the popup takes them as parallel lists.
void PatrolUI::Shown::Add(std::string icon, int count, int rarity) {
    icons.push_back(std::move(icon));
    counts.push_back(count);
    rarities.push_back(static_cast<ItemData::Rarity>(rarity));
}

// Each scroll goes to a drawn equipment type; the types are paid in their order.
void PatrolUI::GrantScrolls(Player& player, int scrolls, Shown& shown) {
    if (scrolls <= 0) return;
    int counts[6] = {};
    // Scrolls are drawn one by one, so 10 of them may fall as 3, 0, 2, 4, 1, 0. Gathering them
    // first lets each type be granted, counted for achievements and shown once with its total.
    for (int i = 0; i < scrolls; ++i) ++counts[engine::Random::Global().Range(0, 6)];
    const int condition = static_cast<int>(AchievementData::ClearCondition::GETSCROLL);
    for (int t = 0; t < 6; ++t) {
        if (counts[t] <= 0) continue;
        player.GetUpgradeStone(t + 1, counts[t]);
        player.AddAchievement(condition, counts[t]);
        player.AddMainQuestCount(condition, counts[t]);
        shown.Add(ItemIcon(kScrollItems[t]), counts[t], ItemRarity(kScrollItems[t]));
        if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kScrollSound);
    }
    // Clears the flag that GetButtonClick tests right after this call to decide on refreshing the
    // inventory dot. With no scrolls the early return leaves it as it was.
    LoginManager::upgradeableCheck = false;
}

// Returns one grant line of count 1 for each piece, so two draws of the same equipment stay two
// lines. A missing or empty equipment list gives no lines, whatever the number of pieces.
std::vector<ConfirmPurchaseData> PatrolUI::DrawPieces(int pieces, const std::function<int()>& rarity, Shown& shown) {
    std::vector<ConfirmPurchaseData> lines;
    const auto normal = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentNormalList() : nullptr;
    for (int i = 0; i < pieces && normal != nullptr && !normal->empty(); ++i) {
        const auto at = static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(normal->size())));
        const auto& row = (*normal)[at];
        // Drawn once and kept, because a second call could return another rarity and the popup
        // would then differ from the grant.
        const int drawn = rarity();
        lines.push_back({row->uid, 1, drawn});
        shown.Add(row->iconName, 1, drawn);
    }
    return lines;
}

void PatrolUI::ShowReward(LobbyUI* lobby, const std::string& titleCode, const Shown& shown) {
    if (lobby == nullptr || lobby->getItemPopup == nullptr) return;
    GetItemPopup* popup = lobby->getItemPopup;
    // The callback looks the player up when it runs instead of holding the pointer from now.
    popup->SetPopup(MultiString::Text(titleCode), shown.icons, shown.counts, &shown.rarities, nullptr, [] {
        if (LoginManager::player != nullptr) LoginManager::player->CheckLevelUpReward();
    });
    popup->UIOn();
    popup->confirmButtonAutoOn = true;
    popup->ShowEffect();
}

// Finds or makes the parts that the later methods use. The fast-patrol popup is only taken if the
// child exists, so fastPatrolUI can stay null and its users check for that.
void PatrolUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    if (engine::GameObject* popup = engine::FindChild(root, "FastPatrolUI")) {
        fastPatrolUI = engine::TakeOrAdd<FastPatrolUI>(popup);
        fastPatrolUI->patrolUI = this;
        fastPatrolUI->lobbyUI = lobbyUI;
    }
    engine::UIButton* fast = lobbyparts::Button(root, "FastPatrolButton", this, &PatrolUI::FastPatrolButtonClick);
    fastButtonRedDot = lobbyparts::Child(fast->gameObject(), "RedDot", {140, 40, 0});
    fastButtonRedDot->SetActive(false);
    engine::UIButton* get = lobbyparts::Button(root, "GetButton", this, &PatrolUI::CollectButtonTap, {200, -200, 0});
    getButtonRedDot = lobbyparts::Child(get->gameObject(), "RedDot", {100, 40, 0});
    getButtonRedDot->SetActive(false);
    goldPerHourLabel = lobbyparts::Widget<engine::UILabel>(root, "GoldPerHour", {-300, 200, 0});
    expPerHourLabel = lobbyparts::Widget<engine::UILabel>(root, "ExpPerHour", {0, 200, 0});
    rewardRoot = lobbyparts::Child(root, "RewardRoot");
    patrolTimer = engine::TakeOrAdd<PatrolTimer>(lobbyparts::Child(root, "PatrolTimer", {0, 280, 0}));
    patrolTimer->timerLabel = engine::TakeOrAdd<engine::UILabel>(patrolTimer->gameObject());
    engine::GameObject* scene = lobbyparts::Child(root, "PatrolScene", {-200, 20, 0});
    patrolCharacter = engine::TakeOrAdd<InvenCharacterObj>(lobbyparts::Child(scene, "Character", {-200, 0, 0}));
    engine::GameObject* enemy = lobbyparts::Child(scene, "Enemy", {700, 50, 0});
    patrolEnemyAnimation = engine::TakeOrAdd<SpriteAnimation_UI>(enemy);
    if (patrolEnemyAnimation->uISprite == nullptr) patrolEnemyAnimation->uISprite = engine::TakeOrAdd<engine::UISprite>(enemy);
    patrolDeadEffect = engine::TakeOrAdd<engine::ParticleSystem>(lobbyparts::Child(scene, "DeadEffect"));
    // The scene's actors stay hidden until PatrolAnimation shows them.
    engine::Show(patrolCharacter, false);
    engine::Show(enemy, false);
    engine::Show(patrolDeadEffect, false);
}

void PatrolUI::CollectButtonTap() { GetButtonClick(); }

// The order counts: SetStage multiplies by rewardPercent, and the two labels need the rates
// SetStage works out.
void PatrolUI::Init() {
    initialized = true;
    maxHour = Setting("patrol_maxHour");
    rewardInterval = Setting("patrol_intervalMinute");
    rewardPercent = Setting("patrol_rewardPercent");
    fastTime = Setting("patrol_fastTime");
    fastCount = Setting("patrol_fastCount");
    if (patrolCharacter != nullptr) patrolCharacter->SetAttackSpeed(kAttackSpeed);
    SetStage();
    engine::SetText(goldPerHourLabel, MultiString::Format(MultiString::Text("word_perHour"), {std::to_string(GoldPerHour())}));
    engine::SetText(expPerHourLabel, MultiString::Format(MultiString::Text("word_perHour"), {std::to_string(ExpPerHour())}));
}

// A profile at stage 51 with 50 stages in the list patrols stage 50. Returns null without a store
// or a player.
std::shared_ptr<StageData> PatrolUI::PatrolStage() {
    const DBManager* store = DBManager::instance;
    const Player* player = LoginManager::player.get();
    if (store == nullptr || player == nullptr) return nullptr;
    const int type = static_cast<int>(StageData::MapType::STAGE);
    const auto stages = store->GetStageDataDic(type);
    const int last = stages != nullptr ? static_cast<int>(stages->Count()) : 0;
    return store->GetStageData(type, std::min(player->nowStage, last));
}

// rewardPercent is in thousandths: with 25, a stage of 150 gold and 150 experience gives 3.75 gold
// and 3 experience an interval, since only gold keeps its fraction. scrollChance counts
// thousandths of a scroll and equipmentChance hundred-thousandths of a piece. Without a stage the
// old rates stay.
void PatrolUI::SetStage() {
    const auto stage = PatrolStage();
    if (stage == nullptr) return;
    rewardGold = static_cast<double>(stage->clearGold) * rewardPercent / 1000.0;
    rewardExp = stage->clearExp * rewardPercent / 1000;
    scrollChance = rewardPercent * stage->scrollDropNum;
    equipmentChance = rewardPercent * stage->equipDrop;
}

// With a cap of 8 hours and an interval of 10, 95 minutes give 9 and 600 minutes are cut to 480,
// giving 48. A start later than the clock gives a negative time, which counts as 0.
int PatrolUI::Intervals(engine::TimeSpan elapsed, int maxHour, int interval) {
    if (interval < 1) return 0;
    int minutes = static_cast<int>(elapsed.TotalMinutes());
    if (elapsed.TotalMinutes() > maxHour * 60.0) minutes = maxHour * 60;
    return std::max(0, minutes) / interval;
}

// The division is whole: an interval of 25 minutes counts twice an hour, and one above 60 gives 0.
// The gold is cut only at the end, so 3.75 at 10 minutes shows 22.
int PatrolUI::GoldPerHour() const {
    return rewardInterval >= 1 ? static_cast<int>(rewardGold * (60 / rewardInterval)) : 0;
}

int PatrolUI::ExpPerHour() const { return rewardInterval >= 1 ? rewardExp * (60 / rewardInterval) : 0; }

// Init must have run before this, because the timer copies maxHour here, ahead of SetReward's own
// check.
void PatrolUI::InitTime(engine::DateTime startTime) {
    patrolStartTime = startTime;
    if (patrolTimer != nullptr) {
        patrolTimer->Init(startTime, maxHour);
        patrolTimer->TimerOn();
    }
    SetReward(ServerNow() - startTime);
}

void PatrolUI::SetReward(engine::TimeSpan elapsed) {
    if (!initialized) Init();
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const int n = Intervals(elapsed, maxHour, rewardInterval);
    // Banks only when the count has risen, so reopening the panel within the same interval neither
    // changes the profile nor saves it.
    if (player->savePatrolCount < n) {
        player->savePatrolCount = n;
        // Worked out from the whole count and not added step by step, so fractions are not lost:
        // at a scrollChance of 250, three intervals bank 0 and the fourth makes it 1.
        player->savePatrolScroll = n * scrollChance / 1000;
        player->savePatrolEquipment = n * equipmentChance / 100000;
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(ServerNow());
    }
    RefreshRow(n);
}

// Shows n intervals in the row, which is made on the first call and then reused. Below one
// interval the cells are hidden and the button changes its sprite, but a tap still reaches
// GetButtonClick, which does its own count.
void PatrolUI::RefreshRow(int n) {
    shownIntervals = n;
    const Player* player = LoginManager::player.get();
    if (patrolRewardObjs.empty()) {
        patrolRewardObjs = PatrolRewardObj::MakeRow(rewardRoot, {-330, -170, -10, 150});
        patrolRewardObjs[0]->SetRarity(ItemRarity("gold"));
        patrolRewardObjs[3]->SetRarity(ItemRarity("randomUp"));
    }
    auto* get = engine::FindChildComponent<engine::UIButton>(Root(), "GetButton");
    for (PatrolRewardObj* cell : patrolRewardObjs) cell->gameObject()->SetActive(n >= 1);
    if (get != nullptr) get->SetNormalSprite(n >= 1 ? "common_box_102" : "common_box_103");
    if (n < 1 || player == nullptr) return;
    // The total is cut, not the rate: 3.75 gold over 4 intervals shows 15. The row leaves out the
    // season pass's factor, which is applied at the collect.
    patrolRewardObjs[0]->Init("ui_item_gold", static_cast<int>(rewardGold * n), 0, false);
    patrolRewardObjs[1]->Init("icon_exp", n * rewardExp, 0, false);
    // Shown as a range because the collect draws for the remaining fraction and may add one piece;
    // the scroll cell below does the same.
    patrolRewardObjs[2]->Init("randombox_random", player->savePatrolEquipment, 100, true);
    patrolRewardObjs[3]->Init("randomStone", player->savePatrolScroll, 100, true);
}

void PatrolUI::UIOn() {
    if (!initialized) Init();
    if (LoginManager::player != nullptr) InitTime(LoginManager::player->patrolStartTime);
    LobbyPanel::UIOn();
    StartAnimation();
}

void PatrolUI::UIOff() {
    LobbyPanel::UIOff();
    StopAnimation();
}

void PatrolUI::StartAnimation() {
    // Ends a loop that is still running, or two of them would move the same enemy.
    StopCoroutine(patrolAnimaionCoroutine);
    patrolAnimaionCoroutine = StartCoroutine(PatrolAnimation());
}

// The loop can be stopped at any of its waits, so all three actors are hidden here whatever was on
// screen.
void PatrolUI::StopAnimation() {
    StopCoroutine(patrolAnimaionCoroutine);
    engine::Show(patrolCharacter, false);
    engine::Show(patrolEnemyAnimation, false);
    engine::Show(patrolDeadEffect, false);
}

// Loops until StopAnimation ends it. The enemy walks from 700 to -100 at 400 units a second, about
// 2 seconds; with the 0.1 and 2 second waits a round takes about 4.1.
engine::Routine PatrolUI::PatrolAnimation() {
    patrolCharacter->SetAttackSpeed(kAttackSpeed);
    engine::Transform& enemy = patrolEnemyAnimation->transform();
    for (;;) {
        engine::Show(patrolCharacter, true);
        patrolCharacter->IdleStart();
        enemy.SetLocalPosition({700, 50, 0});
        engine::Show(patrolEnemyAnimation, true);
        patrolDeadEffect->Stop();
        engine::Show(patrolDeadEffect, false);
        patrolEnemyAnimation->animationOn = true;
        while (enemy.localPosition().x > -100) {
            const engine::Vector3 at = enemy.localPosition();
            // Scaling by the frame time keeps the walking speed the same at any frame rate.
            enemy.SetLocalPosition({at.x - 400 * engine::Time::deltaTime(), at.y, at.z});
            co_await engine::NextFrame();
        }
        patrolCharacter->Attack1Start();
        co_await engine::WaitForSeconds(0.1f);
        // Read again after the walk, because the last step can carry the enemy past -100 and the
        // effect has to appear where it stands.
        const engine::Vector3 at = enemy.localPosition();
        patrolDeadEffect->transform().SetLocalPosition({at.x, at.y - 50, at.z});
        engine::Show(patrolDeadEffect, true);
        patrolDeadEffect->Play();
        engine::Show(patrolEnemyAnimation, false);
        co_await engine::WaitForSeconds(2);
    }
}

bool PatrolUI::CheckRedDot() {
    if (!initialized) Init();
    const Player* player = LoginManager::player.get();
    // Uses the profile's start time, not the panel's copy, which is only set once InitTime has
    // run.
    const bool full = player != nullptr && (ServerNow() - player->patrolStartTime).TotalHours() >= maxHour;
    if (getButtonRedDot != nullptr) getButtonRedDot->SetActive(full);
    // Asked before the return and not inside its condition, where a full patrol would skip it and
    // leave the fast button's dot out of date.
    const bool fast = fastPatrolUI != nullptr && fastPatrolUI->CheckRedDot();
    if (fastButtonRedDot != nullptr) fastButtonRedDot->SetActive(fast);
    return full || fast;
}

void PatrolUI::FastPatrolButtonClick() {
    // The popup pays from this panel's rates, so they must be loaded before it opens.
    if (!initialized) Init();
    if (fastPatrolUI == nullptr) return;
    fastPatrolUI->lobbyUI = lobbyUI;
    fastPatrolUI->UIOn();
}

int PatrolUI::GetRandomRarity() const {
    const auto stage = PatrolStage();
    return stage != nullptr ? stage->GetRandomRarity() : static_cast<int>(ItemData::Rarity::COMMON);
}

void PatrolUI::Toast(const std::string& code) {
    if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text(code), {0, 0, 0}, {0, 100, 0});
}

// Every refusal comes before the first payment, so a false result leaves gold, bank and start time
// untouched. Time is counted from the start InitTime set, so that must have run first.
bool PatrolUI::GetButtonClick() {
    if (!initialized) Init();
    Player* player = LoginManager::player.get();
    if (player == nullptr) return false;
    const float b = PassFactor(*player);
    const engine::DateTime now = ServerNow();
    const engine::TimeSpan elapsed = now - patrolStartTime;
    const int minutes = elapsed.TotalHours() > 16 ? kCollectMinutes : static_cast<int>(elapsed.TotalMinutes());
    const int n = rewardInterval >= 1 ? std::max(0, minutes) / rewardInterval : 0;
    if (n == 0) {
        Toast("message_patrol_minTime");
        return false;
    }
    // Cut to whole scrolls: 5 banked with the pass make 5.5, paid as 5. The missing half goes into
    // the draw further down.
    int scrolls = static_cast<int>(static_cast<float>(player->savePatrolScroll) * b);
    int pieces = static_cast<int>(static_cast<float>(player->savePatrolEquipment) * b);
    // Only a whole piece is refused for a full inventory; a collect without one goes on.
    if (pieces >= 1 && EquipmentFull()) {
        Toast("message_equipment_full");
        return false;
    }
    // Cut once, after all factors: 3.75 gold over 4 intervals with the pass is 16.5, paid as 16.
    const int gold = static_cast<int>(rewardGold * n * static_cast<double>(b));
    LoginManager::AddGold(gold);
    const int exp = static_cast<int>(static_cast<float>(rewardExp * n) * b);
    player->AddExp(exp, true, true);

    // Takes the same moment the elapsed time was measured to, so the old and new patrols meet
    // without a gap. Minutes short of an interval are dropped: 95 minutes at an interval of 10 pay
    // 9, and the other 5 do not carry over.
    patrolStartTime = player->patrolStartTime = now;
    // Must come before InitTime, and after the banked counts were read above. SetReward banks only
    // a rising count, so an old count of 40 would keep the new patrol from banking until its 41st
    // interval.
    player->savePatrolCount = player->savePatrolScroll = player->savePatrolEquipment = 0;
    InitTime(now);
    if (lobbyUI != nullptr) {
        // The gold and the experience fly to the top bar.
        lobbyUI->StartCoroutine(lobbyUI->GetGoldReward());
        lobbyUI->StartCoroutine(lobbyUI->GetEventCoin({-845, 450, 0}, "ui_item_energy", 7));
    }

    Shown shown;
    if (rewardExp * n > 0) shown.Add("icon_exp", exp, static_cast<int>(ItemData::Rarity::COMMON));
    if (rewardGold * n > 0) shown.Add(ItemIcon("gold"), gold, ItemRarity("gold"));
    // The fractions of a scroll and of a piece are drawn for, in single precision.
    const int r1 = static_cast<int>(std::fmod(b * static_cast<float>(scrollChance) * static_cast<float>(n), 1000.0f));
    // With a scrollChance of 250 and 5 intervals, no pass, the sum is 1250: one scroll was banked
    // and the remaining 250 give a 250 in 1000 chance of another.
    if (engine::Random::Global().Range(0, 1000) < r1) ++scrolls;
    const int r2 =
        static_cast<int>(std::fmod(b * static_cast<float>(equipmentChance) * static_cast<float>(n), 100000.0f)) / 100;
    // Dividing by 100 brings the remainder to the same scale of 1000: an equipmentChance of 30000
    // over 4 intervals is 120000, one piece banked and 20000 left, a 200 in 1000 chance.
    if (engine::Random::Global().Range(0, 1000) < r2) ++pieces;

    GrantScrolls(*player, scrolls, shown);
    // Has to follow GrantScrolls, which clears the flag when it pays scrolls.
    if (lobbyUI != nullptr && !LoginManager::upgradeableCheck) lobbyUI->CheckInvenGreenDot(false);

    std::vector<ConfirmPurchaseData> lines = DrawPieces(pieces, [this] { return GetRandomRarity(); }, shown);
    if (!lines.empty()) {
        // Lowered before the grant starts, so that a callback coming during Start is not
        // overwritten.
        getAllEquipment = false;
        UnrecordedGrant::Start(std::move(lines), ServerScriptManager::CSType::patrol, {},
                               [self = engine::Handle<PatrolUI>(this)] {
                                   // The grant may finish after the panel is gone, so the panel is
                                   // reached through a handle and not a bare pointer.
                                   if (PatrolUI* patrol = self.Get()) patrol->getAllEquipment = true;
                               });
    }
    ShowReward(lobbyUI, "word_patrol_reward", shown);
    if (lobbyUI != nullptr) lobbyUI->CheckPatrolRedDot();
    // Saved after the payments and the restart, so one save holds both; saving earlier could
    // record the reward without the emptied bank.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    if (lobbyUI != nullptr) lobbyUI->SetPlayerInfo();
    return true;
}
