#pragma once

namespace engine {

// The device screen in pixels: 1920 x 1080 until a test or the driver sets another size.
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
};

}  // namespace engine
