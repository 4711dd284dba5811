#pragma once
#include "lobby/tutorials/TutorialPage.h"

// A tutorial's message page: a pointing page that adds nothing of its own.
class TutorialMessagePage : public TutorialPage {};
