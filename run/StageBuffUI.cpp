/*
 * Keeps a grid of icons in step with the stage buffs of the current run. Awake must come first: it
 * finds or makes the child objects and registers the icon template that the grid instantiates.
 * Each refresh then asks for the buffs to show, fills existing icons from the front, makes more
 * when they run out and hides the surplus. The icon list therefore only grows, and an icon's
 * position in it fixes its cell.
 */
#include "run/StageBuffUI.h"

#include "buffs/StageBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/CharacterObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "run/GameManager.h"
#include "run/RunLoadout.h"
#include "run/StageBuffIconObj.h"

namespace {

// The active flag matters only for a child made here; one that is found keeps its own state.
engine::GameObject* ChildOrNew(engine::GameObject* parent, const char* name, bool active = true) {
    engine::Transform* found = parent->transform().Find(name);
    return found ? found->gameObject() : engine::GameObject::Create(name, parent, active);
}

template <typename T>
T* PartOn(engine::GameObject* object) {
    T* part = object->GetComponent<T>();
    return part ? part : object->AddComponent<T>();
}

// A buff whose effect object is switched off is no longer the run's to show.
bool EffectSwitchedOff(const CharacterObject* character, const BuffData& buff) {
    // Without a character, an effect object or its component there is nothing to say the buff is
    // off, so it is shown.
    if (character == nullptr) return false;
    const auto it = character->buffObjDic.find(static_cast<int>(buff.effect));
    if (it == character->buffObjDic.end() || it->second == nullptr) return false;
    const auto* effect = it->second->GetComponent<StageBuffEffectObject>();
    return effect != nullptr && !effect->buffOn;
}

}  // namespace

void StageBuffUI::Awake() {
    if (!buffIconRoot) buffIconRoot = ChildOrNew(gameObject(), "BuffIconRoot");
    if (!buffInfoObj) buffInfoObj = ChildOrNew(gameObject(), "BuffInfo", false);
    // The label hangs under the info object, so that object has to be settled first.
    if (!buffInfoLabel) buffInfoLabel = PartOn<engine::UILabel>(ChildOrNew(buffInfoObj, "Label"));
    if (!dragSprite) dragSprite = PartOn<engine::UISprite>(ChildOrNew(gameObject(), "DragSprite"));
    if (!dragCollider) dragCollider = PartOn<engine::UIBoxCollider>(ChildOrNew(gameObject(), "DragArea"));
    engine::Templates& templates = engine::Application::Current()->templates();
    // The template registry belongs to the application, so an earlier panel may already have put
    // this name there.
    if (!templates.Contains(StageBuffIconObj::kTemplate))
        templates.Register(StageBuffIconObj::kTemplate, StageBuffIconObj::CreateTemplate);
}

std::vector<std::shared_ptr<StageBuffData>> StageBuffUI::ShownBuffs() {
    std::vector<std::shared_ptr<StageBuffData>> shown;
    const GameManager* run = GameManager::instance;
    // Outside a run the list is empty, which makes the refresh hide every icon.
    if (run == nullptr || run->runLoadout == nullptr) return shown;
    for (const auto& [uid, buff] : run->runLoadout->stageBuffDic) {
        if (buff != nullptr && !EffectSwitchedOff(run->playerObj, *buff)) shown.push_back(buff);
    }
    return shown;
}

void StageBuffUI::SetBuffIcon() {
    // Taken before the loop, because new icons are appended to the same list while it runs.
    const int kept = static_cast<int>(buffIconList.size());
    int i = 0;
    for (const std::shared_ptr<StageBuffData>& buff : ShownBuffs()) {
        StageBuffIconObj* icon = nullptr;
        if (i < kept) {
            icon = buffIconList[i];
            icon->gameObject()->SetActive(true);
        } else {
            engine::GameObject* made = engine::Application::Current()->templates().Instantiate(StageBuffIconObj::kTemplate, buffIconRoot);
            // Leaves i at the number of icons really filled, so the sizes below count no missing
            // icon.
            if (made == nullptr) break;  // the registry has reported it
            made->transform().SetLocalScale(engine::Vector3::One());
            // Slot 7 falls in column 2 of row 1: x is 2 * 230 - 460 = 0 and y is 138 - 285 = -147.
            // A reused icon keeps its slot and needs no placing.
            made->transform().SetLocalPosition({static_cast<float>((i % kColumns) * kColumnStep + kFirstColumnX),
                                                static_cast<float>(kFirstRowY - (i / kColumns) * kRowStep), 0});
            made->SetActive(true);
            icon = PartOn<StageBuffIconObj>(made);
            icon->stageBuffUI = this;
            buffIconList.push_back(icon);
        }
        icon->SetInfo(buff);
        icon->SetIndex(i);
        ++i;
    }
    const int shown = i;
    // Six buffs make two rows: 5 / 5 * 285 + 273 = 558. With none shown the sprite keeps its last
    // height.
    if (shown >= 1) dragSprite->SetHeight((shown - 1) / kColumns * kRowStep + kRowHeight);
    const int rows = shown / kColumns * kRowStep + kRowHeight;
    dragCollider->size = {static_cast<float>(kDragWidth), static_cast<float>(rows), 1};
    dragCollider->center = {0, static_cast<float>((-kRowHeight - shown / kColumns * kRowStep) / 2), 0};
    // Icons past the shown count are hidden rather than destroyed, ready for a longer list later.
    for (int left = shown; left < kept; ++left) buffIconList[left]->gameObject()->SetActive(false);
}

void StageBuffUI::BuffInfoObjOn(const std::string& text, engine::Vector3 position) {
    buffInfoObj->transform().SetLocalPosition(position);
    buffInfoObj->SetActive(true);
    buffInfoLabel->SetText(text);
}
