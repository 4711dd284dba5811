#pragma once
#include "engine/Component.h"

// On the run's main camera: picks a virtual canvas for the screen's shape and sets the camera's
// viewport and half-height so the run shows the same world on every phone. Beyond about 2.56:1 the
// viewport is narrowed, below about 1.2:1 it is shortened; in between it fills the screen.
class CameraResolution : public engine::Component {
public:
    // A size for ChangeClick, to try a screen shape by hand.
    int inputx = 1920;
    int inputy = 1080;

    struct Size {
        int w = 0, h = 0;
        bool operator==(const Size&) const = default;
    };

    void Awake() override;

    void CheckScreen();
    // The virtual canvas of a screen of width x height pixels.
    static Size VirtualCanvas(int width, int height);
    void SetCameraRect(int w, int h);
    void ChangeClick() { SetCameraRect(inputx, inputy); }
};
