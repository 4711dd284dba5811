#pragma once

namespace engine {

// The device screen of the current application, in pixels (1920 x 1080 unless set).
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
};

}  // namespace engine
