#pragma once
#include "engine/Component.h"

#include <memory>

class MapDecoObjData;

// A map's decoration: it only stands at its row's place.
class MapDecoObj : public engine::Component {
public:
    std::shared_ptr<MapDecoObjData> mapDecoObjData;

    void SetData(std::shared_ptr<MapDecoObjData> data) { mapDecoObjData = std::move(data); }
    void SetPosition();
};
