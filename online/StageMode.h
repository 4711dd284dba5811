#pragma once

// What the run being played or the next one is. The numbers are the ones saved and sent; the
// stage row's map type numbers its kinds of its own.
enum class StageMode { CHAPTER = 1, GOLDDUNGEON = 2, SCROLLDUNGEON = 3, DAILYDUNGEON = 4, INFINITE = 5, TOURNAMENT = 6 };
