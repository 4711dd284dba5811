/*
 * Builds a stage buff icon, fills it from a buff and answers taps on it. CreateTemplate assembles
 * the parts under fixed child names, and Awake finds them by those names and binds the tap.
 * SetInfo then stores the buff that BuffIconClick later reads, so a tap before it does nothing.
 */
#include "run/StageBuffIconObj.h"

#include "buffs/StageBuffData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "run/StageBuffUI.h"

#include <string>

namespace {

constexpr engine::Vector3 kBubbleBelow{0, -88, 0};

std::string Text(const std::string& code) {
    // Without a string table the code itself is shown as the text.
    return MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

template <typename T>
T* ChildPart(engine::GameObject* parent, const char* name) {
    engine::Transform* found = parent->transform().Find(name);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

engine::GameObject* StageBuffIconObj::CreateTemplate(engine::GameObject* parent) {
    // Built switched off, so that the icon wakes with its parts in place.
    auto* object = engine::GameObject::Create("StageBuffIcon", parent, false);
    auto* bg = object->AddComponent<engine::UISprite>();
    bg->SetAtlas("UI");
    bg->SetSpriteName("common_box_150");
    object->AddComponent<engine::UIBoxCollider>()->size = {200, 200, 0};
    object->AddComponent<engine::UIButton>();
    engine::GameObject::Create("Icon", object)->AddComponent<engine::UISprite>()->SetAtlas("Icon");
    engine::GameObject::Create("Name", object)->AddComponent<engine::UILabel>();
    engine::GameObject::Create("Overlap", object)->AddComponent<engine::UILabel>();
    object->AddComponent<StageBuffIconObj>();
    return object;
}

void StageBuffIconObj::Awake() {
    // Links that are already set are kept; only empty ones are looked up.
    if (!bgSprite) bgSprite = GetComponent<engine::UISprite>();
    if (!iconSprite) iconSprite = ChildPart<engine::UISprite>(gameObject(), "Icon");
    if (!buffLabel) buffLabel = ChildPart<engine::UILabel>(gameObject(), "Name");
    if (!overlapLabel) overlapLabel = ChildPart<engine::UILabel>(gameObject(), "Overlap");
    if (auto* button = GetComponent<engine::UIButton>())
        button->onClick.Add(engine::Action::Of(this, &StageBuffIconObj::BuffIconClick));
}

void StageBuffIconObj::SetInfo(const std::shared_ptr<StageBuffData>& buff) {
    data = buff;
    // A null buff leaves the old picture and labels in place, but data is now empty, so taps are
    // ignored.
    if (!data) return;
    const char* bg = nullptr;
    switch (data->buffRarity) {
        case BuffData::BuffRarity::MASTER: bg = "common_box_152"; break;
        case BuffData::BuffRarity::RARE: bg = "common_box_151"; break;
        case BuffData::BuffRarity::NORMAL: bg = "common_box_150"; break;
        // A rarity outside these three keeps the background the icon already has.
        default: break;
    }
    if (bg && bgSprite) bgSprite->SetSpriteName(bg);
    if (iconSprite) iconSprite->SetSpriteName(data->iconName);
    if (buffLabel) buffLabel->SetText(Text(data->name));
    if (overlapLabel) {
        const int most = data->GetMaxOverlapFinal();
        // The stack label stays blank for a buff that cannot stack. Otherwise it shows both kinds
        // of stacks summed against the limit: overlap 2, passiveOverlap 1 and a limit of 5 give
        // "3/5".
        overlapLabel->SetText(most < 2 ? std::string()
                                       : std::to_string(data->overlap + data->passiveOverlap) + "/" + std::to_string(most));
    }
}

void StageBuffIconObj::BuffIconClick() {
    if (stageBuffUI && data) {
        // The offset is added to the icon's local position, so an icon at y = -100 puts the bubble
        // at y = -188.
        stageBuffUI->BuffInfoObjOn(Text(data->explain), transform().localPosition() + kBubbleBelow);
    }
}
