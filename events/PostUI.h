#pragma once
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "lobby/GrantWait.h"
#include "lobby/LobbyPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UIBoxCollider;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class InvenItemData;
class InvenPostData;
class ItemData;
class PopupObj;
class PostData;
class PostObj;
class PostRewardObj;
class PostTimer;
struct GrantLines;

// The mail box: one list of the title-news mails, then the inventory mails, a detail pane with the
// selected mail's message and reward strip, claim, claim-all and delete, and the warning when the
// box closes on mails that ran out while it was open.
class PostUI : public LobbyPanel {
public:
    // One reward of the selected inventory mail, as its cell shows it.
    struct InvenItemRewardData {
        std::shared_ptr<ItemData> itemData;
        int num = 0;
    };

    PostTimer* postTimer = nullptr;
    engine::GameObject* postScrollPanel = nullptr;
    engine::GameObject* postGrid = nullptr;
    engine::UILabel* postTitleLabel = nullptr;
    engine::UILabel* postBodyLabel = nullptr;
    engine::UIBoxCollider* postBodyCollider = nullptr;
    engine::GameObject* postRewardPanel = nullptr;
    engine::GameObject* postRewardRoot = nullptr;
    engine::UISprite* postRewardBG = nullptr;
    engine::UIBoxCollider* postRewardBGCollider = nullptr;
    engine::GameObject* emptyPostObj = nullptr;
    engine::UIButton* getAllButton = nullptr;
    engine::UIButton* getButton = nullptr;
    engine::UIButton* deleteButton = nullptr;
    // The news ids listed since the box was last opened.
    std::vector<std::string> postIdList;
    // Entries beyond the listed count hide and keep their last mail; the pool never shrinks.
    std::vector<PostObj*> postList;
    std::vector<PostRewardObj*> postRewardList;
    std::shared_ptr<PostData> selectData;
    std::shared_ptr<InvenPostData> selectInvenData;
    // Mails ran out while the box was open: closing asks first.
    bool postEndCheck = false;
    PopupObj* postEndCheckPopup = nullptr;
    engine::GameObject* infoObj = nullptr;
    engine::UILabel* infoLabel = nullptr;
    engine::UISprite* infoSprite = nullptr;
    std::vector<InvenItemRewardData> invenItemRewardDatas;
    // The entries the last rebuild showed.
    int listedCount = 0;

    void Awake() override;
    void Init() override;
    void UIOn() override;
    void UIOff() override;
    // Keeps, with remainExpirePost, the mails listed since opening that ran out meanwhile.
    void RefreshList(bool remainExpirePost);
    void SelectPost(const std::shared_ptr<PostData>& post);
    void SelectPost(const std::shared_ptr<InvenPostData>& post);
    void ResetSelect();
    void ShowRewardInfo(const std::string& name, engine::Vector3 position);
    // A tap on the message: its link under the finger, http or https only, goes to the browser.
    void ClickUrlCheck();
    void RenounceExpirePost();
    void GetButtonClick();
    void DeleteButtonClick();
    void GetAllButtonClick();
    // A mail's state in the profile: -1 new, 0 opened, 1 done, 2 deleted.
    static int PostState(const std::string& id);
    // States only rise.
    static void SetPostState(const std::string& id, int state);
    // Whether a link from outside data may be opened: an http or https address.
    static bool SafeLink(const std::string& url);
    // The message of an inventory mail as shown: "{{" and "}}" as single braces.
    static std::string UnescapeBraces(const std::string& text);
    // The remaining time of a mail ending at end: days, else hours, else minutes.
    static std::string RemainTimeText(engine::DateTime end, engine::DateTime now);
    // The lines a title-news reward grants, in triple order.
    static GrantLines TitleNewsLines(const PostData& post);

private:
    PostObj* Entry(int at);
    PostRewardObj* RewardCell(int at);
    void PlaceCell(int k, int state);
    void Toast(const std::string& code);
    void Save(bool full);
    // One claim or claim-all at a time: the same mails would be asked for twice.
    GrantWait claim;
};
