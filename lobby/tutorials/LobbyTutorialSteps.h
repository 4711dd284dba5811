#pragma once
#include "lobby/TutorialManager.h"
#include "lobby/TutorialObj.h"
#include "profile/Player.h"

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

// The steps the lobby tutorials share: their start, the release of a locked lobby button, the
// pulsing highlights over a button, and their end.
namespace lobbytutorial {

// START (or the tutorial's own trigger) sets the running flag, restarts the highlight given and
// opens the trigger's first page after its delay; other triggers do nothing.
bool Start(TutorialObj& tutorial, TutorialObj::TutoCheck trigger, TutorialObj::TutoCheck own,
           engine::GameObject* highlight = nullptr);
// The content's unlock flag in the profile.
void Unlock(Player::UnlockContents content);
// A locked content's button shows, takes taps and loses its grey.
void Release(engine::UIButton* button);
// Shows a highlight and plays its pulse from the beginning.
void Restart(engine::GameObject* highlight);
void Show(engine::GameObject* object, bool shown);
// Puts a marker over a target, in world space.
void PlaceOver(engine::GameObject* marker, const engine::GameObject* target);
// The tutorial's end: the running flag cleared, the clear record, a local save.
void End(TutorialObj& tutorial);
// The clear record, the lobby's next checks when `checkAfter`, and the tutorial-complete event.
void Cleared(TutorialManager::TutorialList name, int number, bool checkAfter);
// A highlight part made hidden under the tutorial, for a lobby button.
engine::GameObject* Highlight(TutorialObj& tutorial, const char* name);

}  // namespace lobbytutorial
