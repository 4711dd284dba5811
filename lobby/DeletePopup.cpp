/*
 * Walks the player through deleting the account in two steps that are never shown together.
 * CheckStart opens the question, its confirm button swaps in the text field, and the deletion is
 * requested only when the typed text equals the localized phrase. Either cancel button or the
 * escape action closes both steps through UIOff.
 */
#include "lobby/DeletePopup.h"

#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/ServerScriptManager.h"

// Parts are looked up by name under each step, so both steps can have their own ConfirmButton and
// CancelButton.
void DeletePopup::Awake() {
    checkUI = lobbyparts::Child(gameObject(), "CheckUI");
    lobbyparts::Button(checkUI, "ConfirmButton", this, &DeletePopup::CheckConfirmButtonClick, {-150, -120, 0});
    lobbyparts::Button(checkUI, "CancelButton", this, &DeletePopup::CheckCancelButtonClick, {150, -120, 0});
    inputUI = lobbyparts::Child(gameObject(), "InputUI");
    engine::GameObject* field = lobbyparts::Child(inputUI, "Input", {0, 40, 0});
    messageInput = field->GetComponent<engine::UIInput>();
    if (messageInput == nullptr) {
        messageInput = field->AddComponent<engine::UIInput>();
        messageInput->SetLabel(lobbyparts::Widget<engine::UILabel>(field, "Label"));
    }
    lobbyparts::Button(inputUI, "ConfirmButton", this, &DeletePopup::InputConfirmButtonClick, {-150, -120, 0});
    lobbyparts::Button(inputUI, "CancelButton", this, &DeletePopup::InputCancelButtonClick, {150, -120, 0});
    blockObj = lobbyparts::Child(gameObject(), "Block");
    checkUI->SetActive(false);
    inputUI->SetActive(false);
    blockObj->SetActive(false);
}

void DeletePopup::CheckStart() {
    // Registered on opening and taken off in UIOff with the same object and method, so the two
    // calls must keep naming the same pair.
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &DeletePopup::UIOff));
    engine::Show(checkUI, true);
    // Hiding the second step makes each opening begin with the question, even if the popup was
    // left at the text field.
    engine::Show(inputUI, false);
}

void DeletePopup::CheckConfirmButtonClick() {
    engine::Show(checkUI, false);
    engine::Show(inputUI, true);
}

void DeletePopup::CheckCancelButtonClick() { UIOff(); }

void DeletePopup::InputCancelButtonClick() { UIOff(); }

void DeletePopup::UIOff() {
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &DeletePopup::UIOff));
    engine::Show(checkUI, false);
    engine::Show(inputUI, false);
}

bool DeletePopup::IsOpen() const {
    // Tests each step's own active flag, and the null checks make it false before Awake has run.
    return (checkUI != nullptr && checkUI->activeSelf()) || (inputUI != nullptr && inputUI->activeSelf());
}

void DeletePopup::InputConfirmButtonClick() {
    const std::string typed = messageInput != nullptr ? messageInput->value() : "";
    // The comparison is exact, so a different case or a trailing space is refused. A mismatch
    // leaves the text field open for another try.
    if (typed != MultiString::Text("message_deleteAccount_input")) {
        if (LobbyUI::instance != nullptr) {
            LobbyUI::instance->ShowTextPopup(MultiString::Text("message_deleteAccount_fail"), {0, 0, 0}, {0, 100, 0});
        }
        return;
    }
    ServerScriptManager* gateway = ServerScriptManager::instance;
    if (gateway == nullptr) return;
    engine::Show(blockObj, true);
    // The deletion reports a failed step to no one else: the block comes down with a message.
    gateway->onDeleteAccountFailed = [self = engine::Handle<DeletePopup>(this)] {
        // The gateway keeps this callback beyond the call, so the popup is reached through a
        // handle and may be gone by then.
        DeletePopup* popup = self.Get();
        if (popup == nullptr) return;
        engine::Show(popup->blockObj, false);
        if (LobbyUI::instance != nullptr) {
            LobbyUI::instance->ShowTextPopup(MultiString::Text("message_checkNetwork"), {0, 0, 0}, {0, 100, 0});
        }
    };
    // Called after the failure handler is set, so a step that fails at once already finds it.
    gateway->DeleteAccount();
}
