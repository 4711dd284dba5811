#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

// The pictures set on the editor scene for backgrounds and for the middle, left and right block
// pieces, by sprite name. No command reads them.
class MapEditorSpriteManager : public engine::Component {
public:
    std::vector<std::string> bgSprites;
    std::vector<std::string> blockSprites;
    std::vector<std::string> blockLeftSprites;
    std::vector<std::string> blockRightSprites;
};
