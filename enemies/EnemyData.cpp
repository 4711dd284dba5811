/*
 * Turns the gold text of an enemy row into a low and high pair, and copies a row's working numbers
 * into another EnemyData.
 */
#include "enemies/EnemyData.h"

#include "data/Cell.h"

void EnemyData::SetGoldDrop() {
    const auto pieces = Cell::Split(goldDropString);
    // Empty text counts as no gold, whether the split gives no piece or one empty piece.
    if (pieces.empty() || (pieces.size() == 1 && pieces[0].empty())) {
        goldDrop = {0, 0};
    } else if (pieces.size() == 1) {
        goldDrop = {0, Cell::ParseInt(pieces[0])};
    } else {
        // Pieces after the second are ignored, and the order of the two is not checked.
        goldDrop = {Cell::ParseInt(pieces[0]), Cell::ParseInt(pieces[1])};
    }
}

void EnemyData::SetData(const EnemyData& data) {
    enemyType = data.enemyType;
    life = data.life;
    attack = data.attack;
    moveSpeed = data.moveSpeed;
    range = data.range;
    attackDelay = data.attackDelay;
    hitTime = data.hitTime;
    attackEndDelay = data.attackEndDelay;
    attackSpeed = data.attackSpeed;
    attackAngle = data.attackAngle;
    defenceCount = data.defenceCount;
    // Copies the parsed pair, so SetGoldDrop must have run on the source first.
    goldDrop = data.goldDrop;
    manaDrop = data.manaDrop;
    hpDrop = data.hpDrop;
    scrollDrop = data.scrollDrop;
    sightWidth = data.sightWidth;
    sightHeight = data.sightHeight;
    sightCenterX = data.sightCenterX;
    sightCenterY = data.sightCenterY;
    attackWidth = data.attackWidth;
    attackHeight = data.attackHeight;
    attackCenterX = data.attackCenterX;
    attackCenterY = data.attackCenterY;
}
