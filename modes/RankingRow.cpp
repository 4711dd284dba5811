/*
 * Fills a ranking row's widgets from an entry. Both Init overloads keep their own copy of what
 * they were given and pass through ShowRow, which leaves the wording of name and score to the
 * derived class. SetNicknameByData and SetMyProfile later rewrite parts of the row without a new
 * binding.
 */
#include "modes/RankingRow.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"
#include "lobby/PlayerInfoIconData.h"
#include "online/LoginManager.h"

#include <array>

namespace {

constexpr std::array<const char*, 3> kBadges = {"ranking_icon_01", "ranking_icon_02", "ranking_icon_03"};

void SetSprite(engine::UISprite* sprite, const std::string& name) {
    if (sprite != nullptr) sprite->SetSpriteName(name);
}

}  // namespace

void RankingRow::Awake() { MakeParts(); }

void RankingRow::MakeParts() {
    // Awake, ListRow and each method that shows something may all call this, so only the first
    // call does the work.
    if (partsMade) return;
    partsMade = true;
    using lobbyparts::Widget;
    engine::GameObject* root = gameObject();
    rankBGSprite = Widget<engine::UISprite>(root, "RankBG", {-380, 0, 0});
    rankLabel = Widget<engine::UILabel>(root, "Rank", {-380, 0, 0});
    iconSprite = Widget<engine::UISprite>(root, "Icon", {-260, 0, 0});
    frameSprite = Widget<engine::UISprite>(root, "Frame", {-260, 0, 0});
    nickNameLabel = Widget<engine::UILabel>(root, "Nickname", {-60, 0, 0});
    scoreLabel = Widget<engine::UILabel>(root, "Score", {300, 0, 0});
}

void RankingRow::Init(const RankingCell& cell) {
    cellData = cell;
    ShowRow(cell.data);
}

void RankingRow::Init(const RankingEntry& data) {
    rankData = data;
    ShowRow(data);
}

void RankingRow::ShowRow(const RankingEntry& data) {
    MakeParts();
    // Ranks 1 to 3 get a badge, rank 1 taking kBadges[0]. The range check guards the index, since
    // 0 or 4 would fall outside the array.
    const bool badge = data.rank >= 1 && data.rank <= static_cast<int>(kBadges.size());
    engine::Show(rankBGSprite, badge);
    if (badge) SetSprite(rankBGSprite, kBadges[static_cast<std::size_t>(data.rank - 1)]);
    engine::SetText(rankLabel, std::to_string(data.rank));
    engine::SetText(nickNameLabel, ShownName(data));
    engine::SetText(scoreLabel, ShownScore(data.score));
    SetSprite(iconSprite, data.icon);
    SetSprite(frameSprite, data.frame);
}

void RankingRow::SetNicknameByData() {
    MakeParts();
    // An entry bound directly wins over a list cell when the row has had both; an unbound row
    // keeps its text.
    if (rankData) engine::SetText(nickNameLabel, ShownName(*rankData));
    else if (cellData) engine::SetText(nickNameLabel, ShownName(cellData->data));
}

void RankingRow::SetMyProfile() {
    MakeParts();
    SetSprite(iconSprite, PlayerInfoIconData::IconNameOf(LoginManager::playerIcon, PlayerInfoIconData::kDefaultIcon));
    SetSprite(frameSprite,
              PlayerInfoIconData::IconNameOf(LoginManager::playerIconFrame, PlayerInfoIconData::kDefaultFrame));
    engine::SetText(nickNameLabel, LoginManager::displayName);
}
