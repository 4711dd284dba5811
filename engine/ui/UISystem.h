#pragma once
#include "engine/Math.h"
#include "engine/Object.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class UIAtlas;
class UIBehaviour;
class UIFont;
class UIPanel;
class UIRoot;
class UIToggle;

// The headless UI: the screen size, the canvas the UI root scales to, the fonts and atlases of the
// content data, pointer hit testing and event delivery before Update (ProcessInput), and the
// layout pass after LateUpdate (LateTick): anchors, scroll motion, recycling grids, resize
// notices, then the panels' batches.
class UISystem {
public:
    UISystem();
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    void ProcessInput();
    void LateTick();

    // The device screen in pixels (engine::Screen, kept by the render system).
    int screenWidth() const;
    int screenHeight() const;
    // The canvas in design points (the active UI root's, else the 1920 x 1080 design's).
    Vector2 canvasSize() const;
    static Vector2 FitCanvas(int screenWidth, int screenHeight, int designWidth, int designHeight);
    // Device pixels (from the bottom left) to world coordinates on the UI canvas, and back.
    Vector3 ScreenToWorld(Vector2 pixel) const;
    Vector2 WorldToScreen(Vector3 world) const;
    UIRoot* root() const;

    // Content data: the "fonts" and "atlases" kinds of the application's content, read at first
    // use. Fonts and atlases added by hand (tests) stand beside them and replace one of their name.
    const UIFont* FindFont(std::string_view name);
    // The named font, else the content's default font, else built-in metrics.
    const UIFont& FontOrDefault(std::string_view name);
    const UIAtlas* FindAtlas(std::string_view name);
    void AddFont(const UIFont& font);
    void AddAtlas(const UIAtlas& atlas);
    void LoadContent();

    // The topmost object taking the pointer at a screen position, or nullptr.
    GameObject* Raycast(Vector2 screenPixel) const;
    // The pointer's object while it is down, the selected object (the last one pressed).
    GameObject* pressedObject() const;
    GameObject* selectedObject() const;
    // Makes an object the selected one (nullptr for none), with the select notices.
    void SetSelection(GameObject* object);
    // The world position of the last press or drag, for link taps.
    Vector3 lastTouchPosition() const { return lastTouch; }
    // How far (design points) the pointer must move before a press becomes a drag, and how long
    // (unscaled seconds) before it counts as a hold.
    float dragThreshold = 10;
    float holdSeconds = 0.5f;

    // What a screen shows: one line per active object below (and including) the screen's object
    // that has something to show, as "path [kind] details ...", in hierarchy order.
    std::string DumpTree(const GameObject* screen) const;

    // The active toggle of a group, or nullptr.
    UIToggle* GetActiveToggle(int group) const;
    std::vector<UIToggle*> Toggles(int group) const;

    // Something that decides batches changed; the panels rebuild at the end of the frame.
    void MarkChanged() { ++changeCount; }
    // Rebuilds every panel's batches now when something changed, with the rebuild notices.
    void RebuildPanels();

private:
    friend class UIBehaviour;
    // What a member is, decided once after its construction has finished.
    enum Kind { kWidget, kPanel, kRoot, kRectListener, kToggle, kCollider, kHandler };
    void Register(UIBehaviour* b);
    void Unregister(UIBehaviour* b);
    void Classify() const;
    void Compact();
    void NotifyRectChanges();
    template <typename T>
    static constexpr Kind KindOf();
    template <typename T>
    std::vector<T*> Members() const;

    std::vector<UIBehaviour*> members;
    // The members the UI pass steps, in the same order: all but those of a type found idle there.
    std::vector<UIBehaviour*> stepped;
    mutable std::vector<UIBehaviour*> unclassified;
    mutable std::array<std::vector<UIBehaviour*>, 7> byKind;  // by Kind
    // The kinds of each concrete type met so far: the casts run once per type, not per component.
    // Whether the type keeps the UI pass's do-nothing step is learnt at its first step; the entries
    // stay in place as types are added, for the members to point at.
    struct TypeNote {
        uint8_t kinds = 0;
        bool passIdle = false;
    };
    mutable std::unordered_map<std::type_index, TypeNote> kindsByType;
    bool membersHaveHoles = false;
    uint64_t nextSequence = 1;

    bool contentLoaded = false;
    std::string defaultFont;
    std::map<std::string, std::unique_ptr<UIFont>, std::less<>> fonts;
    std::map<std::string, std::unique_ptr<UIAtlas>, std::less<>> atlases;
    std::vector<std::string> warnedFonts;

    Handle<GameObject> pressed, selected;
    Vector3 pressWorld, lastDragWorld, lastTouch;
    double pressTime = 0;
    bool dragging = false, holdSent = false;

    uint64_t changeCount = 1, builtCount = 0;
};

}  // namespace engine
