/*
 * Builds and fills small reward cells, each with a frame, an icon and an amount. MakeRow creates
 * one cell per x position and calls MakeParts before handing it out, since Init, SetRarity and
 * SetAtlas use the parts without checking them.
 */
#include "modes/PatrolRewardObj.h"

#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void PatrolRewardObj::MakeParts() {
    bgSprite = engine::TakeOrAdd<engine::UISprite>(gameObject());
    iconSprite = engine::PartOrMade<engine::UISprite>(gameObject(), "Icon");
    numLabel = engine::PartOrMade<engine::UILabel>(gameObject(), "Num");
    numLabel->transform().SetLocalPosition({0, -50, 0});
}

std::vector<PatrolRewardObj*> PatrolRewardObj::MakeRow(engine::GameObject* root, std::initializer_list<float> xs) {
    std::vector<PatrolRewardObj*> row;
    for (const float x : xs) {
        engine::GameObject* cell = engine::GameObject::Create("PatrolReward", root);
        cell->transform().SetLocalPosition({x, 0, 0});
        auto* reward = cell->AddComponent<PatrolRewardObj>();
        reward->MakeParts();
        row.push_back(reward);
    }
    return row;
}

// A random amount shows as a range of two, so 3 gives "3~4"; a fixed 0 shows "?". A size of 0 or
// less keeps the icon's present dimensions.
void PatrolRewardObj::Init(const std::string& iconName, int num, int size, bool random) {
    iconSprite->SetSpriteName(iconName);
    if (size > 0) iconSprite->SetDimensions(size, size);
    if (random) {
        numLabel->SetText(std::to_string(num) + "~" + std::to_string(num + 1));
    } else {
        numLabel->SetText(num == 0 ? "?" : std::to_string(num));
    }
}

void PatrolRewardObj::SetRarity(int rarity) {
    static constexpr const char* kFrames[] = {"equipment_frame_green", "equipment_frame_blue", "equipment_frame_purple",
                                              "equipment_frame_yellow", "equipment_frame_red"};
    // Rarities 2 to 6 map to indexes 0 to 4, so 2 is green and 6 is red; anything outside gets the
    // brown frame.
    bgSprite->SetSpriteName(rarity >= 2 && rarity <= 6 ? kFrames[rarity - 2] : "equipment_frame_brown");
}

void PatrolRewardObj::SetAtlas(const std::string& atlas) { iconSprite->SetAtlas(atlas); }
