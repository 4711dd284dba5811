#pragma once

// The map gimmicks' sounds: each plays only while its gimmick is on screen, and a looping one
// keeps its slot so that the gimmick stops its own sound, not another that took the slot since.
namespace gimmicksound {

void PlayOnce(int number);
// Starts the loop into slot unless one plays there already.
void StartLoop(int& slot, int number, bool loop = true);
// Stops the sound of slot, if it still plays that number, and forgets the slot.
void Stop(int& slot, int number);

}  // namespace gimmicksound
