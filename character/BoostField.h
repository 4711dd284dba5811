#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

class CharacterObject;
class MagnetSelfObj;
class StageRoot;

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

// What the dash item's dash and the infinite-mode wind field share: the magnet field sized by the
// character's MAGNET buff, the pause at a boss, the breakable blocks on the way and the character
// given back at the end.
namespace boostfield {

StageRoot* StageOf(const CharacterObject* character);
void SetMeleeSensor(const CharacterObject& character, bool on);
// Shows the magnet field one stronger and larger per MAGNET stack, hiding the buff's own picture
// while it stands in for it; returns the stacks.
int MagnetOn(const CharacterObject& character, MagnetSelfObj* magnet);
// The field back to rest and hidden, the buff's picture shown again when it was hidden.
void MagnetOff(const CharacterObject& character, MagnetSelfObj* magnet, int stacks);
// A boss in the way: the root at its base place at base speed for a second, then on at dash speed.
engine::Routine BossPause(CharacterObject* character);
// A breakable block the field stays in gets the character's collision.
void BreakBlock(CharacterObject* character, engine::Collider2D* other);
// The skill and lock flags cleared, the way ahead opened when nothing is sensed in it, the normal
// state, the melee sensor shown.
void Release(CharacterObject& character);

// A field's striking box, switched off while the field rests so that the physics does not carry it
// along. A box left on would have met what already lies in it when the field starts, long before
// the start: those are listed as the box comes on and count as met until they leave.
class FieldBox {
public:
    void Take(engine::BoxCollider2D* collider);
    // metBefore: what lies in the box now is taken as met before the start.
    void SetOn(bool on, bool metBefore);
    bool MetBefore(const engine::Collider2D* other) const;
    void Left(const engine::Collider2D* other);

private:
    engine::BoxCollider2D* box = nullptr;
    std::vector<engine::ObjectId> inside;
};

}  // namespace boostfield
