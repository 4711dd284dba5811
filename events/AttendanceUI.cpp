#include "events/AttendanceUI.h"

#include "lobby/LobbyUI.h"

void AttendanceUI::UIOff() {
    LobbyPanel::UIOff();
    if (lobbyUI != nullptr) lobbyUI->CheckPackagePopup();
}
