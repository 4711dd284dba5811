#pragma once
#include "engine/Component.h"

#include <vector>

// The marker at the screen's edge that announces an enemy about to come in. The markers are
// pooled with the run: a pool component on the run controller's object.
class AppearWarning : public engine::Component {
public:
    // A marker at that world place (pooled, else new of the marker template), shown.
    static engine::GameObject* On(float x, float y, float z);
    // Hides a marker and takes it back.
    static void Off(engine::GameObject* marker);

    static constexpr const char* kTemplate = "Effect/AppearWarning";
};

// The run's idle markers.
class AppearWarningPool : public engine::Component {
public:
    std::vector<engine::GameObject*> idle;
};
