/*
 * Builds the grid of owned books, moves books in and out of the slots and sends picked books to
 * the server in exchange for souls. UIOn fixes the order: SetRarityDic groups the owned books,
 * Init makes cells from that table, and SortItem rearranges them. A click arrives at
 * SkillObjClick, where disassembleOn decides between opening the popup and toggling a pick.
 * Disassemble copies the picks to sentBooks and blocks the screen until DisassembleSuccess or
 * DisassembleFail handles the answer.
 */
#include "equipment/SkillItemUI.h"

#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "equipment/DisassemblePopup.h"
#include "equipment/SkillEquipObj.h"
#include "equipment/SkillEquipPopup.h"
#include "equipment/SkillItemData.h"
#include "equipment/SkillItemObj.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

using engine::FindChild;
using engine::FindChildComponent;

// Reuses the component when the object already has one, so calling it again does not stack a
// second copy. A missing object gives null, which callers have to check.
template <typename T>
T* Ensure(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    T* found = object->GetComponent<T>();
    return found != nullptr ? found : object->AddComponent<T>();
}

// Bundles of one rarity, main skills before sub skills, each type in map order.
std::vector<std::shared_ptr<ItemBundle>> ByType(const ItemBundle::BundleDic& dic) {
    std::vector<std::shared_ptr<ItemBundle>> ordered;
    for (const auto& [uid, bundle] : dic) ordered.push_back(bundle);
    // The sort has to be stable: bundles of equal skill type keep their map order, so cells do not
    // trade places between two sorts.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a->skillType < b->skillType; });
    return ordered;
}

}  // namespace

void SkillItemUI::Bind() {
    // Awake, UIOn and Init all come through here. Without the flag each pass would add the click
    // handlers again and one press would run them several times.
    if (bound) return;
    bound = true;
    engine::GameObject* root = ui = gameObject();
    blockObj = FindChild(root, "Block");
    itemListScrollView = FindChildComponent<engine::UIScrollView>(root, "List");
    itemListGrid = FindChild(root, "List/Grid");
    itemListGridBG = FindChildComponent<engine::UISprite>(root, "List/GridBG");
    skillSoulLabel = FindChildComponent<engine::UILabel>(root, "Soul");
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* slot = FindChild(root, "Slots/Slot" + std::to_string(k + 1));
        SkillEquipObj* view = Ensure<SkillEquipObj>(slot);
        // A slot missing from the layout leaves its entry null, which is why Init and
        // EquipSkillBook test the entry before using it.
        if (view == nullptr) continue;
        view->skillItemUI = this;
        view->iconSprite = FindChildComponent<engine::UISprite>(slot, "Icon");
        view->bgSprite = FindChildComponent<engine::UISprite>(slot, "BG");
        view->rarityLabel = FindChildComponent<engine::UILabel>(slot, "Rarity");
        if (auto* button = slot->GetComponent<engine::UIButton>()) button->onClick.Add(engine::Action::Of(view, &SkillEquipObj::EquipClick));
        // Index k stands for skill type k + 1: "Slots/Slot1" is index 0 and holds the MAINSKILL
        // book.
        skillEquipObjs[static_cast<std::size_t>(k)] = view;
    }
    if ((skillEquipPopup = Ensure<SkillEquipPopup>(FindChild(root, "SkillEquipPopup"))) != nullptr) skillEquipPopup->skillItemUI = this;
    if ((disassemblePopup = Ensure<DisassemblePopup>(FindChild(root, "DisassemblePopup"))) != nullptr) disassemblePopup->skillItemUI = this;
    if (auto* button = FindChildComponent<engine::UIButton>(root, "DisassembleButton")) {
        button->onClick.Add(engine::Action::Of(this, &SkillItemUI::DisassembleButtonClick));
    }
    if (auto* button = FindChildComponent<engine::UIButton>(root, "CloseButton")) {
        button->onClick.Add(engine::Action::Of(this, &SkillItemUI::CloseButtonClick));
    }
}

// Five columns 160 apart, centred on x = 0, with rows growing downwards. Cell 0 sits at (-320, 0);
// cell 7 is column 2 of row 1 and sits at (0, -160).
engine::Vector3 SkillItemUI::CellPosition(int n) {
    return {static_cast<float>((n % 5) * 160 - 320), static_cast<float>(-(n / 5) * 160), 0};
}

void SkillItemUI::UIOn() {
    Bind();
    gameObject()->SetActive(true);
    SetRarityDic();
    Init();
    SortItem();
}

void SkillItemUI::UIOff() { gameObject()->SetActive(false); }

void SkillItemUI::SetRarityDic() {
    // Starts from an empty table, so books that have left the profile since the last opening do
    // not linger in it.
    raritySkillBookDic = {};
    for (const auto& [id, book] : LoginManager::skillItemDic) ItemBundle::AddToTable(raritySkillBookDic, book);
}

// A linear search by instance id. Null is a normal answer, since Init makes no cells when the grid
// or the template is missing.
SkillItemObj* SkillItemUI::CellOf(const std::string& instanceId) const {
    for (const auto& [id, cell] : skillItemList) {
        if (id == instanceId) return cell;
    }
    return nullptr;
}

// Rebuilds the cells from raritySkillBookDic, so SetRarityDic has to run first when the owned
// books have changed. It also refills the slots and drops disassemble mode with its picks.
void SkillItemUI::Init() {
    Bind();
    for (auto& [id, cell] : skillItemList) {
        if (cell != nullptr) engine::GameObject::Destroy(cell->gameObject());
    }
    skillItemList.clear();
    const Player* player = LoginManager::player.get();
    engine::Application* app = engine::Application::Current();
    int shown = 0;
    if (!LoginManager::skillItemDic.Empty() && itemListGrid != nullptr && app != nullptr && app->templates().Contains(cellPrefab)) {
        // Rarity r is stored at index r - 1; counting down puts the best books at the top.
        for (int rarity = static_cast<int>(raritySkillBookDic.size()); rarity >= 1; --rarity) {
            for (const auto& [uid, bundle] : raritySkillBookDic[static_cast<std::size_t>(rarity - 1)]) {
                for (const auto& [id, book] : bundle->GetSkillItemDic()) {
                    SkillItemObj* cell = nullptr;
                    // The callback runs on the new object and hands its SkillItemObj back through
                    // the captured reference, which is then checked for null below.
                    engine::GameObject* made = app->templates().InstantiateData(cellPrefab, itemListGrid, [&cell](engine::GameObject* root) {
                        cell = root->AddComponent<SkillItemObj>();
                    });
                    if (made == nullptr || cell == nullptr) continue;
                    cell->Init(book);
                    cell->skillItemUI = this;
                    made->transform().SetLocalScale(engine::Vector3::One());
                    skillItemList.emplace_back(id, cell);
                    const auto slotted = player != nullptr ? player->GetSkillItem(static_cast<int>(book->skillType)) : nullptr;
                    // A slotted book gets a cell too, only hidden, so that taking it out later
                    // needs no new object. The comparison is by instance id, because two owned
                    // books can share a uid.
                    cell->equiped = slotted != nullptr && slotted->instanceId == id;
                    made->SetActive(!cell->equiped);
                    // Only visible cells advance the counter, so a hidden one leaves no gap in the
                    // grid.
                    if (!cell->equiped) made->transform().SetLocalPosition(CellPosition(shown++));
                }
            }
        }
    }
    if (itemListGridBG != nullptr) {
        // At least 700 high, then 160 per row: 12 visible books compute 480 and get 700, while 23
        // give 4 * 160 + 160 = 800.
        const int h = std::max(700, (shown / 5) * 160 + 160);
        itemListGridBG->SetHeight(h);
        if (auto* box = itemListGridBG->GetComponent<engine::UIBoxCollider>()) {
            box->size = {800, static_cast<float>(h), 1};
            // The centre lies half the height below the origin, so a box 800 high spans y from 0
            // to -800, the way the rows grow.
            box->center = {0, static_cast<float>(-(h / 2)), 1};
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (skillEquipObjs[static_cast<std::size_t>(k)] != nullptr) {
            skillEquipObjs[static_cast<std::size_t>(k)]->SetEquipment(player != nullptr ? player->GetSkillItem(k + 1) : nullptr);
        }
    }
    disassembleOn = false;
    disassembleList.clear();
    SetSoulLabel();
}

void SkillItemUI::SetSoulLabel() {
    const Player* player = LoginManager::player.get();
    if (skillSoulLabel != nullptr) skillSoulLabel->SetText(std::to_string(player != nullptr ? player->skillSoul : 0));
}

// Places existing cells again without making any, by rarity and then by skill type. It does
// nothing unless soltSkillInventory is set, which leaves the cells where Init put them.
void SkillItemUI::SortItem() {
    if (!LoginManager::soltSkillInventory) return;
    int n = 0;
    for (int rarity = static_cast<int>(raritySkillBookDic.size()); rarity >= 1; --rarity) {
        for (const auto& bundle : ByType(raritySkillBookDic[static_cast<std::size_t>(rarity - 1)])) {
            for (const auto& [id, book] : bundle->GetSkillItemDic()) {
                SkillItemObj* cell = CellOf(id);
                if (cell == nullptr) continue;
                // Visibility is set here from the equiped flag, so callers change that flag first
                // and then sort.
                cell->gameObject()->SetActive(!cell->equiped);
                if (cell->equiped) continue;
                cell->transform().SetLocalPosition(CellPosition(n++));
                cell->Refresh();
            }
        }
    }
}

void SkillItemUI::RefreshItemObj(const std::string& instanceId) {
    if (SkillItemObj* cell = CellOf(instanceId)) cell->Refresh();
}

void SkillItemUI::SkillObjClick(const std::shared_ptr<SkillItemData>& data, bool equip) {
    if (data == nullptr) return;
    if (!disassembleOn) {
        EquipmentPopupOn(data, equip);
        return;
    }
    // Picks are matched by the shared pointer itself, so a second click on the same book finds its
    // entry and takes it out again.
    const auto picked = std::find(disassembleList.begin(), disassembleList.end(), data);
    SkillItemObj* cell = CellOf(data->instanceId);
    if (picked != disassembleList.end()) {
        disassembleList.erase(picked);
        if (cell != nullptr) cell->SetSelected(false);
    } else {
        disassembleList.push_back(data);
        if (cell != nullptr) cell->SetSelected(true);
    }
}

void SkillItemUI::EquipmentPopupOn(const std::shared_ptr<SkillItemData>& data, bool equip) {
    if (data == nullptr || skillEquipPopup == nullptr) return;
    engine::Log::Info("{}", data->name);
    skillEquipPopup->SetInfo(data, equip);
    skillEquipPopup->UIOn();
}

void SkillItemUI::EquipSkillBook(const std::shared_ptr<SkillItemData>& data) {
    Player* player = LoginManager::player.get();
    if (player == nullptr || data == nullptr) return;
    const int type = static_cast<int>(data->skillType);
    // Read before ChangeSkill, which may replace the book in this slot; afterwards the old one
    // could no longer be found to release its cell.
    const auto before = player->GetSkillItem(type);
    const bool putIn = player->ChangeSkill(type, data);
    SkillEquipObj* slot = type >= 1 && type <= 3 ? skillEquipObjs[static_cast<std::size_t>(type - 1)] : nullptr;
    // When ChangeSkill answers false the slot is drawn empty and the book's cell counts as free
    // again.
    if (slot != nullptr) slot->SetEquipment(putIn ? data : nullptr);
    if (SkillItemObj* cell = CellOf(data->instanceId)) cell->equiped = putIn;
    // The id check keeps a book that was already in this slot from losing the flag just set for
    // it.
    if (putIn && before != nullptr && before->instanceId != data->instanceId) {
        if (SkillItemObj* cell = CellOf(before->instanceId)) cell->equiped = false;
    }
    LoginManager::soltInventory = true;
    SortItem();
    if (LoginManager::instance != nullptr) LoginManager::instance->DelayedSavePlayerDataCheck();
}

void SkillItemUI::DisassembleButtonClick() {
    // The first press only starts picking. The second opens the popup for the picks and ends the
    // mode, so later clicks open books again. The pick list is kept, because Disassemble still
    // reads it.
    if (!disassembleOn) {
        disassembleOn = true;
        return;
    }
    DisassemblePopupOn();
    disassembleOn = false;
}

int SkillItemUI::SoulsOf(const SkillItemData& book) {
    switch (book.rarity) {
        case ItemData::Rarity::RARE: return Player::SettingInt("skill_disassemble_rare");
        case ItemData::Rarity::HERO: return Player::SettingInt("skill_disassemble_hero");
        case ItemData::Rarity::LEGEND: return Player::SettingInt("skill_disassemble_legend");
        case ItemData::Rarity::MYTH: return Player::SettingInt("skill_disassemble_myth");
        // Books below RARE can be picked but add no souls.
        default: return 0;
    }
}

void SkillItemUI::DisassemblePopupOn() {
    if (disassembleList.empty() || disassemblePopup == nullptr) return;
    // The total is recomputed from zero on each opening: two RARE books and one HERO give twice
    // the rare setting plus the hero setting.
    getSoulNum = 0;
    for (const auto& book : disassembleList) getSoulNum += SoulsOf(*book);
    disassemblePopup->SetInfo(getSoulNum);
    disassemblePopup->UIOn();
}

void SkillItemUI::Disassemble(int soulNum) {
    if (ServerScriptManager::instance == nullptr || disassembleList.empty()) return;
    // The server removes what was sent; the screen stays still until it answers.
    sentBooks = disassembleList;
    if (blockObj != nullptr) blockObj->SetActive(true);
    std::vector<const ItemData*> books;
    for (const auto& book : sentBooks) books.push_back(book.get());
    // The answer may arrive after the screen is destroyed. The handle then gives null, while the
    // captured copy of the list keeps the books alive for the callback.
    const engine::Handle<SkillItemUI> self(this);
    ServerScriptManager::instance->RemoveItems(books,
                                               engine::Action([self, sent = sentBooks, souls = soulNum] {
                                                   // The books are gone on the server whether or not
                                                   // the screen is still there.
                                                   for (const auto& book : sent) LoginManager::skillItemDic.Remove(book->instanceId);
                                                   // Souls are added before DisassembleSuccess, because
                                                   // its SetSoulLabel reads the balance from the
                                                   // player. Saving comes last, so it covers both the
                                                   // removed books and the new souls.
                                                   if (Player* player = LoginManager::player.get()) player->AddSkillSoul(souls);
                                                   if (SkillItemUI* screen = self.Get()) screen->DisassembleSuccess();
                                                   if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
                                               }),
                                               engine::Action([self] {
                                                   if (SkillItemUI* screen = self.Get()) screen->DisassembleFail();
                                               }));
}

// Removes the sent books from both the rarity table and the cell list, since SortItem walks the
// first and looks up cells in the second. The remaining cells then close the gaps.
void SkillItemUI::DisassembleSuccess() {
    for (const auto& book : sentBooks) {
        if (ItemBundle::BundleDic* dic = ItemBundle::RarityDic(raritySkillBookDic, book->rarity)) {
            if (auto* bundle = dic->Find(book->uid)) (*bundle)->RemoveSkillItem(*book);
        }
        const auto at = std::find_if(skillItemList.begin(), skillItemList.end(), [&book](const auto& entry) {
            return entry.first == book->instanceId;
        });
        if (at != skillItemList.end()) {
            if (at->second != nullptr) engine::GameObject::Destroy(at->second->gameObject());
            skillItemList.erase(at);
        }
    }
    disassembleList.clear();
    // Cleared only after the loop above, which takes its books from this list.
    sentBooks.clear();
    SetSoulLabel();
    SortItem();
    if (blockObj != nullptr) blockObj->SetActive(false);
}

// Nothing was taken off the screen while waiting, so dropping the sent copy and lifting the block
// is enough.
void SkillItemUI::DisassembleFail() {
    sentBooks.clear();
    if (blockObj != nullptr) blockObj->SetActive(false);
}
