#pragma once
#include "engine/Component.h"
#include "engine/Log.h"

#include <string>
#include <string_view>
#include <vector>

// Keeps the errors and exceptions the engine's log reports during the run, for the settings
// screen's support copy. Nothing is written or sent.
class ExceptionLogCheck : public engine::Component {
public:
    static inline ExceptionLogCheck* instance = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogType type);

    // Two entries per message: its text, then its stack trace.
    std::vector<std::string> errorList;

private:
    int handler = 0;
};
