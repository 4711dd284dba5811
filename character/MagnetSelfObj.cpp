#include "character/MagnetSelfObj.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "run/StageItemObject.h"

void MagnetSelfObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->gameObject()->tag != "Item") return;
    if (auto* item = other->gameObject()->GetComponent<StageItemObject>()) item->SetMoveOn(true, overlap);
}
