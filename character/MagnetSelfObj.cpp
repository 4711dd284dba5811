/*
 * Switches an item's flight on when it enters and off when it leaves, both through Pull. The
 * strength is the overlap at the moment of contact, so a later change does not reach items already
 * inside.
 */
#include "character/MagnetSelfObj.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "run/StageItemObject.h"

void MagnetSelfObj::OnTriggerEnter2D(engine::Collider2D* other) { Pull(other, true); }

void MagnetSelfObj::OnTriggerExit2D(engine::Collider2D* other) { Pull(other, false); }

void MagnetSelfObj::Pull(engine::Collider2D* other, bool on) const {
    if (!other || other->gameObject()->tag != "Item") return;
    auto* item = other->gameObject()->GetComponent<StageItemObject>();
    if (item == nullptr || item->itemType == StageItemData::ItemType::DASH || item->itemType == StageItemData::ItemType::JUMP) return;
    item->SetMoveOn(on, overlap);
}
