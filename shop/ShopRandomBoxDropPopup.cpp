/*
 * Shows the drop chances of a random box. SetData picks the box's base catalog and an optional
 * pick-up catalog, lets Count sum their weights and names by group, and turns the sums into three
 * text blocks: rules, chances and item lists. The blocks are stacked downwards, each placed by the
 * measured height of the one above, so their texts must be set in that order. UIOn and UIOff only
 * show and hide the result, so SetData has to run whenever the box changes.
 */
#include "shop/ShopRandomBoxDropPopup.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "shop/RandomBoxData.h"
#include "shop/SBoxScheduleData.h"
#include "shop/ShopData.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// An item without an equipment row, or a missing database, shows its uid in place of a name.
std::string NameOf(const std::string& uid) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(uid) : nullptr;
    return row != nullptr ? MultiString::Text(row->name) : uid;
}

bool IsRelic(const std::string& uid) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(uid) : nullptr;
    return row != nullptr && row->relic;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

}  // namespace

// The zero test avoids a division by zero for an empty catalog, which then shows 0 percent. A
// weight of 5 in a total of 200 gives 2.5.
double ShopRandomBoxDropPopup::Chances::PickUpPercent() const {
    return Total() > 0 ? static_cast<double>(pickUp) * 100 / static_cast<double>(Total()) : 0;
}

double ShopRandomBoxDropPopup::Chances::RelicPercent() const {
    return Total() > 0 ? static_cast<double>(relic) * 100 / static_cast<double>(Total()) : 0;
}

// Two steps: the share of normal items in the whole, then the share of this rarity among the
// rarity weights. With normal 900 of 1000 and a weight of 50 out of 100, the result is 0.9 * 50 =
// 45 percent.
double ShopRandomBoxDropPopup::Chances::RarityPercent(long long weight) const {
    if (Total() <= 0 || RarityTotal() <= 0) return 0;
    return static_cast<double>(normal) / static_cast<double>(Total()) * static_cast<double>(weight) * 100 /
           static_cast<double>(RarityTotal());
}

// Sums weights, not percentages; the Chances methods convert them later. A null pickUp means the
// box has no pick-up, and then every relic counts as an ordinary relic.
ShopRandomBoxDropPopup::Chances ShopRandomBoxDropPopup::Count(const Rows& base, const Rows* pickUp) {
    Chances c;
    if (pickUp != nullptr) {
        for (const auto& row : *pickUp) {
            c.pickUpNames.push_back(NameOf(row->itemUid));
            const auto same = std::find_if(base.begin(), base.end(), [&](const auto& b) { return b->itemUid == row->itemUid; });
            // The pick-up catalog only names the items; their weight comes from the matching base
            // row. An item the base lacks is still listed but adds no weight.
            if (same != base.end()) c.pickUp += (*same)->probability;
        }
    }
    for (const auto& row : base) {
        const std::string name = NameOf(row->itemUid);
        if (IsRelic(row->itemUid)) {
            // A relic already named as a pick-up is skipped here, or its weight would count in
            // both groups. The match is by displayed name, so relics with the same name are
            // treated as one.
            if (pickUp != nullptr && std::find(c.pickUpNames.begin(), c.pickUpNames.end(), name) != c.pickUpNames.end()) continue;
            c.relic += row->probability;
            c.relicNames.push_back(name);
            continue;
        }
        c.normal += row->probability;
        // One item can belong to several rarity groups: with a hero and a rare weight above zero,
        // its name appears in both lists.
        if (row->heroProbability > 0) {
            c.hero += row->heroProbability;
            c.heroNames.push_back(name);
        }
        if (row->rareProbability > 0) {
            c.rare += row->rareProbability;
            c.rareNames.push_back(name);
        }
        if (row->uncommonProbability > 0) {
            c.uncommon += row->uncommonProbability;
            c.uncommonNames.push_back(name);
        }
        if (row->commonProbability >= 1) {
            c.common += row->commonProbability;
            c.commonNames.push_back(name);
        }
    }
    return c;
}

std::string ShopRandomBoxDropPopup::PercentText(double percent) {
    std::string text = fmt::format("{:.1f}", percent);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

ShopRandomBoxDropPopup* ShopRandomBoxDropPopup::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("ShopRandomBoxDropPopup", parent);
    // Over the shop's lists, as the result popup.
    engine::TakeOrAdd<engine::UIPanel>(root)->SetDepth(30);
    auto* popup = root->AddComponent<ShopRandomBoxDropPopup>();
    popup->ui = lobbyparts::Child(root, "UI");
    popup->scrollPanel = lobbyparts::Child(popup->ui, "Scroll");
    // Each tuple holds the addresses of three member pointers, so one loop body builds all three
    // blocks and fills the popup's fields. SetData uses these labels without null checks and
    // relies on this loop.
    for (auto [obj, label, bg, name] : {std::tuple{&popup->explainObj, &popup->explainLabel, &popup->explainBGSprite, "Explain"},
                                        std::tuple{&popup->chanceObj, &popup->chanceLabel, &popup->chanceBGSprite, "Chance"},
                                        std::tuple{&popup->listObj, &popup->listLabel, &popup->listBGSprite, "List"}}) {
        *obj = lobbyparts::Child(popup->scrollPanel, name);
        *bg = lobbyparts::Widget<engine::UISprite>(*obj, "BG");
        *label = lobbyparts::Widget<engine::UILabel>(*obj, "Label");
    }
    lobbyparts::Button(popup->ui, "CloseButton", popup, &ShopRandomBoxDropPopup::UIOff, {700, 400, 0});
    // Only the inner UI object is hidden; the root with the popup component stays active.
    popup->ui->SetActive(false);
    return popup;
}

// Measures the text already in the label, so SetText has to come first. Five lines at a printed
// size of 30 give 5 * 30 + 44 = 194. The background is moved down by half of that, 97, so that it
// extends downwards from the block's origin.
float ShopRandomBoxDropPopup::Fit(engine::UILabel* label, engine::UISprite* bg) const {
    const float height = static_cast<float>(label->lineCount()) * label->printedFontSize() + 44;
    if (bg != nullptr) {
        bg->SetDimensions(1200, static_cast<int>(height));
        bg->transform().SetLocalPosition({0, -height / 2, 0});
    }
    return height;
}

void ShopRandomBoxDropPopup::SetData(const ShopData& data, const std::string& pickupCatalog) {
    const DBManager* store = DBManager::instance;
    if (store == nullptr) return;
    const auto box = store->GetRandomBoxData(data.itemId);
    std::string baseCatalog = box != nullptr && !box->randomCatalog.empty() ? box->randomCatalog[0] : "";
    const auto& schedule = LoginManager::sBoxScheduleData;
    // For a pick-up box, the first catalog of the loaded schedule replaces the box's own as the
    // base. Without a schedule, the box's catalog stays.
    if (!pickupCatalog.empty() && schedule != nullptr && !schedule->catalogArray.empty()) baseCatalog = schedule->catalogArray[0];
    const auto base = store->GetRandomBoxCatalogListData(baseCatalog);
    const auto pickUp = pickupCatalog.empty() ? nullptr : store->GetRandomBoxCatalogListData(pickupCatalog);
    // A base catalog that is not found counts as an empty one: the sums are 0 and the percentages
    // 0, so the popup still opens with the fixed texts.
    const Chances c = Count(base != nullptr ? *base : Rows{}, pickUp.get());

    float y = 284;
    // The rules appear only if the box has some pick-up, relic or hero weight. Otherwise the block
    // is hidden, y stays at 284 and the chances move up into its place.
    const bool rules = c.pickUp + c.relic + c.hero >= 1;
    engine::Show(explainObj, rules);
    if (rules) {
        std::string text = MultiString::Text("word_randomBox_rule");
        for (const char* code : {"message_randomBox_rule_1", "message_randomBox_rule_2", "message_randomBox_rule_3",
                                 "message_randomBox_rule_4", "message_randomBox_rule_5"}) {
            if (std::string_view(code) == "message_randomBox_rule_3" && c.pickUp <= 0) continue;
            text += '\n';
            text += MultiString::Text(code);
        }
        explainLabel->SetText(text);
        explainObj->transform().SetLocalPosition({0, y, 0});
        // The next block starts below this one with a gap of 15: a height of 194 moves y from 284
        // to 75.
        y -= Fit(explainLabel, explainBGSprite) + 15;
    }
    std::string chances = MultiString::Text("word_randomBox_chance");
    auto line = [&chances](const char* code, long long sum, double percent) {
        // A group without weight gets no line, so the text holds only what the box can give.
        if (sum <= 0) return;
        chances += '\n';
        chances += MultiString::Format(MultiString::Text(code), {PercentText(percent)});
    };
    line("message_randomBox_chance_1", c.pickUp, c.PickUpPercent());
    line("message_randomBox_chance_2", c.relic, c.RelicPercent());
    line("message_randomBox_chance_3", c.hero, c.RarityPercent(c.hero));
    line("message_randomBox_chance_4", c.rare, c.RarityPercent(c.rare));
    line("message_randomBox_chance_5", c.uncommon, c.RarityPercent(c.uncommon));
    line("message_randomBox_chance_6", c.common, c.RarityPercent(c.common));
    chances += '\n';
    chances += MultiString::Text("message_randomBox_chance_7");
    chanceLabel->SetText(chances);
    chanceObj->transform().SetLocalPosition({0, y, 0});
    y -= Fit(chanceLabel, chanceBGSprite) + 15;

    std::string list;
    auto group = [&list](const char* title, const std::vector<std::string>& names, double percent) {
        // Tests the names and not the weight, unlike the chance lines: a pick-up item missing from
        // the base catalog is still listed. The line break goes before each group but the first.
        if (names.empty()) return;
        if (!list.empty()) list += '\n';
        list += fmt::format("{}   [{}%]\n{}", MultiString::Text(title), PercentText(percent), Joined(names));
    };
    group("word_pickup", c.pickUpNames, c.PickUpPercent());
    group("word_s_hero", c.relicNames, c.RelicPercent());
    group("word_rarity_hero", c.heroNames, c.RarityPercent(c.hero));
    group("word_rarity_rare", c.rareNames, c.RarityPercent(c.rare));
    group("word_rarity_uncommon", c.uncommonNames, c.RarityPercent(c.uncommon));
    group("word_rarity_common", c.commonNames, c.RarityPercent(c.common));
    listLabel->SetText(list);
    listObj->transform().SetLocalPosition({0, y, 0});
    Fit(listLabel, listBGSprite);
}

// Puts the scroll panel back at its start, so a box opened later does not begin where the last one
// was scrolled to. Registering UIOff lets the back key close the popup.
void ShopRandomBoxDropPopup::UIOn() {
    if (scrollPanel != nullptr) scrollPanel->transform().SetLocalPosition({-110, 22, 0});
    engine::Show(ui, true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &ShopRandomBoxDropPopup::UIOff));
}

// Removes the action built from the same object and method as in UIOn, so the back key does not
// act on a closed popup.
void ShopRandomBoxDropPopup::UIOff() {
    engine::Show(ui, false);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &ShopRandomBoxDropPopup::UIOff));
}
