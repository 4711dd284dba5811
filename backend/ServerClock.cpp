/*
 * Computes the time as a base plus the source's progress since that base was set: base 1000 and
 * 1.5 seconds more give 2500.
 */
#include "backend/ServerClock.h"

#include "engine/Time.h"

#include <cmath>

namespace backend {

// sourceAtBase calls the stored source, so source must stay declared before it.
ServerClock::ServerClock(Source unscaledSeconds, UtcMillis start)
    : source(std::move(unscaledSeconds)), base(start), sourceAtBase(SourceSeconds()) {}

double ServerClock::EngineUnscaledSeconds() { return engine::Time::ToSeconds(engine::Time::UnscaledTicks()); }

double ServerClock::SourceSeconds() const { return source ? source() : 0.0; }

UtcMillis ServerClock::Now() const {
    return base + static_cast<UtcMillis>(std::llround((SourceSeconds() - sourceAtBase) * 1000.0));
}

void ServerClock::SetNow(UtcMillis now) {
    base = now;
    sourceAtBase = SourceSeconds();
}

// Now must be read before the swap, so the time does not jump.
void ServerClock::SetSource(Source unscaledSeconds) {
    const UtcMillis now = Now();
    source = std::move(unscaledSeconds);
    SetNow(now);
}

}  // namespace backend
