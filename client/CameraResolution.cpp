/*
 * Fits the camera to screens of differing shape. VirtualCanvas turns the screen size into a canvas
 * with a capped aspect ratio, and SetCameraRect centres a view of that ratio on the screen,
 * leaving bars where the two differ. Awake runs both through CheckScreen.
 */
#include "client/CameraResolution.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

constexpr float kWide = 1.7777778f;
constexpr float kRunCap = 2.562037f;
constexpr float kSquarish = 1.2007505f;

}  // namespace

void CameraResolution::Awake() { CheckScreen(); }

void CameraResolution::CheckScreen() {
    const Size s = VirtualCanvas(engine::Screen::width(), engine::Screen::height());
    SetCameraRect(s.w, s.h);
}

CameraResolution::Size CameraResolution::VirtualCanvas(int width, int height) {
    const float r = static_cast<float>(width) / static_cast<float>(height);
    int w = width, h = height;
    if (r >= kRunCap) {
        // Multiplying before dividing keeps the ratio, as 2316 / 904 alone would be cut to 2. A
        // 2800x1000 screen becomes 2561x1000 here and 2765x1080 below.
        w = h * 2316 / 904;
        if (h < 1080) {
            w = w * 1080 / h;
            h = 1080;
            if (static_cast<float>(w) / 1080.0f >= kWide) return {w, h};
            w = 1920;
            h = static_cast<int>(1080.0f * 1920.0f / static_cast<float>(w));
            return {w, h};
        }
    } else if (r <= kSquarish) {
        h = w * 1812 / 2176;
        if (w < 1920) {
            // The height is scaled before w is overwritten, as it needs the old width: 1000x1000
            // is cut to 1000x832, then grows to 1920x1597.
            h = h * 1920 / w;
            w = 1920;
        }
    }
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (fw / fh >= kWide && h < 1080) {
        w = static_cast<int>(fw * 1080.0f / fh);
        h = 1080;
    }
    if (fw / fh < kWide && w < 1920) {
        h = static_cast<int>(fh * 1920.0f / fw);
        w = 1920;
    }
    return {w, h};
}

void CameraResolution::SetCameraRect(int w, int h) {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera == nullptr || w <= 0 || h <= 0) return;
    const float s = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // Screen ratio over canvas ratio. Below 1 it is the share of the height used, with bars above
    // and below; above 1 its inverse is the share of the width, with bars at the sides.
    const float x = s / (static_cast<float>(w) / static_cast<float>(h));
    if (s < kWide) {
        camera->rect = {0, (1 - x) * 0.5f, 1, x};
        // A taller canvas shows more of the world at the same scale: 1440 rows give 7.2 against
        // 5.4 for 1080.
        camera->orthographicSize = static_cast<float>(h) * 5.4f / 1080.0f;
    } else {
        camera->rect = {(1 - 1 / x) * 0.5f, 0, 1 / x, 1};
        camera->orthographicSize = 5.4f;
        transform().SetPosition({0, 0, -50});
    }
}
