/*
 * Runs a bomb from throw to reuse: Init resets it, Shot starts the fuse, and either an enemy's
 * touch or the end of the fuse leads to Explode. The explosion flag lets only one of the two set
 * it off. Disable then restores the parts the blast hid and hands the bomb back to its owner.
 */
#include "buffs/JumpAttackSubObj.h"

#include "buffs/BuffHits.h"
#include "buffs/JumpAttackSubBuffObj.h"
#include "buffs/JumpAttackSubCheck.h"
#include "buffs/JumpAttackSubExplosion.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void JumpAttackSubCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (bomb != nullptr && other != nullptr && buffhits::IsEnemyTag(*other->gameObject())) bomb->EnemyEnter();
}

void JumpAttackSubObj::Init(int attack, float fuse) {
    atk = attack;
    duration = fuse;
    explosion = false;
    if (jumpAttackSubExplosion != nullptr) jumpAttackSubExplosion->atk = attack;
    // Undoes the full freeze of the last blast while still keeping the bomb from rotating.
    if (body != nullptr) body->SetConstraints(engine::Rigidbody2D::Constraints::FreezeRotation);
}

void JumpAttackSubObj::Shot() {
    buffhits::MoveUnder(*gameObject(), buffhits::StageRootObject());
    // A fuse left from an earlier throw must not set off this one.
    StopCoroutine(autoCoroutine);
    autoCoroutine = StartCoroutine(AutoExplosion());
    buffhits::Play(animator, "03_fx_bomb");
}

void JumpAttackSubObj::EnemyEnter() {
    // Several enemies may touch the bomb; those after the first change nothing.
    if (explosion) return;
    StopCoroutine(autoCoroutine);
    autoCoroutine = {};
    Explode();
}

engine::Routine JumpAttackSubObj::AutoExplosion() {
    co_await engine::WaitForSeconds(duration);
    // This routine is already ending, so its handle is dropped rather than stopped.
    autoCoroutine = {};
    if (!explosion) Explode();
}

void JumpAttackSubObj::Explode() {
    explosion = true;
    if (body != nullptr) {
        body->SetVelocity({0, 0});
        // Holds the blast where the bomb burst.
        body->SetConstraints(engine::Rigidbody2D::Constraints::FreezeAll);
    }
    if (spriteRootObj != nullptr) spriteRootObj->SetActive(false);
    // The contact trigger goes off with the sprite, leaving just the blast area active.
    if (enemyCheckObj != nullptr) enemyCheckObj->SetActive(false);
    if (jumpAttackSubExplosion != nullptr) {
        jumpAttackSubExplosion->gameObject()->SetActive(true);
        buffhits::PlaySound(kBlastSound);
        if (engine::ParticleSystem* particles = jumpAttackSubExplosion->explosionEffect) particles->Play();
    }
    StartCoroutine(Disable());
}

engine::Routine JumpAttackSubObj::Disable() {
    co_await engine::WaitForSeconds(kBlastSeconds);
    // The sprite and trigger come back and the blast is hidden, so the next throw starts with a
    // whole bomb.
    if (spriteRootObj != nullptr) spriteRootObj->SetActive(true);
    if (enemyCheckObj != nullptr) enemyCheckObj->SetActive(true);
    if (jumpAttackSubExplosion != nullptr) jumpAttackSubExplosion->gameObject()->SetActive(false);
    Retire();
    gameObject()->SetActive(false);
}

void JumpAttackSubObj::Retire() {
    if (buffRoot != nullptr) buffRoot->ReturnBomb(this);
}
