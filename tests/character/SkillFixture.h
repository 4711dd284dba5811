#pragma once
#include "CharacterFixture.h"

#include "character/SkillObject.h"

#include <map>
#include <memory>
#include <vector>

namespace charactertest {

// The run's answers on skills, with a skill-point pool that spends as the run's does, and what
// the character told it.
class SkillRunHooks : public FakeRunHooks {
public:
    bool skillAble = true;
    bool cleared = false;
    bool rewardOn = false;
    engine::Decimal sp;
    float runTimeScale = 1;
    int shopsOpened = 0;
    std::vector<int> used;
    std::vector<int> ended;

    bool SkillAble() const override { return skillAble; }
    bool Cleared() const override { return cleared; }
    void SkillUsed(int effect) override { used.push_back(effect); }
    void SkillEnded(int effect) override { ended.push_back(effect); }
    engine::Decimal SkillPoint() const override { return sp; }
    bool UseSkillPoint(float amount) override { return Spend(engine::Decimal::FromFloat(amount)); }
    bool UseSkillPoint(int amount) override { return Spend(engine::Decimal(amount)); }
    void SetRunTimeScale(float scale) override { runTimeScale = scale; }
    bool RewardScreenOn() const override { return rewardOn; }
    void OpenBuffShop() override { ++shopsOpened; }
    // Stage buff stacks held, by uid.
    std::map<int, int> overlaps;
    int StageBuffOverlap(int uid) const override {
        const auto it = overlaps.find(uid);
        return it == overlaps.end() ? -1 : it->second;
    }

private:
    bool Spend(const engine::Decimal& amount) {
        if (sp < amount) return false;
        sp -= amount;
        return true;
    }
};

// A character with the skill hooks; skills are bound as the character's set-up binds row 7.
class SkillTest : public CharacterTest {
public:
    void SetUp() override {
        CharacterTest::SetUp();
        character->runHooks = &skillHooks;
    }

    // A skill kind in the character's skill slot with its visual, woken once its links are set,
    // as a template's are.
    template <typename Kind>
    Kind* AddSkill() {
        engine::GameObject* slot = engine::GameObject::Create("Skill", object, false);
        effect = engine::GameObject::Create("Effect", slot);
        auto* kind = slot->AddComponent<Kind>();
        kind->effectObj = effect;
        character->skillObject = kind;
        return kind;
    }

    void Bind(SkillObject* skill, CharacterSkillData::EFFECT kind, float rarityPower, bool updatable = false) {
        auto row = std::make_shared<CharacterSkillData>();
        row->uid = 7;
        row->effect = kind;
        row->updatable = updatable;
        row->rarePower = rarityPower;
        row->SetRarityPower(3);
        character->SetCharacterSkill(*row);
        skill->characterObject = character;
        skill->Init(row);
        skill->gameObject()->SetActive(true);
        rows.push_back(row);
    }

    SkillRunHooks skillHooks;
    engine::GameObject* effect = nullptr;
    std::vector<std::shared_ptr<CharacterSkillData>> rows;
};

}  // namespace charactertest
