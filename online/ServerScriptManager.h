#pragma once
#include "engine/Component.h"

// The server scripts the game runs on the back end. Only the calls the profile makes are here
// yet; the rest comes with the start-up and account services.
class ServerScriptManager : public engine::Component {
public:
    static ServerScriptManager* instance;
    static ServerScriptManager* s_instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    // Reports a buyer of the season pass from before passes named their season. A failed call is
    // logged and sent again.
    static void RecordSeasonPassBuyResetUser(int buyPass);
};
