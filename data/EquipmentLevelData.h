#pragma once

// What one equipment level-up costs, by the level the item has now.
class EquipmentLevelData {
public:
    int upCount = 0;
    int gold = 0;
    int stone = 0;
    int atkUp = 0;
    int hpUp = 0;

    int GetUpCount() const { return upCount; }
    void SetUpCount(int value) { upCount = value; }
    int GetGold() const { return gold; }
    void SetGold(int value) { gold = value; }
    int GetStone() const { return stone; }
    void SetStone(int value) { stone = value; }
    int GetAtkUp() const { return atkUp; }
    void SetAtkUp(int value) { atkUp = value; }
    int GetHpUp() const { return hpUp; }
    void SetHpUp(int value) { hpUp = value; }
};
