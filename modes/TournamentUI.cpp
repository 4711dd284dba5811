/*
 * Builds the tournament panel's widgets once, then fills them from the login state, the server
 * clock and the enemy and sprite tables. Init prepares claim states, countdowns and reward rows,
 * while UIOn refreshes what the player sees at each opening; both start the ranking through
 * CreateRankingList. The static LoginManager data is the shared state: a season number decides
 * whether anything is shown, and the player's own season decides between the joined view and the
 * preview. SetInfo also stores the free entry count that PlayButtonClick later reads, so it has to
 * run before a tap on the play button.
 */
#include "modes/TournamentUI.h"

#include "client/SpriteManager.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "enemies/EnemyData.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "lobby/PlayerInfoIconData.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "modes/TournamentRewardPopup.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "online/Timer.h"

namespace {

constexpr float kRowSpacing = 110;
constexpr float kRowWidth = 900;
// The ranking's view shows six rows.
constexpr float kRankViewHeight = 660;
// The boss stands this far above its sprite position on the screen.
constexpr float kBossLift = 128;
// The before-join preview and the placeholders of the first season's bosses.
constexpr const char* kPreviewBoss = "20300";

// Without a time server this gives the minimum date, which counts as earlier than any real week or
// season end.
engine::DateTime Now() {
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::MinValue();
}

// 0 stands for no season; callers test for less than 1 and leave the widgets as they are.
int NowSeason() {
    const auto& season = LoginManager::nowTournamentSeason;
    return season != nullptr ? season->season : 0;
}

std::string Text(const char* code) { return MultiString::Text(code); }

// Tiers outside 2 to 4, including 0, get the text of tier 1.
const char* TierText(int tier) {
    switch (tier) {
        case 4: return "word_tournament_tier_4";
        case 3: return "word_tournament_tier_3";
        case 2: return "word_tournament_tier_2";
        default: return "word_tournament_tier_1";
    }
}

// The picture from its own atlas at its pixel size, then its longer side set to the width.
void ShowPicture(engine::UISprite* sprite, const SpriteManager::Sprite& picture, int width) {
    sprite->SetAtlas(picture.atlas);
    sprite->SetSpriteName(picture.name);
    sprite->MakePixelPerfect();
    // The size is read after MakePixelPerfect, so the ratio comes from the new picture and not
    // from the dimensions set for the previous one.
    const int w = sprite->width();
    const int h = sprite->height();
    // Guards the divisions below; a picture without a size, or a width of 0, stays at its pixel
    // size.
    if (w <= 0 || h <= 0 || width <= 0) return;
    // With a width of 300, a 400 by 200 picture becomes 300 by 150 and a 200 by 400 one becomes
    // 150 by 300. Multiplying before dividing keeps the integer ratio from dropping to 0. A square
    // picture takes the second branch and gets the width on both sides.
    if (w > h) sprite->SetDimensions(width, h * width / w);
    else sprite->SetDimensions(w * width / h, width);
}

// A countdown to its end, or switched off showing "-".
void CountDown(Timer* timer, bool running, engine::DateTime end) {
    if (timer == nullptr) return;
    timer->TimerSwitch(running);
    if (running) timer->SetEndTime(end);
    else engine::SetText(timer->gameObject()->GetComponent<engine::UILabel>(), "-");
}

}  // namespace

void TournamentUI::Awake() {
    LobbyPanel::Awake();
    MakeParts();
}

void TournamentUI::MakeParts() {
    // Awake, Init, UIOn and CheckRedDot all call this, in whichever order they come first; the
    // flag keeps buttons and widgets from being set up twice.
    if (partsMade) return;
    partsMade = true;
    using lobbyparts::Child;
    using lobbyparts::Widget;
    engine::GameObject* root = Root();
    engine::GameObject* scroll = Child(root, "RankScroll", {0, 200, 0});
    auto* panel = engine::TakeOrAdd<engine::UIPanel>(scroll);
    // A clip region that the panel already brings is kept. The one made here is centred at y -275
    // and 660 high, so it runs from 55 down to -605: six rows of 110, with the first centred at 0.
    if (panel->clipping() == engine::UIPanel::Clipping::None) {
        panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, -kRankViewHeight / 2 + kRowSpacing / 2}, {kRowWidth, kRankViewHeight});
    }
    rankingReuseScrollView = engine::TakeOrAdd<engine::UIScrollView>(scroll);
    rankingReuseGrid = Widget<engine::UIReuseGrid>(scroll, "RankList");
    rankingReuseGrid->cellWidth = kRowWidth;
    rankingReuseGrid->cellHeight = kRowSpacing;
    if (!rankingReuseGrid->cellFactory) {
        // The prefab name is copied into the factory, so changing rankPrefab after this point
        // doesn't affect the rows it makes. The factory holds no pointer to the panel.
        rankingReuseGrid->cellFactory = [prefab = rankPrefab](engine::GameObject* parent) {
            engine::Application* app = engine::Application::Current();
            // With no application or no such template, a bare object is used, and MakeParts below
            // gives it its widgets in code.
            engine::GameObject* object = app != nullptr && app->templates().Contains(prefab)
                                             ? app->templates().Instantiate(prefab, parent)
                                             : engine::GameObject::Create("Rank", parent);
            engine::TakeOrAdd<TournamentRankingObj>(object)->MakeParts();
            engine::TakeOrAdd<TournamentRankingObj::ListCell>(object);
            return object;
        };
    }
    myRankingObj = engine::TakeOrAdd<TournamentRankingObj>(Child(root, "MyRank", {0, -420, 0}));
    myRankingObj->tournamentUI = this;
    myRankingObj->MakeParts();
    blockObj = Child(root, "Block");
    engine::Show(blockObj, false);

    bossSprite = Widget<engine::UISprite>(root, "Boss", {-600, 0, 0});
    bossSubSprite = Widget<engine::UISprite>(root, "BossSub", {-600, 0, 0});
    seasonLabel = Widget<engine::UILabel>(root, "Season", {-600, 420, 0});
    seasonEndLabel = Widget<engine::UILabel>(root, "SeasonEnd", {-600, 360, 0});
    seasonEndTimer = engine::TakeOrAdd<Timer>(Widget<engine::UILabel>(root, "SeasonEnd/Timer", {0, -30, 0})->gameObject());
    resetLabel = Widget<engine::UILabel>(root, "Reset", {-600, 300, 0});
    resetTimer = engine::TakeOrAdd<Timer>(Widget<engine::UILabel>(root, "Reset/Timer", {0, -30, 0})->gameObject());
    tierIconSprite = Widget<engine::UISprite>(root, "Tier", {-600, 220, 0});
    tierLabel = Widget<engine::UILabel>(root, "Tier/Label", {0, -60, 0});
    scoreLabel = Widget<engine::UILabel>(root, "ScoreButton/Score", {-600, -300, 0});
    lobbyparts::Button(root, "ScoreButton", this, &TournamentUI::ScoreButtonClick, {-600, -300, 0});
    scorePopupObj = Child(root, "ScorePopup");
    // The labels are named Score1 to Score5 and stand 60 apart, from y 120 down to -120.
    for (std::size_t i = 0; i < scoreLabels.size(); ++i) {
        scoreLabels[i] = Widget<engine::UILabel>(scorePopupObj, "Score" + std::to_string(i + 1),
                                                 {0, 120 - 60 * static_cast<float>(i), 0});
    }
    lobbyparts::Button(scorePopupObj, "CloseButton", this, &TournamentUI::ScoreUIOff, {300, 200, 0});
    engine::Show(scorePopupObj, false);
    lobbyparts::Button(root, "PlayButton", this, &TournamentUI::PlayButtonClick, {600, -420, 0});
    playButton = Widget<engine::UISprite>(root, "PlayButton");
    playButtonCostBG = Widget<engine::UISprite>(root, "PlayButton/CostBG");
    playButtonRedDot = Child(root, "PlayButton/RedDot", {90, 40, 0});
    costObj = Child(root, "PlayButton/Cost");
    freeCostObj = Child(root, "PlayButton/Free");
    freeCountLabel = Widget<engine::UILabel>(root, "PlayButton/FreeCount", {0, -70, 0});
    lobbyparts::Button(root, "RewardButton", this, &TournamentUI::RewardButtonClick, {580, 380, 0});
    rewardRedDot = Child(root, "RewardButton/RedDot", {50, 40, 0});
    lobbyparts::Button(root, "HelpButton", this, &TournamentUI::HelpUIOn, {460, 380, 0});
    helpUI = Child(root, "Help");
    lobbyparts::Button(helpUI, "CloseButton", this, &TournamentUI::HelpUIOff, {300, 300, 0});
    engine::Show(helpUI, false);
    beforeJoinObj = Child(root, "BeforeJoin");
    tournamentRewardPopup = engine::TakeOrAdd<TournamentRewardPopup>(Child(root, "RewardPopup"));
    tournamentRewardPopup->tournamentUI = this;
    tournamentRewardPopup->MakeParts();
}

// Drops what was built for the earlier state: emptying the ranking and setting setRankReward to 0
// marks the rank rows as not built. SetReward runs before SetTierReward because the tier rows show
// the claim states it prepares.
void TournamentUI::Init() {
    MakeParts();
    SetTimer();
    rankInfoList.clear();
    tournamentRewardPopup->setRankReward = 0;
    maxTier = 0;
    loading = false;
    SetReward();
    CreateRankingList();
    tournamentRewardPopup->SetRankReward();
    tournamentRewardPopup->SetTierReward();
}

// Runs on each opening, so the texts, the free entry and the button follow the current time and
// player. The list returns to its top last, after the ranking call.
void TournamentUI::UIOn() {
    MakeParts();
    LobbyPanel::UIOn();
    CreateRankingList();
    SetInfo();
    SetScore();
    CheckReward();
    SetPlayButton();
    if (rankingReuseGrid != nullptr) rankingReuseGrid->ResetPosition();
}

void TournamentUI::UIOff() {
    // The panel stays open until the loading flag is cleared; Init clears it too.
    if (loading) return;
    LobbyPanel::UIOff();
}

void TournamentUI::SetTimer() {
    if (NowSeason() < 1) return;
    const auto& row = LoginManager::nowTournament;
    const engine::DateTime now = Now();
    // The season number and the season row are separate data, so a season can be known while its
    // row is absent. Week 1 and stopped countdowns are shown then.
    const bool current = row != nullptr && row->season >= 1;
    const int week = current ? row->WeekByDate(now) : 1;
    const std::string weekText = MultiString::Format(Text("word_tournament_week"), {std::to_string(week)});
    // The comparison is strict: at the exact moment of the end the countdown is already off and
    // shows the dash. The same holds for the season countdown below.
    CountDown(resetTimer, current && now < row->WeekEnd(week), current ? row->WeekEnd(week) : now);
    engine::SetText(resetLabel, weekText);
    CountDown(seasonEndTimer, current && now < row->SeasonEnd(), current ? row->SeasonEnd() : now);
    engine::SetText(seasonEndLabel, weekText);
}

void TournamentUI::SetInfo() {
    const int season = NowSeason();
    Player* player = LoginManager::player.get();
    if (season < 1 || player == nullptr) return;
    // A player whose stored season is an older one counts as not joined and is shown as tier 1
    // with the preview boss.
    const bool joined = player->tournamentSeason == season;
    engine::Show(beforeJoinObj, !joined);
    const int tier = joined ? player->tournamentTier : 1;
    engine::SetText(seasonLabel, MultiString::Format(Text("word_season"), {std::to_string(joined ? player->tournamentSeason : season)}));
    engine::SetText(tierLabel, Text(TierText(tier)));
    if (tierIconSprite != nullptr) tierIconSprite->SetSpriteName(TournamentRewardPopup::TierSprite(tier));
    if (!joined) {
        // A player who hasn't joined has no entry to be found in the ranking, so their own row is
        // made here from the login data, with default icon and frame keys as fallback. For a
        // joined player myData is left alone.
        myData = TournamentRankData{LoginManager::GetPlayerId(), 0,
                                    PlayerInfoIconData::IconNameOf(LoginManager::playerIcon, PlayerInfoIconData::kDefaultIcon),
                                    PlayerInfoIconData::IconNameOf(LoginManager::playerIconFrame, PlayerInfoIconData::kDefaultFrame),
                                    LoginManager::displayName, player->tournamentLastSaveScore};
        SetMyData();
    }
    engine::SetText(scoreLabel, std::to_string(player->tournamentLastSaveScore));
    const auto& row = LoginManager::nowTournament;
    ShowBoss(joined && row != nullptr ? row->boss : kPreviewBoss);
    const bool open = FreeEntryOpen();
    engine::SetText(freeCountLabel, MultiString::Format(Text("word_remainFreeCount"), {open ? "1" : "0"}));
    engine::Show(freeCostObj, open);
    engine::Show(costObj, !open);
    // PlayButtonClick reads this count to choose between a free and a paid entry. It is derived
    // anew from the last use date each time, giving 1 or 0.
    player->tournamentFreeCount = open ? 1 : 0;
}

void TournamentUI::ShowBoss(const std::string& uid) {
    // The first season's boss rows stand in the enemy table under their short uids.
    const std::string shown = uid == "20300" ? "300" : uid == "20301" ? "301" : uid == "20302" ? "302" : uid;
    const DBManager* store = DBManager::instance;
    const SpriteManager* sprites = SpriteManager::instance;
    const auto enemy = store != nullptr ? store->GetEnemyData(shown) : nullptr;
    // An unknown boss or missing sprite data leaves both pictures as they were.
    if (enemy == nullptr || sprites == nullptr || bossSprite == nullptr) return;
    const int index = enemy->index;
    if (const auto picture = sprites->GetBossSprites(index)) {
        ShowPicture(bossSprite, *picture, sprites->GetBossWidth(index));
        const engine::Vector3 at = sprites->GetBossPosition(index);
        // Only the main picture is lifted: a table position of y 40 ends at 168, while the sub
        // picture below uses its table position directly.
        bossSprite->transform().SetLocalPosition({at.x, at.y + kBossLift, at.z});
    }
    const auto sub = sprites->GetBossSubSprites(index);
    // Set both ways, so the sub picture of a boss shown earlier disappears when the next one has
    // none.
    engine::Show(bossSubSprite, sub.has_value());
    if (sub) {
        ShowPicture(bossSubSprite, *sub, sprites->GetBossSubWidth(index));
        bossSubSprite->transform().SetLocalPosition(sprites->GetBossSubPosition(index));
    }
}

bool TournamentUI::FreeEntryOpen() const {
    const Player* player = LoginManager::player.get();
    // Without a player or a server clock the free entry counts as used, so it's never offered on
    // an unknown date. Otherwise it is open unless the last use falls on the server's today.
    if (player == nullptr || TimeServer::instance == nullptr) return false;
    return !TimeServer::instance->CheckToday(player->tournamentFreeUseDate);
}

void TournamentUI::SetScore() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || player->tournamentScoreList.empty()) return;
    // Bounded by both sides: three scores fill the first three labels, and of seven scores only
    // the first five are shown.
    for (std::size_t i = 0; i < scoreLabels.size() && i < player->tournamentScoreList.size(); ++i) {
        engine::SetText(scoreLabels[i], std::to_string(player->tournamentScoreList[i]));
    }
}

void TournamentUI::SetPlayButton() {
    // Changes the look only; the button still takes taps, and PlayButtonClick decides on its own.
    const bool open = TournamentData::SeasonRunning() && !TournamentData::InCalculationWindow(Now());
    if (playButton != nullptr) playButton->SetSpriteName(open ? "common_box_102" : "common_box_103");
    if (playButtonCostBG != nullptr) playButtonCostBG->SetSpriteName(open ? "common_box_211" : "common_box_203");
}

void TournamentUI::PlayButtonClick() {
    if (lobbyUI == nullptr) return;
    if (TournamentData::SeasonRunning()) {
        const auto& row = LoginManager::nowTournament;
        if (row == nullptr || row->season < 1) return;
        // The time is checked again at the tap, since the calculation window may have begun while
        // the panel stood open. No season and a running calculation both fall through to the popup
        // below, whereas a season without its row returns silently.
        if (!TournamentData::InCalculationWindow(Now())) {
            const Player* player = LoginManager::player.get();
            lobbyUI->StartTournament(player != nullptr && player->tournamentFreeCount > 0, row->stage);
            return;
        }
    }
    // Keeps the text code, while the popup gets the translated text.
    LobbyUI::lastRefusal = "messate_tournament_caculateTime";
    lobbyUI->ShowTextPopup(Text("messate_tournament_caculateTime"), {0, 0, 0}, {0, 100, 0});
}

bool TournamentUI::CheckRedDot() {
    // The lobby may ask for the dot before the panel was ever activated, and the popup used next
    // exists only after this.
    MakeParts();
    const bool reward = tournamentRewardPopup->CheckRedDot();
    engine::Show(rewardRedDot, reward);
    const bool play = FreeEntryOpen() && !TournamentData::InCalculationWindow(Now()) && TournamentData::SeasonRunning();
    engine::Show(playButtonRedDot, play);
    // Both conditions are worked out before they are joined, so each button's own dot is updated
    // even when the other is already on.
    return reward || play;
}

void TournamentUI::RewardButtonClick() { tournamentRewardPopup->UIOn(); }

void TournamentUI::ScoreButtonClick() {
    engine::Show(scorePopupObj, true);
    // Puts the closing method on the lobby's Esc list. ScoreUIOff takes it off again by building
    // an action from the same object and method, so the two must name the same pair. The help
    // window works alike.
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &TournamentUI::ScoreUIOff));
}

void TournamentUI::ScoreUIOff() {
    engine::Show(scorePopupObj, false);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &TournamentUI::ScoreUIOff));
}

void TournamentUI::HelpUIOn() {
    engine::Show(helpUI, true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &TournamentUI::HelpUIOff));
}

void TournamentUI::HelpUIOff() {
    engine::Show(helpUI, false);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &TournamentUI::HelpUIOff));
}

TournamentUI* TournamentUI::LobbyTournament() {
    return LobbyUI::instance != nullptr ? LobbyUI::instance->tournamentUI : nullptr;
}
