#pragma once

// What the profile's progress counters ask of the screens that show them. The lobby implements it
// and hands itself to the profile while it lives; a profile without one (at start-up, in a run)
// only counts.
class ProgressHooks {
public:
    virtual ~ProgressHooks() = default;

    // A quest counter changed: the achievement red dot.
    virtual void AchievementChanged() = 0;
    // An event counter changed: the event buttons' red dots.
    virtual void EventAchievementChanged() = 0;
    // The current main quest's progress changed: its banner.
    virtual void MainQuestChanged() = 0;
    // A bingo counter changed: the board's missions.
    virtual void BingoChanged() = 0;
    // The inventory's count of the equipped set by rarity, for the event counters.
    virtual void CheckEquipRarity() = 0;
};
