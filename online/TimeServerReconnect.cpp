/*
 * Notes in lastCheckTime the fixed time at which the component starts.
 */
#include "online/TimeServerReconnect.h"

#include "engine/Time.h"

void TimeServerReconnect::Start() { lastCheckTime = engine::Time::fixedTime(); }
