/*
 * Builds the confirm popup in code, fills its three slots from the chosen rows and passes the
 * answer back to the shop. The shop calls SetBuffList and then UIOn; a tap on either button hides
 * the popup before the shop's confirm or cancel handler runs. The popup changes nothing in the run
 * itself.
 */
#include "buffs/BuffSelectPopupObj.h"

#include "buffs/BuffSelectObj.h"
#include "buffs/BuffShopButton.h"
#include "buffs/BuffShopParts.h"
#include "buffs/BuffShopUI.h"
#include "buffs/StageBuffData.h"
#include "client/MultiStringLabel.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "online/StartScreenParts.h"

#include <string>

void BuffSelectPopupObj::Awake() {
    // A ui already set means the parts exist, so a second call neither builds them twice nor adds
    // the click listeners again.
    if (ui != nullptr) return;
    // Two above the shop's own panel depth, so the popup shows over the offers.
    ui = StartScreenParts::Panel("UI", gameObject(), BuffShopUI::kPanelDepth + 2);
    BuffShopParts::Sprite("BG", ui, {}, 1100, 700, "common_box_101");
    engine::GameObject* title = engine::GameObject::Create("TitleLabel", ui);
    title->transform().SetLocalPosition({0, 250, 0});
    titleLabel = title->AddComponent<engine::UILabel>();
    titleLabel->SetText("message_buffSelect");
    buffListGrid = engine::GameObject::Create("BuffListGrid", ui);
    for (std::size_t i = 0; i < buffSelectObjs.size(); ++i) {
        // The three slots sit 300 apart around the centre: x is -300, 0 and 300.
        engine::UISprite* bg = BuffShopParts::Sprite("BuffSelect" + std::to_string(i), buffListGrid,
                                      {static_cast<float>(i) * 300 - 300, 30, 0}, 240, 240, "common_box_150");
        auto* shown = bg->gameObject()->AddComponent<BuffSelectObj>();
        shown->bgSprite = bg;
        shown->iconSprite = BuffShopParts::Sprite("Icon", bg->gameObject(), {0, 20, 0}, 120, 120);
        shown->nameLabel = BuffShopParts::Label("NameLabel", bg->gameObject(), {0, -90, 0});
        buffSelectObjs[i] = shown;
    }
    confirmButton = StartScreenParts::Button("ConfirmButton", ui, {220, -250, 0}, "word_confirm", 360, 110);
    confirmButton->onClick.Add(engine::Action::Of(this, &BuffSelectPopupObj::ConfirmClick));
    cancelButton = StartScreenParts::Button("CancelButton", ui, {-220, -250, 0}, "word_cancel", 360, 110);
    cancelButton->onClick.Add(engine::Action::Of(this, &BuffSelectPopupObj::CancelClick));
    // Built hidden; the shop shows it through UIOn once enough offers are marked.
    ui->SetActive(false);
}

// The popup's own texts are codes, shown in the player's language.
void BuffSelectPopupObj::Start() { MultiStringLabel::AddToAllLabels(gameObject()); }

// Rows beyond the third are ignored, and a slot with no row or a null one is hidden. Fewer rows
// than slots is a normal case, as the shop may have few offers left.
void BuffSelectPopupObj::SetBuffList(const std::vector<std::shared_ptr<StageBuffData>>& rows) {
    for (std::size_t i = 0; i < buffSelectObjs.size(); ++i) {
        BuffSelectObj* shown = buffSelectObjs[i];
        if (shown == nullptr) continue;
        const bool has = i < rows.size() && rows[i] != nullptr;
        shown->gameObject()->SetActive(has);
        if (!has) continue;
        const StageBuffData& row = *rows[i];
        if (shown->iconSprite != nullptr) shown->iconSprite->SetSpriteName(row.iconName);
        if (shown->nameLabel != nullptr) shown->nameLabel->SetText(MultiString::Text(row.name));
        const std::string frame = BuffShopButton::RarityFrame(static_cast<int>(row.buffRarity));
        // An empty frame name means the rarity has no frame of its own, so the slot keeps the
        // sprite it has.
        if (shown->bgSprite != nullptr && !frame.empty()) shown->bgSprite->SetSpriteName(frame);
    }
}

void BuffSelectPopupObj::UIOn() {
    if (ui != nullptr) ui->SetActive(true);
}

void BuffSelectPopupObj::UIOff() {
    if (ui != nullptr) ui->SetActive(false);
}

// Hiding comes first because ConfirmMultiBuff closes the whole shop and runs its close action,
// which may open the shop again.
void BuffSelectPopupObj::ConfirmClick() {
    UIOff();
    if (buffShopUI != nullptr) buffShopUI->ConfirmMultiBuff();
}

// The shop drops the marks but keeps the deal, so the player can choose again from the same
// offers.
void BuffSelectPopupObj::CancelClick() {
    UIOff();
    if (buffShopUI != nullptr) buffShopUI->CancelMultiBuff();
}
