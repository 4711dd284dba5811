/*
 * Deals stage buff offers by weighted draw, gives the picked ones to the run's loadout and opens,
 * rerolls and closes the shop. SetBuff or SetMultiBuff makes a deal, and UIOn shows it. A single
 * pick runs from GetBuff through the button's tween to SelectEnd, which deals again or closes; a
 * multi pick gathers marks until the popup confirms them. The pool shopBuffDic feeds the weighted
 * list, and RefreshBuffList changes both after a single pick. getBuff locks a deal once it is
 * picked from, until the next deal.
 */
#include "buffs/BuffShopUI.h"

#include "buffs/BuffCombination.h"
#include "buffs/BuffRecipes.h"
#include "buffs/BuffShopButton.h"
#include "buffs/BuffSelectPopupObj.h"
#include "buffs/BuffShopMultiButton.h"
#include "buffs/ResetShopBuffObj.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/TutorialObj.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "profile/Player.h"
#include "run/BackgroungLoop.h"
#include "run/BuffInfoUI.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/PauseUI.h"
#include "run/RunLoadout.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <string>

using Effect = BuffData::EFFECT;

namespace {

constexpr int kOfferY = 80;
constexpr int kSoundPick = 82;
// A stop shop of infinite mode past its pick limit offers only these two, side by side.
constexpr int kInfiniteFirstOffer = 55;
constexpr int kInfiniteSecondOffer = 54;

GameManager* Run() { return GameManager::instance; }

// Read anew at each use and null without a game manager, so callers test it each time.
RunLoadout* Loadout() { return Run() != nullptr ? Run()->runLoadout : nullptr; }

CharacterObject* Character() { return Run() != nullptr ? Run()->playerObj : nullptr; }

// Past the first cleared level of infinite mode every shop opens a new level.
bool NewInfiniteLevel() {
    return LoginManager::stageMode == StageMode::INFINITE && Run() != nullptr && Run()->clearChapter >= 1;
}

// A daily dungeon effect can hold the run to deals of two offers.
bool TwoOfferRun() {
    const RunLoadout* loadout = Loadout();
    return loadout != nullptr && loadout->showTwoBuff;
}

void PauseSounds(bool pause) {
    if (SoundManager::instance != nullptr) SoundManager::instance->PauseAllSound(pause);
}

void PlaySound(int number) {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, number);
}

// Relies on the order of the enum: every effect from FIREMASTER to MAGICSWORDMASTER counts as a
// master, so a value put between them would too. GROUNDCRUSH is tested by itself.
bool IsMaster(Effect effect) {
    const int e = static_cast<int>(effect);
    return (e >= static_cast<int>(Effect::FIREMASTER) && e <= static_cast<int>(Effect::MAGICSWORDMASTER)) ||
           effect == Effect::GROUNDCRUSH;
}

// The option's object is looked up by effect number; null when there is no character, the option
// is not held or its object is gone, which callers treat as no rerolls from it.
ResetShopBuffObj* ResetShopOption() {
    const CharacterObject* character = Character();
    if (character == nullptr) return nullptr;
    const auto held = character->buffObjDic.find(static_cast<int>(Effect::RESETSHOP));
    return held != character->buffObjDic.end() && held->second != nullptr ? held->second->GetComponent<ResetShopBuffObj>() : nullptr;
}

// Without a player the stage is 0, so rows with a higher unlock stay out of the pool.
int CurrentStage() { return LoginManager::player != nullptr ? LoginManager::player->GetNowStage() : 0; }

std::shared_ptr<StageBuffData> StageRow(int uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetStageBuffData(uid) : nullptr;
}

engine::TweenAlpha* Cover(const char* name, engine::GameObject* parent, int depth, float from, float to,
                          engine::GameObject*& object) {
    // The object comes back through the reference and the tween as the result, since callers have
    // to switch both: showing the object alone does not start the fade. Both begin switched off.
    object = StartScreenParts::Panel(name, parent, depth);
    auto* cover = object->AddComponent<engine::UISprite>();
    cover->SetDimensions(1920, 1080);
    cover->SetAlpha(from);
    auto* tween = object->AddComponent<engine::TweenAlpha>();
    tween->SetTarget(cover);
    tween->from = from;
    tween->to = to;
    tween->duration = BuffShopUI::kFadeSeconds;
    // Runs on real time, so the fade moves on even when game time is slowed or stopped.
    tween->ignoreTimeScale = true;
    tween->SetEnabled(false);
    object->SetActive(false);
    return tween;
}

}  // namespace

void BuffShopUI::Awake() {
    abilityResetCount = getBuffCount = freeCount = buyCount = 0;
    shopOn = false;
    // Panel, buttons and popup are built together only when no ui was given. Each offer button
    // gets its shop and index here, as its tap and tween callbacks need them.
    if (ui == nullptr) {
        ui = StartScreenParts::Panel("UI", gameObject(), kPanelDepth);
        selectUI = engine::GameObject::Create("SelectUI", ui);
        for (std::size_t i = 0; i < rewardBuffButtons.size(); ++i) {
            engine::UIButton* button = StartScreenParts::Button("BuffButton" + std::to_string(i), selectUI,
                                                                {kThreeOfferX[i], kOfferY, 0}, "", 420, 560);
            rewardBuffButtons[i] = button->gameObject();
            auto* offer = rewardBuffButtons[i]->AddComponent<BuffShopButton>();
            offer->rewardBuffUI = this;
            offer->index = static_cast<int>(i);
            offerButtons[i] = offer;
        }
        multiSelectUI = engine::GameObject::Create("MultiSelectUI", ui);
        multiSelectUI->SetActive(false);
        pauseButtonObj = StartScreenParts::Button("PauseButton", ui, {-860, 440, 0}, "", 120, 120)->gameObject();
        pauseButtonObj->GetComponent<engine::UIButton>()->onClick.Add(engine::Action::Of(this, &BuffShopUI::PauseButtonClick));
        resetButton = StartScreenParts::Button("ResetButton", ui, {-500, -400, 0}, "", 300, 110);
        resetButton->onClick.Add(engine::Action::Of(this, &BuffShopUI::ResetButtonClick));
        engine::GameObject* count = engine::GameObject::Create("CountLabel", resetButton->gameObject());
        resetLabel1 = count->AddComponent<engine::UILabel>();
        closeButton = StartScreenParts::Button("CloseButton", ui, {0, -400, 0}, "word_confirm");
        closeButton->onClick.Add(engine::Action::Of(this, &BuffShopUI::CloseButtonClick));
        engine::GameObject* popup = engine::GameObject::Create("BuffSelectPopup", ui);
        buffSelectPopup = popup->AddComponent<BuffSelectPopupObj>();
        buffSelectPopup->buffShopUI = this;
        ui->SetActive(false);
    }
    // Below the shop's panel: the shop shows over it while the background changes out of sight.
    if (fadeOutTween == nullptr) {
        fadeOutTween = Cover("FadeOut", gameObject(), kPanelDepth - 1, 0, 1, fadeOutObj);
        fadeOutTween->AddOnFinished(engine::Action::Of(this, &BuffShopUI::FinishFadeOut));
    }
    if (fadeInTween == nullptr) {
        fadeInTween = Cover("FadeIn", gameObject(), kPanelDepth - 1, 1, 0, fadeInObj);
        fadeInTween->AddOnFinished(engine::Action::Of(this, &BuffShopUI::FinishFadeIn));
    }
    // If the tables are not there yet, poolBuilt stays false and the next deal tries again.
    SetStageBuffDic();
}

// ---------------------------------------------------------------------------------------------
// The pool and its draws

void BuffShopUI::SetStageBuffDic() {
    // Rebuilding starts from the tables, so masters that joined and buffs that were taken out by
    // RefreshBuffList are forgotten.
    shopBuffDic.Clear();
    const DBManager* db = DBManager::instance;
    poolBuilt = db != nullptr && db->stageBuffDic != nullptr;
    if (poolBuilt) {
        const int stage = CurrentStage();
        for (const auto& [uid, row] : *db->stageBuffDic) {
            // Left out are rows with a negative price, rows whose unlock lies beyond the current
            // stage, and the masters, which come in later through RefreshBuffList once their
            // ingredients are owned.
            if (row == nullptr || row->price < 0 || IsMaster(row->effect) || row->unlock > stage) continue;
            shopBuffDic.TryAdd(uid, std::make_shared<StageBuffData>(StageBuffData::CopyOf(*row)));
        }
    }
    SetStageBuffProbabilityDic(0, 0);
}

void BuffShopUI::SetStageBuffProbabilityDic(int normal, int rare) {
    // The bonuses are kept so that a later change of the pool can rebuild the list with the same
    // ones.
    normalUp = normal;
    rareUp = rare;
    shopBuffProbabilityList.clear();
    int next = 1;
    for (const auto& [uid, row] : shopBuffDic) {
        // The bonus goes on a fresh copy while the pool keeps the base weight. Without the copy
        // each rebuild would add the bonus again.
        auto copy = std::make_shared<StageBuffData>(StageBuffData::CopyOf(*row));
        // Every rarity other than NORMAL takes the rare bonus, masters that joined the pool
        // included.
        copy->probability += copy->buffRarity == BuffData::BuffRarity::NORMAL ? normalUp : rareUp;
        copy->SetProbabilityRange(next);
        // The ranges follow one another without gaps: a row whose pMax is 12 makes the next one
        // start at 13. The draw depends on this, as it picks one number between the first pMin and
        // the last pMax.
        next = copy->pMax + 1;
        shopBuffProbabilityList.push_back(std::move(copy));
    }
}

std::shared_ptr<StageBuffData> BuffShopUI::GetRandomShopBuffData_Probability() {
    if (shopBuffProbabilityList.empty()) return nullptr;
    const int first = shopBuffProbabilityList.front()->pMin;
    const int last = shopBuffProbabilityList.back()->pMax;
    // Every weight 0: an empty range, nothing to draw.
    if (last < first) return nullptr;
    // The upper bound is one past the last pMax so that the last number of the last row can come
    // up too.
    const int select = engine::Random::Global().Range(first, last + 1);
    for (const auto& row : shopBuffProbabilityList) {
        if (row->CheckRandomSelect(select)) return row;
    }
    return nullptr;
}

bool BuffShopUI::Owns(int uid) const {
    const RunLoadout* loadout = Loadout();
    return loadout != nullptr && loadout->stageBuffDic.count(uid) != 0;
}

// The cap comes from the run's own row through GetMaxOverlapFinal, not from the table's
// maxOverlap. A buff that is not owned, or a missing loadout, is not at the cap.
bool BuffShopUI::OwnedAtCap(int uid) const {
    const RunLoadout* loadout = Loadout();
    if (loadout == nullptr) return false;
    const auto owned = loadout->stageBuffDic.find(uid);
    return owned != loadout->stageBuffDic.end() && owned->second->overlap >= owned->second->GetMaxOverlapFinal();
}

// Keeps a uid from being drawn twice in one deal. Only places before index are compared, so a deal
// has to be filled from left to right. Rows at their cap or priced -1 are refused.
bool BuffShopUI::Acceptable(const StageBuffData& row, int index) const {
    for (int i = 0; i < index && i < static_cast<int>(stageBuffs.size()); ++i) {
        if (stageBuffs[static_cast<std::size_t>(i)] != nullptr && stageBuffs[static_cast<std::size_t>(i)]->uid == row.uid)
            return false;
    }
    return !OwnedAtCap(row.uid) && row.price != -1;
}

std::shared_ptr<StageBuffData> BuffShopUI::GetRandomBuff(int index) {
    // Redrawing without end when nothing acceptable can come: check first that something can.
    const bool any = std::any_of(shopBuffProbabilityList.begin(), shopBuffProbabilityList.end(),
                                 [&](const auto& row) { return row->probability > 0 && Acceptable(*row, index); });
    // Null leaves the place empty, and the callers hide its button.
    if (!any) return nullptr;
    // Refused draws are simply repeated, which keeps the weights of the remaining rows in
    // proportion. With weights 3, 1 and 1 and the first row already dealt, the other two each come
    // up half the time. The check above makes sure that the loop can end.
    while (true) {
        std::shared_ptr<StageBuffData> drawn = GetRandomShopBuffData_Probability();
        if (drawn != nullptr && Acceptable(*drawn, index)) return drawn;
    }
}

// ---------------------------------------------------------------------------------------------
// Deals

void BuffShopUI::SetBuff(bool isFree) {
    if (!poolBuilt) SetStageBuffDic();
    // Tested before the count goes up, so the pause button is hidden on the first deal after Awake
    // and shown on later ones.
    if (pauseButtonObj != nullptr) pauseButtonObj->SetActive(getBuffCount > 0);
    // Opens the new deal for picking; GetBuff and CloseButtonClick set this flag to shut it.
    getBuff = false;
    free = isFree;
    ++getBuffCount;
    // Emptied before any draw, or Acceptable would compare against leftovers of the last deal.
    stageBuffs.assign(kOffers, nullptr);
    if (selectUI != nullptr) selectUI->SetActive(true);
    if (multiSelectUI != nullptr) multiSelectUI->SetActive(false);

    const GameManager* run = Run();
    const int limit = run != nullptr ? run->infiniteSkillMax : 0;
    // With a limit of 5 the two fixed offers come once buyCount reaches 5, as 5 - 5 is below 1.
    // buyCount grows only for picks made while shopOn is set. Without a game manager the limit is
    // 0.
    if (LoginManager::stageMode == StageMode::INFINITE && shopOn && limit - buyCount < 1) {
        stageBuffs[0] = StageRow(kInfiniteFirstOffer);
        stageBuffs[1] = StageRow(kInfiniteSecondOffer);
        SetBuffNum(2);
        ShowOffers(2);
        ReportDeal(false);
        CloseIfNothingOnOffer();
        return;
    }
    const std::vector<int>* fixed = gameUI != nullptr ? &gameUI->fixedBuffUid : nullptr;
    // Every place is filled, even when only two will be shown. A fixed uid of 0, or a list that is
    // too short, leaves the place to the random draw.
    for (int i = 0; i < kOffers; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const int fixedUid = fixed != nullptr && at < fixed->size() ? (*fixed)[at] : 0;
        if (fixedUid != 0) {
            stageBuffs[at] = StageRow(fixedUid);
            if (stageBuffs[at] == nullptr) engine::Log::Error("A fixed shop offer names stage buff {}, which the tables do not hold", fixedUid);
        }
        // Also catches a fixed uid without a row: the error is logged and a random offer takes its
        // place.
        if (stageBuffs[at] == nullptr) stageBuffs[at] = GetRandomBuff(i);
    }
    const int places = TwoOfferRun() ? 2 : 3;
    // SetBuffNum has to come before ShowOffers: it switches on the buttons of all places, and
    // ShowOffers then hides those without an offer. The other way round, empty buttons would show
    // again.
    SetBuffNum(places);
    ShowOffers(places);
    ReportDeal(false);
    CloseIfNothingOnOffer();
}

bool BuffShopUI::ShowOffers(int places) {
    // NothingOnOffer and ReportDeal read this count, so it has to be set before either is called.
    dealPlaces = places;
    bool any = false;
    for (int i = 0; i < kOffers; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // Places past the shown count are treated as empty, even if stageBuffs holds a drawn row
        // there.
        const std::shared_ptr<StageBuffData>& offer = i < places ? stageBuffs[at] : nullptr;
        if (offer == nullptr) {
            if (rewardBuffButtons[at] != nullptr) rewardBuffButtons[at]->SetActive(false);
            continue;
        }
        any = true;
        if (offerButtons[at] != nullptr) offerButtons[at]->SetBuff(i, *offer, free);
    }
    return any;
}

void BuffShopUI::SetBuffNum(int num) {
    // Any number other than 2 gives the three-button layout.
    const bool two = num == 2;
    for (std::size_t i = 0; i < rewardBuffButtons.size(); ++i) {
        engine::GameObject* button = rewardBuffButtons[i];
        if (button == nullptr) continue;
        const bool shown = !two || i < kTwoOfferX.size();
        button->SetActive(shown);
        if (!shown) continue;
        engine::Transform& t = button->transform();
        // Only x changes; the buttons keep their own height and depth.
        t.SetLocalPosition({two ? kTwoOfferX[i] : kThreeOfferX[i], t.localPosition().y, t.localPosition().z});
    }
}

void BuffShopUI::SetMultiBuff() {
    if (!poolBuilt) SetStageBuffDic();
    getBuff = false;
    if (multiSelectUI != nullptr) multiSelectUI->SetActive(true);
    if (selectUI != nullptr) selectUI->SetActive(false);
    stageBuffs.assign(kMultiOffers, nullptr);
    multiSelectIndexList.clear();
    // ResetButtonClick reads this flag to know that a reroll in the scroll dungeon is for the
    // multi pick.
    free = true;
    // The buttons are made on the first multi deal and reused afterwards with new data.
    if (buffShopMultiButtonList.empty() && multiSelectUI != nullptr) {
        for (int i = 0; i < kMultiOffers; ++i) {
            // Rows of five, columns 250 apart and rows 300 apart. Offer 7 is in column 2 of row 1,
            // which gives x 2 * 250 - 500 = 0 and y 150 - 300 = -150.
            const engine::Vector3 at{static_cast<float>((i % 5) * 250 - 500), static_cast<float>(150 - (i / 5) * 300), 0};
            engine::UIButton* button =
                StartScreenParts::Button("MultiButton" + std::to_string(i), multiSelectUI, at, "", 220, 280);
            buffShopMultiButtonList.push_back(button->gameObject()->AddComponent<BuffShopMultiButton>());
        }
    }
    for (int i = 0; i < static_cast<int>(buffShopMultiButtonList.size()); ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        stageBuffs[at] = GetRandomBuff(i);
        BuffShopMultiButton* button = buffShopMultiButtonList[at];
        button->SetData(this, i, stageBuffs[at]);
        button->gameObject()->SetActive(stageBuffs[at] != nullptr);
        // Clears the marks of an earlier deal from the reused buttons, to match the emptied index
        // list.
        if (button->selectObj != nullptr) button->selectObj->SetActive(false);
    }
    // Counts all places, so NothingOnOffer looks at the whole deal instead of the two or three
    // places of an earlier single one.
    dealPlaces = static_cast<int>(stageBuffs.size());
    ReportDeal(true);
    CloseIfNothingOnOffer();
}

bool BuffShopUI::NothingOnOffer() const {
    // The shown count is capped at the size of the list, so the end stays within it. An empty
    // list, as before the first deal, counts as nothing on offer.
    const auto places = stageBuffs.begin() + std::min(static_cast<std::ptrdiff_t>(stageBuffs.size()), static_cast<std::ptrdiff_t>(dealPlaces));
    return std::none_of(stageBuffs.begin(), places, [](const auto& row) { return row != nullptr; });
}

void BuffShopUI::CloseIfNothingOnOffer() {
    // A deal may be made before the shop is opened. It is then left alone here, and UIOn makes
    // this check again at its end.
    if (IsOpen() && NothingOnOffer()) CloseButtonClick();
}

std::vector<int> BuffShopUI::DealUids() const {
    std::vector<int> uids;
    // An empty place is reported as 0, so the position in the list still matches the button.
    for (const auto& offer : stageBuffs) uids.push_back(offer != nullptr ? offer->uid : 0);
    return uids;
}

void BuffShopUI::ReportDeal(bool multi) const {
    const GameManager* run = Run();
    if (run == nullptr || !run->onBuffDeal) return;
    std::vector<int> uids = DealUids();
    // A single deal is cut to the shown places, so a third offer that was drawn but hidden is not
    // reported.
    if (!multi && dealPlaces < static_cast<int>(uids.size())) uids.resize(static_cast<std::size_t>(dealPlaces));
    run->onBuffDeal(uids, multi);
}

// ---------------------------------------------------------------------------------------------
// Picks

void BuffShopUI::GiveToRun(const StageBuffData& row) const {
    if (RunLoadout* loadout = Loadout()) loadout->AddStageBuff(row, false);
}

void BuffShopUI::ShowBuffInfo(const std::shared_ptr<StageBuffData>& row) const {
    if (row == nullptr || gameUI == nullptr || gameUI->buffInfoUI == nullptr) return;
    gameUI->buffInfoUI->Init(*row);
    gameUI->buffInfoUI->TweenStart();
}

void BuffShopUI::GetBuff(int index, bool) {
    // getBuff turns away further taps while the pick animation plays, so one deal gives one pick.
    if (getBuff || index < 0 || index >= static_cast<int>(stageBuffs.size())) return;
    const std::shared_ptr<StageBuffData> offer = stageBuffs[static_cast<std::size_t>(index)];
    if (offer == nullptr) return;
    PlaySound(kSoundPick);
    getBuff = true;
    const RunLoadout* loadout = Loadout();
    // With dailySkillMaster set every offer in the deal goes to the run, not just the tapped one.
    if (loadout != nullptr && loadout->dailySkillMaster) {
        for (const auto& each : stageBuffs) {
            if (each != nullptr) GiveToRun(*each);
        }
    } else {
        GiveToRun(*offer);
    }
    if (Run() != nullptr && Run()->tutorialObj != nullptr) Run()->tutorialObj->CheckTutorial(TutorialObj::TutoCheck::BUFFSHOPOFF);
    CharacterObject* character = Character();
    if (character != nullptr) character->ActiveEquipmentBuff(static_cast<int>(Effect::GETBUFFRECOVERHP));
    // Has to follow the giving, since it reads from the loadout what is owned and at which
    // overlap.
    RefreshBuffList(offer->uid);
    for (BuffShopButton* button : offerButtons) {
        if (button != nullptr && button->buffCombination != nullptr) button->buffCombination->StopBuffCombiTween();
    }
    if (character != nullptr && (offer->effect == Effect::MULTI2 || offer->effect == Effect::MULTI3)) character->CheckMeleeSensor();
    // The index is capped because stageBuffs can be longer than the row of three offer buttons.
    BuffShopButton* picked = offerButtons[static_cast<std::size_t>(std::min(index, kOffers - 1))];
    // The tween's end calls SelectEnd through the button. With no button or tween to play nothing
    // would call it, so the other branch does so at once.
    if (picked != nullptr && picked->tweenScale != nullptr) {
        picked->tweenScale->SetEnabled(true);
        picked->tweenScale->ResetToBeginning();
        picked->tweenScale->PlayForward();
    } else {
        SelectEnd(index);
    }
}

void BuffShopUI::SelectEnd(int index) {
    if (freeCount > 0) --freeCount;
    if (shopOn) ++buyCount;
    GameManager* run = Run();
    // With freeCount at 2 the first pick lowers it to 1 and deals again; the second lowers it to
    // 0. Only then is UseExp asked, as the || stops at a true left side. The panel stays open
    // between these deals.
    if (freeCount > 0 || (run != nullptr && run->UseExp())) {
        SetBuff(false);
        return;
    }
    // Held by value: UIOff runs the close action, which may open the shop with a new deal and
    // replace stageBuffs before the info is shown.
    const std::shared_ptr<StageBuffData> picked =
        index >= 0 && index < static_cast<int>(stageBuffs.size()) ? stageBuffs[static_cast<std::size_t>(index)] : nullptr;
    if (!NewInfiniteLevel()) {
        UIOff();
        ShowBuffInfo(picked);
        return;
    }
    // A new infinite level: the run goes on behind a lifting cover; the kept action waits. The
    // opening cover goes with the panel, or the shop would still count as open.
    if (ui != nullptr) ui->SetActive(false);
    if (fadeOutTween != nullptr) fadeOutTween->SetEnabled(false);
    if (fadeOutObj != nullptr) fadeOutObj->SetActive(false);
    PauseSounds(false);
    if (run != nullptr) run->rewardOn = false;
    // This path does not go through UIOff, so it takes the back key entry out itself.
    if (gameUI != nullptr) gameUI->DelEscActionList(engine::Action::Of(this, &BuffShopUI::UIOff));
    // The tween's callback carries no index, so FinishFadeIn reads the pick from here.
    selectIndex = index;
    // A free pick, or a missing cover, skips the fade and finishes at once.
    if (free || fadeInObj == nullptr || fadeInTween == nullptr) {
        FinishFadeIn();
        return;
    }
    fadeInObj->SetActive(true);
    fadeInTween->SetEnabled(true);
    fadeInTween->ResetToBeginning();
    fadeInTween->PlayForward();
}

void BuffShopUI::FinishFadeIn() {
    if (fadeInObj != nullptr) fadeInObj->SetActive(false);
    // On this path the reward ends only now, after the cover has lifted, and the picked buff's
    // info follows it.
    if (gameUI != nullptr) gameUI->RewardFinish();
    if (selectIndex >= 0 && selectIndex < static_cast<int>(stageBuffs.size()))
        ShowBuffInfo(stageBuffs[static_cast<std::size_t>(selectIndex)]);
}

void BuffShopUI::SelectMultiBuff(int index) {
    if (index < 0 || index >= static_cast<int>(buffShopMultiButtonList.size())) return;
    BuffShopMultiButton* button = buffShopMultiButtonList[static_cast<std::size_t>(index)];
    // A tap on a marked offer takes its mark away. The list keeps the order of the taps, which is
    // also the order in which the popup shows the buffs and the run receives them.
    const auto chosen = std::find(multiSelectIndexList.begin(), multiSelectIndexList.end(), index);
    const bool mark = chosen == multiSelectIndexList.end();
    if (mark) multiSelectIndexList.push_back(index);
    else multiSelectIndexList.erase(chosen);
    if (button->selectObj != nullptr) button->selectObj->SetActive(mark);
    // Fewer offers than the pick asks for: it asks for as many as there are.
    const int shown = static_cast<int>(std::count_if(stageBuffs.begin(), stageBuffs.end(), [](const auto& row) { return row != nullptr; }));
    // When only 2 offers are left and the pick asks for more, the second mark already opens the
    // popup. Without the smaller number the player could never reach the count.
    const int wanted = std::min(kMultiPicks, shown);
    if (static_cast<int>(multiSelectIndexList.size()) < wanted || getBuff || buffSelectPopup == nullptr) return;
    buffList.clear();
    for (int chosenIndex : multiSelectIndexList) buffList.push_back(stageBuffs[static_cast<std::size_t>(chosenIndex)]);
    buffSelectPopup->SetBuffList(buffList);
    buffSelectPopup->UIOn();
}

void BuffShopUI::ConfirmMultiBuff() {
    if (getBuff) return;
    PlaySound(kSoundPick);
    getBuff = true;
    // Keeps the last given row alive past UIOff, whose close action may replace stageBuffs; its
    // info is the one shown.
    std::shared_ptr<StageBuffData> last;
    for (int chosenIndex : multiSelectIndexList) {
        const auto& row = stageBuffs[static_cast<std::size_t>(chosenIndex)];
        if (row == nullptr) continue;
        GiveToRun(*row);
        last = row;
    }
    // Fired once for the whole confirmed pick, not once per buff.
    if (CharacterObject* character = Character()) character->ActiveEquipmentBuff(static_cast<int>(Effect::GETBUFFRECOVERHP));
    UIOff();
    ShowBuffInfo(last);
}

// Neither the deal nor getBuff is touched, so the offers stay open and the marking starts over.
void BuffShopUI::CancelMultiBuff() {
    for (int chosenIndex : multiSelectIndexList) {
        BuffShopMultiButton* button = buffShopMultiButtonList[static_cast<std::size_t>(chosenIndex)];
        if (button->selectObj != nullptr) button->selectObj->SetActive(false);
    }
    multiSelectIndexList.clear();
}

bool BuffShopUI::MasterCanJoin(int master) const {
    // Refuses a master that is owned or already in the pool, so a join that goes through is a real
    // change.
    if (Owns(master) || shopBuffDic.ContainsKey(master)) return false;
    const std::vector<int>& parts = BuffRecipes::Ingredients(master);
    const auto owned = static_cast<int>(std::count_if(parts.begin(), parts.end(), [this](int uid) { return Owns(uid); }));
    switch (master) {
        case BuffRecipes::kFireMaster:
        case BuffRecipes::kIceMaster:
        // Three of the four ingredients are enough: owning 1, 20 and 38 lets the fire master in
        // without 23.
        case BuffRecipes::kLightningMaster: return owned >= 3;
        // Counts stacks instead of kinds: one of the two ingredients at overlap 3 or more is
        // enough, and the other need not be owned.
        case BuffRecipes::kKunaiMaster: {
            const RunLoadout* loadout = Loadout();
            if (loadout == nullptr) return false;
            return std::any_of(parts.begin(), parts.end(), [loadout](int uid) {
                const auto held = loadout->stageBuffDic.find(uid);
                return held != loadout->stageBuffDic.end() && held->second->overlap > 2;
            });
        }
        case BuffRecipes::kGroundCrush: {
            const auto row = StageRow(master);
            // Needs every ingredient and also the unlock stage of its own row; without that row it
            // cannot join.
            return owned == static_cast<int>(parts.size()) && row != nullptr && CurrentStage() >= row->unlock;
        }
        default: return owned == static_cast<int>(parts.size());
    }
}

// Called after a pick has reached the loadout. It takes out what can no longer be offered, lets in
// masters whose conditions are now met and rebuilds the weights if the pool changed.
void BuffShopUI::RefreshBuffList(int getBuffUid) {
    bool changed = false;
    const auto join = [this, &changed](int master) {
        if (!MasterCanJoin(master)) return;
        const auto row = StageRow(master);
        if (row == nullptr) return;
        shopBuffDic.TryAdd(master, std::make_shared<StageBuffData>(StageBuffData::CopyOf(*row)));
        changed = true;
    };
    const RunLoadout* loadout = Loadout();
    const auto table = StageRow(getBuffUid);
    if (loadout != nullptr && table != nullptr) {
        const auto owned = loadout->stageBuffDic.find(getBuffUid);
        // Compared with the maxOverlap of the table's row. Remove stands to the left of || so that
        // it runs even when changed is already true.
        if (owned != loadout->stageBuffDic.end() && owned->second->overlap >= table->maxOverlap)
            changed = shopBuffDic.Remove(getBuffUid) || changed;
    }
    // Picking an element master takes all three out of the pool, itself included. After any other
    // pick they are tried again, but only while none of them is owned.
    if (BuffRecipes::IsElementMaster(getBuffUid)) {
        // One element master a run.
        for (int master : {BuffRecipes::kFireMaster, BuffRecipes::kIceMaster, BuffRecipes::kLightningMaster})
            changed = shopBuffDic.Remove(master) || changed;
    } else {
        const bool elementMasterOwned = Owns(BuffRecipes::kFireMaster) || Owns(BuffRecipes::kIceMaster) ||
                                        Owns(BuffRecipes::kLightningMaster);
        if (!elementMasterOwned) {
            for (int master : {BuffRecipes::kFireMaster, BuffRecipes::kIceMaster, BuffRecipes::kLightningMaster}) join(master);
        }
        // These uids repeat the ingredient sets in BuffRecipes, so a change there has to be made
        // here too. A master is tried only when the pick is one of its parts: uid 20 tries the
        // meteor master but not the magic ball one.
        if (getBuffUid == 15 || getBuffUid == 16) join(BuffRecipes::kKunaiMaster);
        if (getBuffUid >= 23 && getBuffUid <= 25) join(BuffRecipes::kMagicBallMaster);
        if (getBuffUid >= 20 && getBuffUid <= 22) join(BuffRecipes::kMeteorMaster);
        if (getBuffUid >= 38 && getBuffUid <= 40) join(BuffRecipes::kMagicSwordMaster);
    }
    if (getBuffUid == 4 || getBuffUid == 26 || getBuffUid == 41) join(BuffRecipes::kGroundCrush);
    // The rebuild passes the stored bonuses on, so a change of the pool does not reset them.
    if (changed) SetStageBuffProbabilityDic(normalUp, rareUp);
}

// ---------------------------------------------------------------------------------------------
// Rerolls

void BuffShopUI::SetResetButton() {
    if (resetButton == nullptr) return;
    const ResetShopBuffObj* option = ResetShopOption();
    // Both sources are added up: 1 of 2 from the option and 1 of 3 from the ability show as 2 / 5.
    // At 0 the button is hidden and the text is left as it was.
    const int remaining = (option != nullptr ? option->GetRemainCount() : 0) + abilityResetCount;
    const int maximum = (option != nullptr ? option->GetResetMaxCount() : 0) + abilityResetMaxCount;
    resetButton->gameObject()->SetActive(remaining >= 1);
    if (remaining < 1) return;
    resetButton->SetInteractable(true);
    if (resetLabel1 != nullptr) resetLabel1->SetText(std::to_string(remaining) + " / " + std::to_string(maximum));
}

void BuffShopUI::ResetButtonClick() {
    // The option's free rerolls go first, then the ability's.
    if (ResetShopBuffObj* option = ResetShopOption(); option != nullptr && option->GetRemainCount() > 0) {
        option->BuffEffect();
    } else if (abilityResetCount > 0) {
        --abilityResetCount;
    } else {
        // Nothing left to spend, so the deal stays as it is.
        return;
    }
    // Only a free deal in the scroll dungeon is rerolled as a multi pick. The other branch keeps
    // the current free flag, since in the scroll dungeon it is reached only when that flag is
    // already false.
    const bool scrollDungeon = LoginManager::stageMode == StageMode::SCROLLDUNGEON;
    if (scrollDungeon && free) SetMultiBuff();
    else SetBuff(scrollDungeon ? false : free);
    // Updates the count after the spending, and hides the button when that was the last reroll.
    SetResetButton();
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void BuffShopUI::UIOn(const engine::Action& action) {
    PauseSounds(true);
    SetResetButton();
    // Kept until UIOff runs it. It has to be stored before the check at the end, which may close
    // the shop within this same call.
    closeAction = action;
    // Lets the back key close the shop; each way of closing has to take this entry out again.
    if (gameUI != nullptr) gameUI->AddEscActionList(engine::Action::Of(this, &BuffShopUI::UIOff));
    // The fade is for paid shops at a new infinite level. In all other cases, or without a cover,
    // the panel is shown at once.
    if (!NewInfiniteLevel() || free || fadeOutObj == nullptr || fadeOutTween == nullptr) {
        FinishFadeOut();
    } else {
        fadeOutObj->SetActive(true);
        fadeOutTween->SetEnabled(true);
        fadeOutTween->ResetToBeginning();
        fadeOutTween->PlayForward();
    }
    // Expects a deal to have been made before. With no offers the shop closes again right away,
    // and the close action still runs.
    CloseIfNothingOnOffer();
}

void BuffShopUI::FinishFadeOut() {
    if (ui != nullptr) ui->SetActive(true);
    // Reached from the tween's end or straight from UIOn, so the level test is made again before
    // the background is swapped.
    if (!NewInfiniteLevel() || free) return;
    GameManager* run = Run();
    // run needs no null test here, because NewInfiniteLevel is true only with a game manager.
    if (StageRoot* root = run->TheStageRoot()) {
        for (BackgroungLoop* layer : root->backgroungLoops) {
            if (layer != nullptr) layer->ChangeAllBg(run->infiniteBGIndex);
        }
    }
    run->ChangeMapBlock();
}

bool BuffShopUI::IsOpen() const {
    // Coming up behind its cover it already holds the run: the screen's pause must not resume it.
    return (ui != nullptr && ui->activeSelf()) || (fadeOutObj != nullptr && fadeOutObj->activeSelf());
}

void BuffShopUI::UIOff() {
    // A second close (the button and the back key in one frame) must not resume the run twice.
    if (!IsOpen()) return;
    if (ui != nullptr) ui->SetActive(false);
    if (buffSelectPopup != nullptr) buffSelectPopup->UIOff();
    if (fadeOutTween != nullptr) fadeOutTween->SetEnabled(false);
    if (fadeOutObj != nullptr) fadeOutObj->SetActive(false);
    // The purchase state ends with the shop, so the next deal counts towards buyCount only if
    // shopOn is set again.
    shopOn = false;
    PauseSounds(false);
    if (GameManager* run = Run()) run->rewardOn = false;
    if (gameUI != nullptr) {
        gameUI->DelEscActionList(engine::Action::Of(this, &BuffShopUI::UIOff));
        gameUI->RewardFinish();
    }
    // Taken out first: the action may open the shop again with an action of its own.
    const engine::Action action = std::move(closeAction);
    // A move need not leave the member empty, so it is cleared by hand before the action runs and
    // perhaps stores a new one.
    closeAction = {};
    action();
}

void BuffShopUI::CloseButtonClick() {
    // Shuts the deal before closing, so a late tap cannot take an offer; the next deal opens it
    // again.
    getBuff = true;
    UIOff();
}

void BuffShopUI::PauseButtonClick() {
    if (gameUI != nullptr && gameUI->pauseUI != nullptr) gameUI->pauseUI->BuffPauseUIOn();
}
