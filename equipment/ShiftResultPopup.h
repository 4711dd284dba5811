#pragma once
#include "engine/Component.h"

// The panel of a transfer's result. It holds nothing and nothing opens it yet.
class ShiftResultPopup : public engine::Component {};
