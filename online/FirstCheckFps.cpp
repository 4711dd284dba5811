/*
 * Averages the unscaled frame time between CheckStart and CheckFInish, leaves the resulting rate
 * in LoginManager::checkFps and then sets the target to 30.
 */
#include "online/FirstCheckFps.h"

#include "engine/Time.h"
#include "online/LoginManager.h"

void FirstCheckFps::CheckStart() {
    deltaTime = 0;
    fps = 0;
    check = true;
    checkStartTime = engine::Time::fixedTime();
}

void FirstCheckFps::Update() {
    if (!check) return;
    // Each frame closes a tenth of the gap: from 0, a first frame of 0.02 s gives 0.002, and the
    // average nears 0.02 over the following frames.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (deltaTime > 0) fps = 1.0f / deltaTime;
}

void FirstCheckFps::CheckFInish() {
    check = false;
    LoginManager::checkFps = fps;
    engine::Time::SetTargetFrameRate(30);
}
