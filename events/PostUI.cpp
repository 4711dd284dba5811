// The mail box's list, detail pane, reward strip, link taps and expiry warning.
#include "events/PostUI.h"

#include "client/PopupManager.h"
#include "client/PopupObj.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "engine/devices/Devices.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "equipment/InvenItemInfoObj.h"
#include "events/InvenPostData.h"
#include "events/PostData.h"
#include "events/PostObj.h"
#include "events/PostRewardObj.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

constexpr float kEntrySpacing = 130;
constexpr float kCellSpacing = 200;
constexpr float kFirstCellX = -350;
constexpr int kTitleNewsStripWidth = 901;
constexpr int kStripMinWidth = 900;
constexpr int kStripHeight = 226;
constexpr float kBodyCentreX = 406;
constexpr int kBodyWidth = 812;

const DBManager* Store() { return DBManager::s_instance(); }

// Null sends the callers on to try the same uid as an item.
std::shared_ptr<EquipmentData> EquipmentRow(const std::string& uid) {
    return Store() != nullptr ? Store()->GetEquipmentData(uid) : nullptr;
}

std::shared_ptr<InvenItemData> ItemRow(const std::string& uid) {
    return Store() != nullptr ? Store()->GetInvenItemData(uid) : nullptr;
}

// A record to show, made from the row as the mail describes it.
std::shared_ptr<EquipmentData> ShownEquipment(const EquipmentData& row, int rarity, int subStep, int level) {
    // The mail's rarity, upgrade and level go onto a new record, so the row itself keeps its own
    // values.
    auto record = std::make_shared<EquipmentData>();
    record->SetData(row);
    record->rarity = static_cast<ItemData::Rarity>(rarity);
    record->upgrade = subStep;
    record->SetLevel(level);
    record->SetUpgradeRarityByRarity();
    record->SetStat();
    return record;
}

engine::UILabel* Label(engine::GameObject* root, std::string_view name, engine::Vector3 at) {
    return lobbyparts::Widget<engine::UILabel>(root, name, at);
}

engine::UISprite* Sprite(engine::GameObject* root, std::string_view name, engine::Vector3 at, int w, int h) {
    // Asked before Widget runs, because afterwards the child exists either way. A sprite already
    // in the layout keeps its own atlas and size.
    const bool made = engine::FindChild(root, name) == nullptr;
    auto* sprite = lobbyparts::Widget<engine::UISprite>(root, name, at);
    if (made) {
        sprite->SetAtlas("UI");
        sprite->SetDimensions(w, h);
    }
    return sprite;
}

}  // namespace

// Answers -1 when there is no player or no record. The box uses 0 for opened and 1 for finished,
// and RefreshList leaves out mails at 2 or above.
int PostUI::PostState(const std::string& id) {
    const Player* player = LoginManager::player.get();
    const int* state = player != nullptr ? player->readPostDic.Find(id) : nullptr;
    return state != nullptr ? *state : -1;
}

// A state can only rise. Selecting a finished mail again asks for 0 while 1 is stored, so nothing
// is written and the mail stays finished.
void PostUI::SetPostState(const std::string& id, int state) {
    Player* player = LoginManager::player.get();
    if (player == nullptr || PostState(id) >= state) return;
    player->readPostDic.Set(id, state);
}

bool PostUI::SafeLink(const std::string& url) {
    const auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}

// Folds pairs from left to right: "{{0}}" becomes "{0}", "{{{" becomes "{{", and a single brace
// stays. The second brace of a pair is skipped after the first is copied, so it cannot start
// another pair.
std::string PostUI::UnescapeBraces(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        shown += text[i];
        if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i]) ++i;
    }
    return shown;
}

// Shows the largest unit that fits, rounded down: 29 hours read as 1 day, 90 minutes as 1 hour and
// 40 seconds as 0 minutes. An end already past also reads as 0 minutes, which happens for expired
// mails kept in an open list.
std::string PostUI::RemainTimeText(engine::DateTime end, engine::DateTime now) {
    const engine::TimeSpan left = end - now;
    std::string span;
    if (left.TotalDays() >= 1.0) {
        span = MultiString::Format(MultiString::Text("word_days"), {std::to_string(left.Days())});
    } else if (left.TotalHours() >= 1.0) {
        span = MultiString::Format(MultiString::Text("word_hours"), {std::to_string(left.Hours())});
    } else {
        const int minutes = left.TotalMinutes() > 0 ? static_cast<int>(left.TotalMinutes()) : 0;
        span = MultiString::Format(MultiString::Text("word_minute"), {std::to_string(minutes)});
    }
    return MultiString::Format(MultiString::Text("word_expirationTime"), {span});
}

void PostUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    postScrollPanel = lobbyparts::Child(lobbyparts::Child(root, "List", {-480, 230, 0}), "PostScroll", {0, 25, 0});
    postGrid = lobbyparts::Child(postScrollPanel, "PostGrid");
    emptyPostObj = lobbyparts::Child(root, "EmptyPost", {-480, 0, 0});
    Label(emptyPostObj, "Label", {})->SetText(MultiString::Text("message_emptyPost"));
    engine::GameObject* detail = lobbyparts::Child(root, "Detail", {350, 0, 0});
    postTitleLabel = Label(detail, "Title", {0, 330, 0});
    postBodyLabel = Label(detail, "Body", {-406, 250, 0});
    // The message wraps in a column of its own width, from its top left corner.
    postBodyLabel->SetPivot(engine::UIPivot::TopLeft);
    postBodyLabel->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    postBodyLabel->SetWidth(kBodyWidth);
    postBodyCollider = engine::TakeOrAdd<engine::UIBoxCollider>(postBodyLabel->gameObject());
    // The button goes by the label's own name, so a tap on the message reaches ClickUrlCheck.
    lobbyparts::Button(detail, "Body", this, &PostUI::ClickUrlCheck);
    postRewardPanel = lobbyparts::Child(detail, "RewardPanel", {0, -14, 0});
    postRewardRoot = lobbyparts::Child(postRewardPanel, "RewardRoot", {0, -180, 0});
    postRewardBG = Sprite(postRewardPanel, "RewardBG", {0, -180, 0}, kTitleNewsStripWidth, kStripHeight);
    postRewardBGCollider = engine::TakeOrAdd<engine::UIBoxCollider>(postRewardBG->gameObject());
    getAllButton = lobbyparts::Button(root, "GetAllButton", this, &PostUI::GetAllButtonClick, {-480, -400, 0});
    getButton = lobbyparts::Button(detail, "GetButton", this, &PostUI::GetButtonClick, {150, -380, 0});
    deleteButton = lobbyparts::Button(detail, "DeleteButton", this, &PostUI::DeleteButtonClick, {-150, -380, 0});
    infoObj = lobbyparts::Child(root, "Info");
    infoLabel = Label(infoObj, "Label", {});
    infoSprite = Sprite(infoObj, "BG", {}, 100, 80);
    // The name bubble stays hidden until ShowRewardInfo places it.
    infoObj->SetActive(false);
}

void PostUI::Init() { RefreshList(false); }

// Entries are made once and reused by position. A call adds at most one, so positions must be
// asked for in order from 0, as RefreshList does with its running count.
PostObj* PostUI::Entry(int at) {
    if (at < static_cast<int>(postList.size())) return postList[at];
    engine::GameObject* object = engine::GameObject::Create("PostObj", postGrid);
    object->transform().SetLocalScale(engine::Vector3::One());
    auto* entry = object->AddComponent<PostObj>();
    entry->postUI = this;
    entry->iconSprite = Sprite(object, "Icon", {-240, 0, 0}, 90, 90);
    entry->titleLabel = Label(object, "Title", {-150, 20, 0});
    entry->remainTimeLabel = Label(object, "RemainTime", {-150, -30, 0});
    Sprite(object, "BG", {}, 600, 120);
    lobbyparts::Button(object, "BG", entry, &PostObj::PostClick);
    postList.push_back(entry);
    return entry;
}

// Grows the strip the same way as Entry grows the list: k may be at most the current number of
// cells. Old cells are kept and overwritten by the next mail.
PostRewardObj* PostUI::RewardCell(int at) {
    if (at < static_cast<int>(postRewardList.size())) return postRewardList[at];
    engine::Application* app = engine::Application::Current();
    constexpr const char* kCell = "UI/InventoryItemObj";
    engine::GameObject* object = nullptr;
    if (app != nullptr && app->templates().Contains(kCell)) {
        object = app->templates().InstantiateData(kCell, postRewardRoot,
                                                  [](engine::GameObject* root) { root->AddComponent<InvenItemInfoObj>(); });
    }
    // Covers both a missing template and one that gave no object. Either way the object carries an
    // InvenItemInfoObj, which the cell looks up below.
    if (object == nullptr) {
        object = engine::GameObject::Create("PostReward", postRewardRoot);
        object->AddComponent<InvenItemInfoObj>();
    }
    object->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
    auto* cell = object->AddComponent<PostRewardObj>();
    cell->postUI = this;
    cell->itemObj = object->GetComponent<InvenItemInfoObj>();
    cell->checkObj = lobbyparts::Child(object, "Check");
    engine::TakeOrAdd<engine::UIBoxCollider>(object)->size = {150, 150, 0};
    engine::TakeOrAdd<engine::UIButton>(object)->onClick.Add(engine::Action::Of(cell, &PostRewardObj::ClickItem));
    postRewardList.push_back(cell);
    return cell;
}

// The cell must already exist, so RewardCell(k) comes first. Cells run to the right from -350: k =
// 0, 1, 2 land at -350, -150 and 50. State 1 also shows the claimed mark.
void PostUI::PlaceCell(int k, int state) {
    PostRewardObj* cell = postRewardList[k];
    cell->transform().SetLocalPosition({kCellSpacing * static_cast<float>(k) + kFirstCellX, 0, 0});
    cell->gameObject()->SetActive(true);
    engine::Show(cell->checkObj, state == 1);
}

// The remembered ids belong to one opening of the box. They are cleared before RefreshList fills
// them again, so a mail that expired earlier is not carried over.
void PostUI::UIOn() {
    postIdList.clear();
    postEndCheck = false;
    if (postScrollPanel != nullptr) postScrollPanel->transform().SetLocalPosition({0, 25, 0});
    ResetSelect();
    RefreshList(false);
    LobbyPanel::UIOn();
}

// While postEndCheck is set the panel stays open and the warning appears in place of closing. The
// popup is made once and reused; its second button leads to RenounceExpirePost, which does the
// real closing.
void PostUI::UIOff() {
    if (!postEndCheck) {
        LobbyPanel::UIOff();
        return;
    }
    if (postEndCheckPopup == nullptr && PopupManager::instance != nullptr) {
        postEndCheckPopup = PopupManager::instance->CreateNormalPopup(2);
        if (postEndCheckPopup != nullptr) {
            postEndCheckPopup->gameObject()->transform().SetParent(&transform(), false);
            postEndCheckPopup->gameObject()->transform().SetLocalPosition({});
            postEndCheckPopup->gameObject()->transform().SetLocalScale(engine::Vector3::One());
            postEndCheckPopup->SetTitle(MultiString::Text("word_notice"));
            postEndCheckPopup->SetBody(MultiString::Text("message_warning_expirePost"));
            postEndCheckPopup->SetButton1Text(MultiString::Text("word_cancel"));
            postEndCheckPopup->SetButton2Text(MultiString::Text("word_close"));
            postEndCheckPopup->SetButton2Action(
                [self = engine::Handle<PostUI>(this)] {
                    if (PostUI* box = self.Get()) box->RenounceExpirePost();
                });
        }
    }
    if (postEndCheckPopup != nullptr) postEndCheckPopup->UIOn();
}

// Calls the base UIOff directly, since this class's own would check for the warning again. The
// refresh with false then drops the expired mails that were kept on show.
void PostUI::RenounceExpirePost() {
    postEndCheck = false;
    LobbyPanel::UIOff();
    RefreshList(false);
}

// Hides the existing entries, then shows one for each mail that passes, news mails first. With
// remainExpirePost true, a mail already listed in this opening stays after its end, so it does not
// vanish under the player while another is selected.
void PostUI::RefreshList(bool remainExpirePost) {
    for (PostObj* entry : postList) entry->gameObject()->SetActive(false);
    const engine::DateTime now = Player::ServerTime();
    int n = 0;
    const auto show = [&](auto mail) {
        PostObj* entry = Entry(n);
        // Entries stack downwards: the third, with n = 2, sits at -260.
        entry->transform().SetLocalPosition({0, -kEntrySpacing * static_cast<float>(n), 0});
        entry->SetData(mail);
        entry->gameObject()->SetActive(true);
        ++n;
    };
    for (const auto& post : LoginManager::postList) {
        if (post == nullptr) continue;
        const bool listed = std::find(postIdList.begin(), postIdList.end(), post->uid) != postIdList.end();
        // An expired mail passes only when expired ones are kept and its uid was remembered
        // before. One that ran out without being listed stays out.
        if (!post->CheckRemain() && !(remainExpirePost && listed)) continue;
        if (PostState(post->uid) >= 2) continue;
        if (post->startDate > now) continue;
        if (!remainExpirePost && post->endDate <= now) continue;
        if (!listed) postIdList.push_back(post->uid);
        show(post);
        // An expired mail is now on show, so UIOff has to warn before closing.
        if (remainExpirePost && post->endDate < now) postEndCheck = true;
    }
    // Item mails get no such grace: they leave the list as soon as CheckRemain fails, even while
    // the box is open.
    for (const auto& [id, mail] : LoginManager::invenPostList) {
        if (mail == nullptr || !mail->CheckRemain() || PostState(mail->instanceId) >= 2) continue;
        show(mail);
    }
    listedCount = n;
    engine::Show(emptyPostObj, n == 0);
}

// Drops both selections and the reward records together, so neither button is left showing for a
// mail that is no longer selected.
void PostUI::ResetSelect() {
    selectData.reset();
    selectInvenData.reset();
    invenItemRewardDatas.clear();
    engine::SetText(postTitleLabel, "");
    engine::SetText(postBodyLabel, "");
    if (postRewardRoot != nullptr) postRewardRoot->transform().SetLocalPosition({0, -180, 0});
    for (PostRewardObj* cell : postRewardList) cell->gameObject()->SetActive(false);
    engine::Show(getButton, false);
    engine::Show(deleteButton, false);
    if (postRewardPanel != nullptr) postRewardPanel->transform().SetLocalPosition({0, -14, 0});
}

namespace {

// The message's touch area follows its text, its left edge where the text starts.
void FitBodyCollider(engine::UILabel* label, engine::UIBoxCollider* collider) {
    if (label == nullptr || collider == nullptr) return;
    const engine::Vector2 size = label->localSize();
    collider->size = {size.x, size.y, 0};
    // The label hangs from its top left corner, so the centre lies half its width to the right and
    // half its height down. A text 300 high gives (406, -150).
    collider->center = {kBodyCentreX, -size.y / 2, 0};
}

}  // namespace

// The read state is settled before the list is redrawn, so the entry's icon and the claimed marks
// agree with it. A notice is finished by being read and goes straight to 1; a reward mail stays at
// 0 here.
void PostUI::SelectPost(const std::shared_ptr<PostData>& post) {
    if (post == nullptr) return;
    if (postRewardPanel != nullptr) postRewardPanel->transform().SetLocalPosition({0, -14, 0});
    selectData = post;
    selectInvenData.reset();
    invenItemRewardDatas.clear();
    engine::SetText(postTitleLabel, MultiString::Text(post->title));
    engine::SetText(postBodyLabel, MultiString::Text(post->body));
    FitBodyCollider(postBodyLabel, postBodyCollider);
    SetPostState(post->uid, 0);
    if (post->type == 2) {
        engine::Show(getButton, true);
        engine::Show(deleteButton, true);
    } else if (post->type == 1) {
        engine::Show(getButton, false);
        engine::Show(deleteButton, true);
        SetPostState(post->uid, 1);
    }
    const int state = PostState(post->uid);
    RefreshList(true);
    // Cells are shared between mails, so a strip of five followed by one of two would otherwise
    // leave three old rewards visible.
    for (PostRewardObj* cell : postRewardList) cell->gameObject()->SetActive(false);
    if (post->type == 2 && post->rewardString != "-") {
        int k = 0;
        for (const PostData::Reward& reward : post->Rewards()) {
            // Equipment is tried first, then items. A uid found in neither is skipped without
            // raising k, so the strip has no gap.
            if (const auto row = EquipmentRow(reward.uid)) {
                RewardCell(k)->SetData(*ShownEquipment(*row, reward.rarity, 0, row->level));
            } else if (const auto item = ItemRow(reward.uid)) {
                RewardCell(k)->SetData(*item, reward.count);
            } else {
                continue;
            }
            PlaceCell(k++, state);
        }
        if (postRewardBG != nullptr) postRewardBG->SetWidth(kTitleNewsStripWidth);
    }
    if (lobbyUI != nullptr) lobbyUI->CheckPostRedDot();
}

// Works like the other overload, but the texts come from customData and the shown rewards are also
// gathered in invenItemRewardDatas. That list is cleared first, so rewards of the previous mail do
// not linger in it.
void PostUI::SelectPost(const std::shared_ptr<InvenPostData>& post) {
    if (post == nullptr) return;
    if (postRewardPanel != nullptr) postRewardPanel->transform().SetLocalPosition({0, -14, 0});
    invenItemRewardDatas.clear();
    selectData.reset();
    selectInvenData = post;
    const auto custom = [&](const char* key) {
        // A missing key gives an empty text and adds nothing to the mail's data.
        const auto it = post->customData.find(key);
        return it != post->customData.end() ? MultiString::Text(it->second) : std::string();
    };
    engine::SetText(postTitleLabel, custom("Title"));
    // Outside text is never a format string: only the doubled braces the format step would fold.
    engine::SetText(postBodyLabel, UnescapeBraces(custom("Body")));
    FitBodyCollider(postBodyLabel, postBodyCollider);
    SetPostState(post->instanceId, 0);
    engine::Show(getButton, true);
    engine::Show(deleteButton, true);
    const int state = PostState(post->instanceId);
    RefreshList(true);
    for (PostRewardObj* cell : postRewardList) cell->gameObject()->SetActive(false);
    if (post->itemIdDic.Count() > 0) {
        // TakeEquipEntry works on this copy, so the mail's own equipStrings are intact when it is
        // selected again.
        std::vector<std::string> entries = post->equipStrings;
        int k = 0;
        for (const auto& [id, count] : post->itemIdDic) {
            const bool catalogItem = LoginManager::PostCatalogItem.ContainsKey(id);
            std::shared_ptr<ItemData> shown;
            int num = count;
            if (catalogItem) {
                if (const auto row = EquipmentRow(id)) {
                    const auto read = InvenPostData::TakeEquipEntry(entries, id);
                    // Without its entry the equipment's rarity, upgrade and level are unknown, so
                    // it gets neither a cell nor a record.
                    if (!read) continue;
                    auto record = ShownEquipment(*row, read->rarity, read->subStep, read->level);
                    RewardCell(k)->SetData(*record);
                    shown = record;
                    // One equipment cell stands for one piece, whatever count the dictionary
                    // gives.
                    num = 1;
                } else if (const auto item = ItemRow(id)) {
                    RewardCell(k)->SetData(*item, count);
                    shown = item;
                } else {
                    continue;
                }
            } else if (id == "gold" || id == "jewel" || id == "stamina") {
                const auto item = ItemRow(id);
                if (item == nullptr) continue;
                RewardCell(k)->SetData(*item, count);
                shown = item;
            } else {
                continue;
            }
            // Reached once for each cell placed, so record k describes cell k. Skipped ids have
            // already left the loop pass.
            invenItemRewardDatas.push_back({shown, num});
            PlaceCell(k++, state);
        }
        // The strip widens with its cells but keeps a minimum: four need 806 and get 900, five get
        // 1006.
        const int wide = static_cast<int>(kCellSpacing) * k + 6;
        const int width = wide <= kStripMinWidth ? kStripMinWidth : wide;
        if (postRewardBG != nullptr) postRewardBG->SetWidth(width);
        if (postRewardBGCollider != nullptr) {
            postRewardBGCollider->size = {static_cast<float>(width), static_cast<float>(kStripHeight), 0};
            // The touch box starts at the sprite's origin and runs right over the full width: 1006
            // puts its centre at 503.
            postRewardBGCollider->center = {static_cast<float>(width / 2), 0, 0};
        }
    }
    if (lobbyUI != nullptr) lobbyUI->CheckPostRedDot();
}

void PostUI::ShowRewardInfo(const std::string& name, engine::Vector3 position) {
    if (infoObj == nullptr) return;
    engine::SetText(infoLabel, name);
    // The cell's world position comes first, then the shift of 195 right and 130 up in the
    // bubble's own parent space.
    infoObj->transform().SetPosition(position);
    infoObj->transform().SetLocalPosition(infoObj->transform().localPosition() + engine::Vector3{195, 130, 0});
    if (infoSprite != nullptr && infoLabel != nullptr) {
        // Measured after the new name is set. A name 200 wide gives a background of 250.
        infoSprite->SetWidth(static_cast<int>(infoLabel->printedSize().x) + 50);
    }
    infoObj->SetActive(true);
}

void PostUI::ClickUrlCheck() {
    engine::Application* app = engine::Application::Current();
    if (postBodyLabel == nullptr || app == nullptr) return;
    // Empty when the tap did not land on a link, in which case nothing opens.
    const std::string url = postBodyLabel->GetUrlAtPosition(app->ui().lastTouchPosition());
    if (url.empty()) return;
    // Links come from the back end's news and item data: only web pages leave the game.
    if (!SafeLink(url)) {
        engine::Log::Warning("mail link refused: '{}' is no http or https address", url);
        return;
    }
    // A device without a url opener leaves the tap without effect.
    if (const auto& urls = engine::Devices::Main().urls) urls->OpenUrl(url);
}
