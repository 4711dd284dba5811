#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "run/DropItem.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// A coin a broken rock or meteor leaves. It belongs to no map, so nothing else takes it off the
// stage: it goes back hidden to its pool once picked up, fallen out or carried past the left of the
// screen, and the run hears which.
class GimmickDropItem : public DropItem {
public:
    // The gimmick that left it: "rock" or "meteor".
    std::string gimmick;

    void FixedUpdate() override;
    void GetItem() override;
    // Placed again for a new break.
    void Restart(const std::string& leftBy);

protected:
    // What picking it up grants.
    virtual void Collect() { DropItem::GetItem(); }
    virtual int Worth() const;
    virtual const char* Kind() const { return "coin"; }

private:
    void Report(const char* event) const;
    bool out = false;
};

// The wind energy a broken rock or meteor leaves in infinite mode: it flies as a coin does and is
// collected as the maps' wind energy is.
class WindEnergyDropItem : public GimmickDropItem {
protected:
    void Collect() override;
    int Worth() const override;
    const char* Kind() const override { return "windEnergy"; }
};

// The drops made under one parent, each reused once hidden.
class GimmickDropPool : public engine::Component {
public:
    struct Drop {
        std::string prefab;
        GimmickDropItem* item;
    };
    std::vector<Drop> drops;
};

namespace gimmickdrop {

// What a broken rock or meteor (`gimmick`) leaves at a world position under parent: its coin, its
// wind energy in infinite mode, nothing in a hard stage. A hidden drop of the same kind is reused.
DropItem* Leave(engine::GameObject* parent, engine::Vector3 position, const std::string& coinPrefab,
                const std::string& windEnergyPrefab, const std::string& gimmick);

}  // namespace gimmickdrop
