/*
 * Shows one mail of either kind in a list entry and passes its tap to the mail box. Each SetData
 * stores its mail, drops the other kind and then calls Refresh, so at most one of the two pointers
 * is set. Refresh looks up the read state by the mail's id and picks the icon from it.
 */
#include "events/PostObj.h"

#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/InvenPostData.h"
#include "events/PostData.h"
#include "events/PostUI.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

namespace {

// State -1 is a mail without a record, 0 an opened one and 1 a finished one. Opening alone
// therefore keeps the unread icon. Null means no icon is chosen, and Refresh then leaves the
// sprite as it was.
const char* IconOf(const PostData* post, const InvenPostData* inven, int state) {
    const bool done = state == 1;
    const bool unread = state <= 0;
    if (post != nullptr) {
        switch (post->type) {
            case 1: return unread ? "mail_icon_01" : done ? "mail_icon_02" : nullptr;
            case 2: return unread ? "lobby_icon_giftbox" : done ? "lobby_icon_giftbox_open" : nullptr;
            case 3: return "lobby_icon_giftbox";
            default: return nullptr;
        }
    }
    if (inven != nullptr) return unread ? "lobby_icon_giftbox" : done ? "lobby_icon_giftbox_open" : nullptr;
    return nullptr;
}

}  // namespace

void PostObj::SetData(const std::shared_ptr<PostData>& post) {
    data = post;
    invenData.reset();
    Refresh();
    if (titleLabel != nullptr) titleLabel->SetText(MultiString::Text(post->title));
    if (remainTimeLabel != nullptr) remainTimeLabel->SetText(PostUI::RemainTimeText(post->endDate, Player::ServerTime()));
}

void PostObj::SetData(const std::shared_ptr<InvenPostData>& post) {
    invenData = post;
    // Must come before Refresh, which prefers data over invenData: an entry reused from a news
    // mail would otherwise draw the old mail's icon.
    data.reset();
    Refresh();
    const auto title = post->customData.find("Title");
    if (titleLabel != nullptr) titleLabel->SetText(title != post->customData.end() ? title->second : "");
    std::string remain;
    if (const auto end = post->customData.find("EndDate"); end != post->customData.end()) {
        // A missing or unreadable end date leaves the remaining time blank.
        if (const auto date = TimeServer::GetDateTimeByString(end->second)) {
            remain = PostUI::RemainTimeText(*date, Player::ServerTime());
        }
    }
    if (remainTimeLabel != nullptr) remainTimeLabel->SetText(remain);
}

void PostObj::Refresh() {
    const std::string id = data != nullptr ? data->uid : invenData != nullptr ? invenData->instanceId : "";
    const char* icon = IconOf(data.get(), invenData.get(), PostUI::PostState(id));
    if (icon != nullptr && iconSprite != nullptr) iconSprite->SetSpriteName(icon);
}

void PostObj::PostClick() {
    if (postUI == nullptr) return;
    if (data != nullptr) {
        postUI->SelectPost(data);
    } else if (invenData != nullptr) {
        postUI->SelectPost(invenData);
    }
}
