/*
 * Sets screen sizes and checks how the interface scales, the camera and the resolution helpers
 * adapt. A size is first turned into width and height scales for the lobby and the run, kept in
 * static fields, and the helpers then place or stretch their objects from those scales. Scales
 * must therefore be computed before a helper is activated. Helpers also register themselves in
 * static lists, which the last test uses to see them all applied again after a screen change.
 * Since so much is static, the fixture resets it on both sides of each test.
 */
#include "ClientFixture.h"

#include "client/CameraResolution.h"
#include "client/DetectRectChange.h"
#include "client/ObjectResolutionPosition.h"
#include "client/PanelResolutionSize.h"
#include "client/SpriteResolutionSize.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UISprite.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"

using engine::GameObject;
using engine::Screen;
using engine::Vector3;

namespace {

// The scene kinds are turned into int once, because the scale getters and the helpers' sceneType
// fields take plain numbers.
constexpr int kLobby = static_cast<int>(LoadingSceneController::SceneType::LOBBY);
constexpr int kGame = static_cast<int>(LoadingSceneController::SceneType::GAME);

class ScreenRatioTest : public clienttest::ClientTest {
protected:
    ScreenRatioTest() { ResetScales(); }
    ~ScreenRatioTest() override {
        ResetScales();
        // The screen size outlives a test too, so it goes back to 1920 x 1080, where every scale
        // is 1.
        Screen::SetResolution(1920, 1080);
    }
    static void ResetScales() {
        LoginManager::resolutionMode = 1;
        LoginManager::lobbyWidthScale = LoginManager::lobbyHeightScale = 1;
        LoginManager::gameWidthScale = LoginManager::gameHeightScale = 1;
        // ResizeApect skips a size it has already handled, so the saved sizes are zeroed along
        // with the scales. Otherwise a test using the same screen as the one before would keep the
        // reset scales of 1.
        LoginManager::lobbySaveWidth = LoginManager::lobbySaveHeight = 0;
        LoginManager::gameSaveWidth = LoginManager::gameSaveHeight = 0;
        LoginManager::ResetObjectResolutionPositions();
        LoginManager::ResetSpriteResolutionSizes();
        LoginManager::ResetPanelResolutionSizes();
    }
    static void ScreenOf(int w, int h) {
        Screen::SetResolution(w, h);
        LoginManager::ResizeApect();
    }
    // The object is active, so CameraResolution applies itself while being added and the camera
    // can be read at once. It uses the screen size of that moment.
    engine::Camera* RunCamera() {
        GameObject* o = GameObject::Create("Main Camera");
        engine::Camera* camera = o->AddComponent<engine::Camera>();
        o->AddComponent<CameraResolution>();
        return camera;
    }
};

TEST_F(ScreenRatioTest, WorkedScreensGiveTheirScalesAndCamera) {
    struct Case {
        int w, h;
        float lobbyW, lobbyH, gameW, gameH;
        CameraResolution::Size canvas;
        engine::Rect viewport;
        // Half the canvas height at 100 units to one: 1080 gives 5.4 and 1440 gives 7.2.
        float halfHeight;
    };
    // A wide screen shows the limits. 2400 / 1920 = 1.25 holds for both scenes, but at 3120 the
    // lobby stays at 1.25 while the canvas stops at 2766, so the run gets 2766 / 1920 = 1.440625.
    // The view then covers 2766 / 3120 = 0.8865 of the width, with half of the rest, 0.0567, on
    // each side. A square screen is limited in height instead: 1597 / 1920 = 0.8318.
    const Case cases[] = {
        {1920, 1080, 1, 1, 1, 1, {1920, 1080}, {0, 0, 1, 1}, 5.4f},
        {1280, 720, 1, 1, 1, 1, {1920, 1080}, {0, 0, 1, 1}, 5.4f},
        {2400, 1080, 1.25f, 1, 1.25f, 1, {2400, 1080}, {0, 0, 1, 1}, 5.4f},
        {3120, 1080, 1.25f, 1, 1.440625f, 1, {2766, 1080}, {0.0567f, 0, 0.8865f, 1}, 5.4f},
        {1440, 1080, 1, 1.3333f, 1, 1, {1920, 1440}, {0, 0, 1, 1}, 7.2f},
        {2048, 1536, 1, 1.3333f, 1, 0.9375f, {2048, 1536}, {0, 0, 1, 1}, 7.68f},
        {1000, 1000, 1, 1.4791f, 1, 1, {1920, 1597}, {0, 0.0841f, 1, 0.8318f}, 7.985f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        ScreenOf(c.w, c.h);
        EXPECT_NEAR(LoginManager::GetWidthScale(kLobby), c.lobbyW, 1e-4);
        EXPECT_NEAR(LoginManager::GetHeightScale(kLobby), c.lobbyH, 1e-4);
        EXPECT_NEAR(LoginManager::GetWidthScale(kGame), c.gameW, 1e-4);
        EXPECT_NEAR(LoginManager::GetHeightScale(kGame), c.gameH, 1e-4);
        EXPECT_EQ(LoginManager::resolutionMode, 1);
        EXPECT_EQ(CameraResolution::VirtualCanvas(c.w, c.h), c.canvas);
        engine::Camera* camera = RunCamera();
        EXPECT_NEAR(camera->rect.x, c.viewport.x, 1e-4);
        EXPECT_NEAR(camera->rect.y, c.viewport.y, 1e-4);
        EXPECT_NEAR(camera->rect.width, c.viewport.width, 1e-4);
        EXPECT_NEAR(camera->rect.height, c.viewport.height, 1e-4);
        EXPECT_NEAR(camera->orthographicSize, c.halfHeight, 1e-3);
        // Each row makes a new camera, since the values are taken when the component is added, and
        // removes it so that the next row starts alone.
        GameObject::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(ScreenRatioTest, TheSameScreenSizeComputesOnce) {
    ScreenOf(2400, 1080);
    LoginManager::gameWidthScale = 3;  // a second computation would put 1.25 back
    LoginManager::ResizeApect();
    EXPECT_FLOAT_EQ(LoginManager::gameWidthScale, 3);
    // A different size does compute again and overwrites the planted 3.
    ScreenOf(1920, 1080);
    EXPECT_FLOAT_EQ(LoginManager::gameWidthScale, 1);
}

TEST_F(ScreenRatioTest, EdgeAnchorSitsFromItsEdgeAndItsHitAreaStaysPut) {
    ScreenOf(3120, 1080);
    // Created inactive so that the anchor's fields are set before activation places the object.
    GameObject* o = GameObject::Create("Pause", nullptr, false);
    o->transform().SetLocalPosition({700, 300, 5});
    auto* box = o->AddComponent<engine::UIBoxCollider>();
    box->center = {10, 20, 0};
    auto* anchor = o->AddComponent<ObjectResolutionPosition>();
    anchor->sceneType = kGame;
    anchor->boxCollider = box;
    // Basis 2 measures from the right edge, half the scaled width of 1920: 1.440625 x 960 = 1383,
    // less 100 is 1283. Height basis 1 measures from the top edge in the same way, 540 - 60 = 480.
    anchor->widthBasis = 2;
    anchor->widthAdd = -100;
    anchor->heightBasis = 1;
    anchor->heightAdd = -60;
    o->SetActive(true);
    const Vector3 p = o->transform().localPosition();
    EXPECT_NEAR(p.x, 1.440625f * 960 - 100, 1e-3);  // 1283
    EXPECT_FLOAT_EQ(p.y, 540 - 60);
    EXPECT_EQ(p.z, 0);
    // The box is a child offset of the object, so it is shifted back by as much as the object
    // moved: 10 - (1283 - 700) = -573 and 20 - (480 - 300) = -160. The area that takes presses
    // thus stays where it was.
    EXPECT_NEAR(box->center.x, 10 - (p.x - 700), 1e-3);
    EXPECT_NEAR(box->center.y, 20 - (p.y - 300), 1e-3);
    ASSERT_EQ(LoginManager::objectResolutionPositions.size(), 1u);
    anchor->SetPosition();  // registered once
    EXPECT_EQ(LoginManager::objectResolutionPositions.size(), 1u);
    // Outside modes 1 and 3 it stays where it is, and still registers.
    LoginManager::ResetObjectResolutionPositions();
    LoginManager::resolutionMode = 2;
    o->transform().SetLocalPosition({1, 2, 3});
    anchor->SetPosition();
    EXPECT_EQ(o->transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(LoginManager::objectResolutionPositions.size(), 1u);
}

TEST_F(ScreenRatioTest, SpritesGrowByScaleOrByTheCanvasGrowth) {
    struct Case {
        const char* name;
        int resizeType;
        bool addSize;
        int width, height;
    };
    // The canvas is 480 wider than 1920. Scaling gives 400 x 1.25 = 500, while adding the growth
    // gives 400 + 480 = 880. The resize type picks the sides that may change, and the height stays
    // 100 throughout because the height scale is 1.
    const Case cases[] = {
        {"scaled", 0, false, 500, 100},
        {"grown with the canvas", 0, true, 880, 100},
        {"width only", 1, true, 880, 100},
        {"height only", 2, true, 400, 100},
        {"neither", 3, true, 400, 100},
    };
    ScreenOf(2400, 1080);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each bar registers itself, so the list is emptied per case to make the count of 1 below
        // speak for this bar alone.
        LoginManager::ResetSpriteResolutionSizes();
        GameObject* o = GameObject::Create("Bar", nullptr, false);
        auto* sprite = o->AddComponent<engine::UISprite>();
        sprite->SetDimensions(400, 100);
        auto* stretch = o->AddComponent<SpriteResolutionSize>();
        stretch->sceneType = kLobby;
        stretch->resizeType = c.resizeType;
        stretch->addSize = c.addSize;
        o->SetActive(true);
        EXPECT_EQ(sprite->width(), c.width);
        EXPECT_EQ(sprite->height(), c.height);
        EXPECT_EQ(LoginManager::spriteResolutionSizes.size(), 1u);
    }
}

TEST_F(ScreenRatioTest, PanelWithARecyclingGridGetsTheColumnsThatFitAndAppliesOnce) {
    ScreenOf(2400, 1080);
    GameObject* o = GameObject::Create("List", nullptr, false);
    o->transform().SetLocalPosition({40, -30, 0});
    auto* panel = o->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0}, {650, 500});
    panel->SetClipOffset({0, 12});
    GameObject* grid = GameObject::Create("Grid", o);
    grid->transform().SetLocalPosition({-225, 150, 0});
    auto* reuse = grid->AddComponent<engine::UIReuseGrid>();
    reuse->cellWidth = 200;
    auto* stretch = o->AddComponent<PanelResolutionSize>();
    stretch->sceneType = kLobby;
    stretch->resizeType = 1;
    stretch->reusegridObj = reuse;
    o->SetActive(true);
    EXPECT_EQ(panel->baseClipSize(), (engine::Vector2{1130, 500}));  // 1.25 x 1920 - (1920 - 650)
    // 1130 / 200 = 5.65, and a column has to fit whole, so there are 5.
    EXPECT_EQ(reuse->columnCount(), 5);
    // The panel grows by 480 around its middle, so its left edge moves out by 240 and the grid has
    // to follow by the same amount.
    EXPECT_FLOAT_EQ(grid->transform().localPosition().x, -225 - 240);
    EXPECT_FLOAT_EQ(grid->transform().localPosition().y, 150);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, 12);  // the height did not change
    // Applying again starts from the base values taken once.
    o->transform().SetLocalPosition({0, 0, 0});
    // If Init took the base values again, the second pass would start from the 1130 wide panel and
    // stretch it further. The position also returns to the (40, -30, 0) recorded the first time,
    // not the one just set.
    stretch->Init();
    stretch->SetSize();
    EXPECT_EQ(panel->baseClipSize(), (engine::Vector2{1130, 500}));
    EXPECT_FLOAT_EQ(grid->transform().localPosition().x, -465);
    EXPECT_EQ(o->transform().localPosition(), (Vector3{40, -30, 0}));
}

TEST_F(ScreenRatioTest, AScreenChangeAppliesScalesCameraAndHelpersAgain) {
    GameObject* run = GameObject::Create("GameManager");
    auto* manager = run->AddComponent<GameManager>();
    // The run's camera is reached through the manager, so it has to be assigned before the screen
    // changes.
    manager->mainCamara = RunCamera();
    GameObject* o = GameObject::Create("Pause");
    auto* anchor = o->AddComponent<ObjectResolutionPosition>();
    anchor->sceneType = kGame;
    anchor->widthBasis = 2;
    anchor->widthAdd = -100;
    anchor->SetPosition();
    GameObject::Create("Detector")->AddComponent<DetectRectChange>();
    app.RunFrames(1);
    // At 1920 x 1080 the right edge is at 960, and 960 - 100 = 860.
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 860);
    Screen::SetResolution(3120, 1080);
    // No helper is called from here on: the detector has to notice the new size by itself, compute
    // the scales and apply them to the camera and the registered anchor.
    app.RunFrames(2);
    EXPECT_NEAR(LoginManager::gameWidthScale, 1.440625f, 1e-5);
    EXPECT_NEAR(manager->mainCamara->rect.width, 0.8865f, 1e-4);
    EXPECT_NEAR(o->transform().localPosition().x, 1283, 1e-3);
    GameObject::DestroyImmediate(o);  // destroyed helpers are skipped
    Screen::SetResolution(2400, 1080);
    app.RunFrames(2);
    EXPECT_NEAR(LoginManager::gameWidthScale, 1.25f, 1e-5);
    // The destroyed anchor is still in the list, so whoever walks the list must check each entry
    // before using it.
    EXPECT_EQ(LoginManager::objectResolutionPositions.size(), 1u);
}

}  // namespace
