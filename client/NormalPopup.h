#pragma once
#include "client/PopupObj.h"

// The common one- or two-button popup that PopupManager makes.
class NormalPopup : public PopupObj {
public:
    void Init() override;
};
