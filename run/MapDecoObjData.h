#pragma once

// A decoration of a map: a map object without behaviour, by decoration template index.
class MapDecoObjData {
public:
    int index = 0;
    float floor = 0;
    float xPosition = 0;
    float localX = 0;
    float localY = 0;

    int GetIndex() const { return index; }
    void SetIndex(int v) { index = v; }
    float GetFloor() const { return floor; }
    void SetFloor(float v) { floor = v; }
    float GetXPosition() const { return xPosition; }
    void SetXPosition(float v) { xPosition = v; }
    float GetLocalX() const { return localX; }
    void SetLocalX(float v) { localX = v; }
    float GetLocalY() const { return localY; }
    void SetLocalY(float v) { localY = v; }
};
