/*
 * Builds each kind of pass ladder from its data table and the profile, then answers what is open,
 * bought or claimable on it. Growth, Hunting and Stage choose the record, the products and the
 * open rules, copy the table's rows of one type into rungs and read the claims last, because that
 * step needs both the record and the rungs. Bought flags are read from the profile on each call,
 * while claims are copied into the rungs, so GetReward writes a claim to both places. GetReward
 * tests neither the threshold nor the purchase; its caller runs Check first.
 */
#include "shop/passes/PassLadder.h"

#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "events/AchievementData.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"
#include "run/StageData.h"
#include "shop/GrowthPackageData.h"
#include "shop/HuntingPassData.h"
#include "shop/StagePassData.h"

#include <stdexcept>

namespace {

// The profile's pass records by ladder.
constexpr int kGrowthRecord = 0;
// The stage pass's three tabs take records 2, 3 and 4, growth's two tabs 0 and 1, so none of them
// meets the hunting record at 5.
constexpr int kStageRecord = 2;
constexpr int kHuntingRecord = 5;

Player* Profile() { return LoginManager::player.get(); }

// The reward uids go in track order, so index track - 1 finds the same reward here, in the
// quantities and in the claims.
template <typename Row>
PassLadder::Rung RungOf(const Row& row, int threshold) {
    PassLadder::Rung rung;
    rung.uid = row.uid;
    rung.threshold = threshold;
    rung.rewardUid = {row.freeRewardUid, row.chargedRewardUid1, row.chargedRewardUid2};
    return rung;
}

template <typename Row>
std::array<int, 3> PlainQuantities(const Row& row) {
    return {row.freeReward, row.chargedReward1, row.chargedReward2};
}

// A ladder's rows: those of the table of one type, in table order, by their threshold and
// quantities.
template <typename Row, typename Threshold, typename Quantities>
void AddRows(PassLadder& ladder, const std::shared_ptr<RowDic<int, Row>>& rows, int type, Threshold threshold,
             Quantities quantities) {
    // Without a table the ladder stays empty, and the loops over its rungs do nothing.
    if (rows == nullptr) return;
    for (const auto& [uid, row] : *rows) {
        if (row->type != type) continue;
        PassLadder::Rung rung = RungOf(*row, threshold(*row));
        rung.quantity = quantities(*row);
        ladder.rungs.push_back(rung);
    }
}

// The claims the profile records under each row's threshold.
void ReadClaims(PassLadder& ladder) {
    Player* player = Profile();
    if (player == nullptr) return;
    const Player::PassRecord record = player->Pass(ladder.record);
    for (PassLadder::Rung& rung : ladder.rungs) {
        for (std::size_t t = 0; t < 3; ++t) {
            // Claims are keyed by threshold, not by row uid, so two rows of one ladder with the
            // same threshold would share a claim. A missing entry, or a value other than 1, counts
            // as unclaimed.
            const int* claimed = record.maps[t]->Find(rung.threshold);
            rung.gain[t] = claimed != nullptr && *claimed == 1;
        }
    }
}

void PlaySound(int number) {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, number);
}

// Returns 0 for no sound, which GetReward tests before playing. Equipment has no inventory item
// row, so it is recognised by its own table once the item lookup fails.
int RewardSound(const std::string& uid) {
    const DBManager* store = DBManager::instance;
    const auto row = store != nullptr ? store->GetInvenItemData(uid) : nullptr;
    if (row == nullptr) return store != nullptr && store->GetEquipmentData(uid) != nullptr ? 153 : 0;
    switch (row->GetItemType()) {
        case ItemData::ItemType::MATERIAL: return 87;
        case ItemData::ItemType::CONSUMABLE: return uid == "rareKey" || uid == "heroKey" || uid == "sRankKey" ? 151 : 0;
        default: return 0;
    }
}

}  // namespace

PassLadder PassLadder::Growth(int tab) {
    PassLadder ladder;
    ladder.record = kGrowthRecord + tab - 1;
    ladder.products = tab == 1 ? std::array<int, 2>{2007, 2008} : std::array<int, 2>{2034, 2035};
    ladder.open = &LevelReached;
    ladder.dotOpen = &LevelReached;
    // Growth quantities come from the row's getters, where the other two ladders read the plain
    // fields.
    AddRows(ladder, DBManager::instance != nullptr ? DBManager::instance->growthPackageDic : nullptr, tab,
            [](const GrowthPackageData& row) { return row.level; },
            [](const GrowthPackageData& row) {
                return std::array<int, 3>{row.GetFreeReward(), row.GetChargedReward1(), row.GetChargedReward2()};
            });
    ReadClaims(ladder);
    return ladder;
}

PassLadder PassLadder::Hunting() {
    PassLadder ladder;
    ladder.record = kHuntingRecord;
    ladder.products = {2038, 2039};
    ladder.open = &HuntPassed;
    ladder.dotOpen = &HuntPassed;
    AddRows(ladder, DBManager::instance != nullptr ? DBManager::instance->huntingPassDic : nullptr, 1,
            [](const HuntingPassData& row) { return row.hunt; }, &PlainQuantities<HuntingPassData>);
    ReadClaims(ladder);
    return ladder;
}

PassLadder PassLadder::Stage(int tab) {
    // Indexed by tab - 1, so tab must be 1 to 3: tab 2 gives products 2032 and 2033, and record 3.
    static constexpr std::array<std::array<int, 2>, 3> kProducts = {{{2030, 2031}, {2032, 2033}, {2036, 2037}}};
    PassLadder ladder;
    ladder.record = kStageRecord + tab - 1;
    ladder.products = kProducts[static_cast<std::size_t>(tab - 1)];
    ladder.open = &StageCleared;
    // The dots of the first two tabs count only the stages passed.
    ladder.dotOpen = tab == 3 ? &StageCleared : &StageBelowCurrent;
    AddRows(ladder, DBManager::instance != nullptr ? DBManager::instance->stagePassDic : nullptr, tab,
            [](const StagePassData& row) { return row.stage; }, &PlainQuantities<StagePassData>);
    ReadClaims(ladder);
    return ladder;
}

bool PassLadder::LevelReached(int level) {
    const Player* player = Profile();
    return player != nullptr && player->level >= level;
}

int PassLadder::KillCount() {
    const Player* player = Profile();
    const int* kills = player != nullptr
                           ? player->achievementDic.Find(static_cast<int>(AchievementData::ClearCondition::KILLENEMY))
                           : nullptr;
    return kills != nullptr ? *kills : 0;
}

// The comparison is strict: a row at 100 kills is still closed at exactly 100 and opens at 101.
bool PassLadder::HuntPassed(int hunt) { return KillCount() > hunt; }

bool PassLadder::StageCleared(int stage) {
    const Player* player = Profile();
    if (player == nullptr) return false;
    if (player->nowStage > stage) return true;
    // Stages before the current one are cleared and later ones are not; only the current stage
    // needs its map count. With mapNum 10, nowStageClear must reach 11.
    if (player->nowStage != stage || DBManager::instance == nullptr) return false;
    const auto row = DBManager::instance->GetStageData(player->nowStage);
    return row != nullptr && player->nowStageClear >= row->mapNum + 1;
}

// Leaves out the current stage even when it is cleared: at nowStage 5 a row for stage 4 counts and
// one for stage 5 does not.
bool PassLadder::StageBelowCurrent(int stage) {
    const Player* player = Profile();
    return player != nullptr && stage < player->nowStage;
}

bool PassLadder::Bought(int track) const {
    if (track == kFree) return true;
    Player* player = Profile();
    if (player == nullptr) return false;
    // The record holds pointers into the profile, so this reads the live flag and SetBought can
    // write through its own const copy.
    const Player::PassRecord pass = player->Pass(record);
    return track == kCharged1 ? *pass.buy1 : track == kCharged2 && *pass.buy2;
}

void PassLadder::SetBought(int track) {
    Player* player = Profile();
    if (player == nullptr || track == kFree) return;
    const Player::PassRecord pass = player->Pass(record);
    *(track == kCharged1 ? pass.buy1 : pass.buy2) = true;
}

bool PassLadder::Locked(const Rung& rung, int track) const { return !Open(rung) || !Bought(track); }

// A quantity below 1 means the row has no reward on that track, so it is never claimable.
bool PassLadder::Claimable(const Rung& rung, int track) const {
    const auto t = static_cast<std::size_t>(track - 1);
    return rung.quantity[t] >= 1 && !rung.gain[t] && Open(rung) && Bought(track);
}

bool PassLadder::RedDot() const {
    for (const Rung& rung : rungs) {
        // Uses the dot's rule instead of Open, so on stage tabs 1 and 2 a row can be claimable
        // while it lights no dot.
        if (!dotOpen(rung.threshold)) continue;
        for (int track = kFree; track <= kCharged2; ++track) {
            const auto t = static_cast<std::size_t>(track - 1);
            if (rung.quantity[t] >= 1 && !rung.gain[t] && Bought(track)) return true;
        }
    }
    return false;
}

PassLadder::Claim PassLadder::Check(const Rung& rung, int track) const {
    // A row that is both unbought and below its threshold reports NEED_BUY.
    if (!Bought(track)) return Claim::NEED_BUY;
    if (!Open(rung)) return Claim::NEED_THRESHOLD;
    if (rung.gain[static_cast<std::size_t>(track - 1)]) return Claim::ALREADY;
    return Claim::OK;
}

int PassLadder::OpenIndex() const {
    // Goes through all rows without stopping at a closed one, so the result is the last open
    // position in table order.
    int index = -1;
    for (std::size_t i = 0; i < rungs.size(); ++i) {
        if (Open(rungs[i])) index = static_cast<int>(i);
    }
    return index;
}

// The pointer goes into the rungs vector and is valid only until that vector is changed or
// replaced.
PassLadder::Rung* PassLadder::Find(int uid) {
    for (Rung& rung : rungs) {
        if (rung.uid == uid) return &rung;
    }
    return nullptr;
}

GrantLines PassLadder::Lines(const std::string& uid, int quantity) {
    GrantLines lines;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
    if (row == nullptr) return lines;
    // A box is drawn once per unit, so a quantity of 3 makes three separate draws. An unknown uid
    // has already returned empty lines.
    if (row->GetItemType() == ItemData::ItemType::RANDOMBOX) {
        for (int i = 0; i < quantity; ++i) lines.DrawFromBox(uid);
    } else {
        lines.Add(row->GetItemType(), uid, quantity, row->rarity);
    }
    return lines;
}

bool PassLadder::GetReward(LobbyUI& lobby, int uid, int track, std::function<void()> claimed) {
    Rung* rung = Find(uid);
    // The order matters: the row and the track range are tested before the track is used as an
    // index.
    if (rung == nullptr || track < kFree || track > kCharged2 || rung->gain[static_cast<std::size_t>(track - 1)]) {
        return false;
    }
    const auto t = static_cast<std::size_t>(track - 1);
    const std::string rewardUid = rung->rewardUid[t];
    const GrantLines lines = Lines(rewardUid, rung->quantity[t]);
    const int ladderRecord = record;
    const int threshold = rung->threshold;
    // Marked before the grant, which may wait for the grant record: the ladder belongs to a panel
    // of the lobby, whose grant runs only while the lobby stands.
    auto mark = [this, uid, t, ladderRecord, threshold, rewardUid, claimed = std::move(claimed)] {
        if (Rung* taken = Find(uid)) taken->gain[t] = true;
        if (Player* player = Profile()) player->Pass(ladderRecord).maps[t]->Set(threshold, 1);
        if (const int sound = RewardSound(rewardUid); sound != 0) PlaySound(sound);
        if (claimed) claimed();
    };
    // With no reward uid there is nothing to grant, so the reward is only marked as claimed.
    if (rewardUid.empty()) {
        mark();
    } else {
        lobby.AskRewardItem(ServerScriptManager::CSType::attendance, MultiString::Text("word_get"), lines.types, lines.uids,
                            lines.counts, lines.rarities, std::move(mark), false);
    }
    if (LoginManager::instance != nullptr) LoginManager::instance->DelayedSavePlayerDataCheck(false, {}, {});
    // True means the claim was started; the mark may still be waiting for the grant record.
    return true;
}
