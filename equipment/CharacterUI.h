#pragma once
#include "lobby/LobbyPanel.h"

#include <map>
#include <string>

namespace engine {
class UISprite;
}  // namespace engine

class LobbyCharacterObj;

// The character panel. Only its opening and closing are here yet, and a list that stays empty.
class CharacterUI : public LobbyPanel {
public:
    std::string characterPrefab;
    engine::GameObject* characterListRoot = nullptr;
    engine::UISprite* selectedCharacterSprite = nullptr;
    std::map<int, LobbyCharacterObj*> LobbyCharacterObjDic;

    // The list anew, with no character in it.
    void CreateCharacter() { LobbyCharacterObjDic.clear(); }
};
