// The mail box's claim, claim-all and delete buttons.
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "events/GrantLines.h"
#include "events/InvenPostData.h"
#include "events/PostData.h"
#include "events/PostObj.h"
#include "events/PostUI.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

// The reason code both claim paths pass to the lobby's grant, so single and claim-all grants reach
// it under the same type.
constexpr auto kReason = ServerScriptManager::CSType::post;

// Without a data store no uid counts as equipment, so callers go on to their other item branches
// instead of failing here.
bool IsEquipment(const std::string& uid) {
    return DBManager::s_instance() != nullptr && DBManager::s_instance()->GetEquipmentData(uid) != nullptr;
}

std::shared_ptr<InvenItemData> ItemRow(const std::string& uid) {
    return DBManager::s_instance() != nullptr ? DBManager::s_instance()->GetInvenItemData(uid) : nullptr;
}

bool IsRandomBox(const std::string& uid) {
    const auto row = ItemRow(uid);
    return row != nullptr && row->itemType == ItemData::ItemType::RANDOMBOX;
}

// What the selected inventory mail's cells list, as grant lines.
GrantLines ShownLines(const std::vector<PostUI::InvenItemRewardData>& shown) {
    // Built from the cells rather than from the mail, so the grant follows what the detail pane
    // lists. Equipment is told apart by its object's class, not by its itemType, because the line
    // needs the rarity and uid held by the EquipmentData itself.
    GrantLines lines;
    for (const PostUI::InvenItemRewardData& reward : shown) {
        if (reward.itemData == nullptr) continue;
        if (const auto* equipment = dynamic_cast<const EquipmentData*>(reward.itemData.get())) {
            lines.Add(ItemData::ItemType::EQUIPMENT, equipment->uid, reward.num, equipment->rarity);
        } else if (reward.itemData->itemType == ItemData::ItemType::RANDOMBOX) {
            lines.DrawFromBox(reward.itemData->uid);
        } else {
            lines.Add(reward.itemData->itemType, reward.itemData->uid, reward.num, reward.itemData->rarity);
        }
    }
    return lines;
}

// Everything an inventory mail carries, as claim-all grants it: each equipment once per matching
// entry, each random box as often as it is counted.
GrantLines CarriedLines(const InvenPostData& mail) {
    GrantLines lines;
    // A working copy: the mail is const, and TakeEquipEntry gets a list it may change while ids
    // are matched to entries.
    std::vector<std::string> entries = mail.equipStrings;
    for (const auto& [id, count] : mail.itemIdDic) {
        if (LoginManager::PostCatalogItem.ContainsKey(id)) {
            if (IsEquipment(id)) {
                const auto read = InvenPostData::TakeEquipEntry(entries, id);
                // An equipment id without a readable entry adds no line, since its rarity is known
                // only from that entry.
                if (!read) continue;
                lines.Add(ItemData::ItemType::EQUIPMENT, id, 1, static_cast<ItemData::Rarity>(read->rarity));
            } else if (IsRandomBox(id)) {
                // One draw per counted box, so a count of 3 makes three separate draws and a count
                // of 0 makes none.
                for (int n = 0; n < count; ++n) lines.DrawFromBox(id);
            } else {
                lines.AddItem(id, count);
            }
        } else {
            // Ids outside the post catalog skip the equipment and box tests and go straight to
            // AddItem.
            lines.AddItem(id, count);
        }
    }
    return lines;
}

}  // namespace

// Equipment takes the rarity written in the mail, while other items pass only uid and count. Both
// the single claim and claim-all build title-news lines here, so a change affects both.
GrantLines PostUI::TitleNewsLines(const PostData& post) {
    GrantLines lines;
    for (const PostData::Reward& reward : post.Rewards()) {
        if (IsEquipment(reward.uid)) {
            lines.Add(ItemData::ItemType::EQUIPMENT, reward.uid, reward.count, static_cast<ItemData::Rarity>(reward.rarity));
        } else {
            lines.AddItem(reward.uid, reward.count);
        }
    }
    return lines;
}

void PostUI::Toast(const std::string& code) {
    if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text(code), {0, 0, 0}, {0, 100, 0});
}

// The full save goes through SavePlayerData; the other one only through SavePlayerData_Local,
// stamped with server time. Claims with a grant step and deletions use the full one, a notice
// marked as done the local one.
void PostUI::Save(bool full) {
    LoginManager* account = LoginManager::instance;
    if (account == nullptr) return;
    if (full) {
        account->SavePlayerData();
    } else {
        account->SavePlayerData_Local(Player::ServerTime());
    }
}

// Claims the selected mail: it builds the grant lines, checks for room, asks the lobby for the
// grant and leaves the rest to mark, which runs once the grant goes ahead.
void PostUI::GetButtonClick() {
    if (claim.Waiting()) return;
    const auto redDot = [this] {
        if (lobbyUI != nullptr) lobbyUI->CheckPostRedDot();
    };
    const std::shared_ptr<PostData> post = selectData;
    // A selected title-news mail wins; the inventory selection counts only when there is none.
    // Past the empty-id test below, exactly one of the two pointers is set.
    const std::shared_ptr<InvenPostData> mail = post == nullptr ? selectInvenData : nullptr;
    const std::string id = post != nullptr ? post->uid : mail != nullptr ? mail->instanceId : "";
    if (id.empty()) return redDot();
    // Raises a new mail from -1 to 0. As states only rise, a mail at 1 or 2 keeps its state and
    // the next line ends the claim.
    SetPostState(id, 0);
    if (PostState(id) >= 1) return;
    // A type 1 mail carries nothing to grant, so it is done at once without asking the lobby.
    if (post != nullptr && post->type == 1) {
        SetPostState(id, 1);
        Save(false);
        return redDot();
    }
    if (post != nullptr && post->type != 2) return redDot();
    GrantLines lines;
    if (post != nullptr) {
        // A reward string of "-" means no reward; the lines stay empty and the mail is simply
        // marked below.
        if (post->rewardString != "-") lines = TitleNewsLines(*post);
    } else if (mail->itemIdDic.Count() > 0 && !invenItemRewardDatas.empty()) {
        lines = ShownLines(invenItemRewardDatas);
    }
    // Tested before anything is asked, so a full inventory leaves the mail at state 0 and it can
    // be claimed again later.
    if (lines.MakesEquipment() && LobbyUI::EquipmentFull()) {
        Toast("message_equipment_full");
        return;
    }
    // The mail is done only once its grant goes ahead; a refused grant leaves it claimable.
    auto mark = [self = engine::Handle<PostUI>(this), id, post, mail] {
        // Set before the box is looked up, so a granted mail counts as done even when the box no
        // longer exists.
        SetPostState(id, 1);
        PostUI* box = self.Get();
        if (box == nullptr) return;
        box->claim.Answered();
        box->Save(true);
        box->RefreshList(true);
        if (post != nullptr) {
            box->SelectPost(post);
        } else {
            box->SelectPost(mail);
        }
    };
    if (lines.Empty() || lobbyUI == nullptr) {
        mark();
    } else {
        // The wait starts before the request, so a mark that runs within AskRewardItem still finds
        // a wait to end.
        claim.Asked();
        lobbyUI->AskRewardItem(kReason, MultiString::Text("word_get"), lines.types, lines.uids, lines.counts,
                               lines.rarities, mark);
    }
    redDot();
}

// Raises the selected mail to state 2. A type 1 notice may go in any state, but a mail with a
// claim must be at 1 first: at 0 the player gets a message, at 2 nothing happens.
void PostUI::DeleteButtonClick() {
    const std::shared_ptr<PostData> post = selectData;
    const std::shared_ptr<InvenPostData> mail = post == nullptr ? selectInvenData : nullptr;
    if (post == nullptr && mail == nullptr) return;
    if (post != nullptr && post->type != 1 && post->type != 2) return;
    const std::string id = post != nullptr ? post->uid : mail->instanceId;
    const int state = PostState(id);
    const bool notice = post != nullptr && post->type == 1;
    if (!notice) {
        if (state >= 2) return;
        if (state < 1) {
            Toast("message_getItemBeforeDelete");
            return;
        }
    }
    // The state changes before the list is rebuilt, so the rebuild can already see the deletion;
    // the selection is reset after it because it still points at the deleted mail.
    SetPostState(id, 2);
    RefreshList(true);
    ResetSelect();
    Save(true);
}

// Collects the lines of every claimable mail into one request, title news first, and marks the
// collected ids together when that request goes ahead.
void PostUI::GetAllButtonClick() {
    if (claim.Waiting()) return;
    // Read once: nothing is granted while the mails are being collected, so the answer holds for
    // the whole pass.
    const bool full = LobbyUI::EquipmentFull();
    bool skippedForSpace = false;
    int processed = 0;
    GrantLines titleLines;
    GrantLines invenLines;
    std::vector<std::string> done;
    // Only what the list shows: entries past the listed count keep an old mail, and an inventory
    // mail that ran out is not listed.
    for (int at = 0; at < listedCount && at < static_cast<int>(postList.size()); ++at) {
        const std::shared_ptr<PostData> post = postList[at]->data;
        // Entries without title-news data are passed over; inventory mails are collected from
        // invenPostList further down.
        if (post == nullptr) continue;
        SetPostState(post->uid, 0);
        if (PostState(post->uid) != 0) continue;
        if (post->type == 1 || (post->type == 2 && post->rewardString == "-")) {
            done.push_back(post->uid);
            ++processed;
        } else if (post->type == 2) {
            ++processed;
            const std::vector<PostData::Reward> rewards = post->Rewards();
            const bool needsRoom = std::any_of(rewards.begin(), rewards.end(), [](const PostData::Reward& reward) {
                return IsEquipment(reward.uid) || IsRandomBox(reward.uid);
            });
            // The whole mail is left out, not just its equipment, and it stays at state 0. It
            // still counts as processed, so the player hears that the inventory is full rather
            // than that everything was already claimed.
            if (needsRoom && full) {
                skippedForSpace = true;
                continue;
            }
            titleLines.Append(TitleNewsLines(*post));
            done.push_back(post->uid);
        }
    }
    for (const auto& [instanceId, mail] : LoginManager::invenPostList) {
        if (mail == nullptr || !mail->CheckRemain()) continue;
        SetPostState(instanceId, 0);
        // A mail without items is neither processed nor marked as done here.
        if (PostState(instanceId) != 0 || mail->itemIdDic.Count() == 0) continue;
        ++processed;
        invenLines.Append(CarriedLines(*mail));
        done.push_back(instanceId);
    }
    if (LoginManager::invenPostList.Count() == 0 && postList.empty()) {
        Toast("message_emptyPost");
        if (lobbyUI != nullptr) lobbyUI->CheckPostRedDot();
        return;
    }
    titleLines.Append(invenLines);
    auto mark = [self = engine::Handle<PostUI>(this), done, processed, skippedForSpace] {
        for (const std::string& id : done) SetPostState(id, 1);
        PostUI* box = self.Get();
        if (box == nullptr) return;
        box->claim.Answered();
        box->Save(true);
        box->RefreshList(true);
        box->ResetSelect();
        // With two open mails, one a notice and one skipped for space, processed is 2 and done
        // holds one id, so the full-inventory message shows. The already-claimed message needs
        // processed to be 0.
        if (processed == 0) {
            box->Toast("word_alreadyGetAllPost");
        } else if (skippedForSpace) {
            box->Toast("message_equipment_full");
        }
        if (box->lobbyUI != nullptr) box->lobbyUI->CheckPostRedDot();
    };
    // When only notices and mails without rewards were collected there is nothing to grant, so
    // they are marked straight away.
    if (titleLines.Empty() || lobbyUI == nullptr) {
        mark();
    } else {
        claim.Asked();
        lobbyUI->AskRewardItem(kReason, MultiString::Text("word_get"), titleLines.types, titleLines.uids,
                               titleLines.counts, titleLines.rarities, mark);
    }
}
