#pragma once

#include <initializer_list>

// The physics layers of the run's own objects. The run's triggers and drops are read only by the
// character, so their rows leave out everything else: a trigger the enemies walk through, or a
// drop flying past the ground, would otherwise make a contact at every step that nobody reads.
namespace runlayers {

// The character's body (the capsule tagged "Player" and its magnets).
constexpr int kCharacter = 3;
// The character's hit boxes and boosted boxes.
constexpr int kCharacterAttack = 8;
// The character's own sensors (ground, front, attack reach, safe landing).
constexpr int kCharacterSensor = 19;
// The character's decoys.
constexpr int kDecoy = 17;
// The maps' triggers and the tutorial points, which answer the character's body alone.
constexpr int kCharacterTrigger = 18;
// The dash's and the wind field's magnets. A magnet pulls the items alone, so it passes the enemies'
// own parts, which read nothing but the character's tagged parts: on the character's layer it met
// every enemy body and sight under it at every step.
constexpr int kFieldMagnet = 21;

// Layer meets these layers and nothing else; a row already so costs nothing.
void MeetOnly(int layer, std::initializer_list<int> others);

}  // namespace runlayers
