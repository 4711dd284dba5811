#include "app/AutoPlay.h"

#include "buffs/BuffCombination.h"
#include "buffs/BuffShopButton.h"
#include "buffs/BuffSelectPopupObj.h"
#include "buffs/BuffShopMultiButton.h"
#include "buffs/BuffShopUI.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterObject.h"
#include "data/DBManager.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "lobby/TutorialObj.h"
#include "run/DailyInfoUI.h"
#include "run/GameManager.h"
#include "run/GameResultUI.h"
#include "run/GameSceneManager.h"
#include "run/CircleTimerButton.h"
#include "run/GameUI.h"
#include "run/GameUIButtons.h"
#include "run/MapObject.h"
#include "run/NewInfoUI.h"
#include "run/RevivalPopup.h"
#include "run/RunLoadout.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool Shown(const engine::UIButton* button) {
    return button != nullptr && button->gameObject()->activeInHierarchy() && button->interactable();
}

// With the auto attack on, the right-hand button is a jump button: attack taps wait for the
// auto-attack toggle to show its off mark.
bool AutoAttackOn(const engine::GameObject* panel) {
    const engine::Transform* mark = panel != nullptr ? panel->transform().Find("AutoAttackButton/On") : nullptr;
    return mark != nullptr && mark->gameObject()->activeSelf();
}

double Seconds() { return engine::Time::ToSeconds(engine::Time::UnscaledTicks()); }

}  // namespace

AutoPlay::~AutoPlay() { *alive = false; }

void AutoPlay::Start() {
    if (started) return;
    started = true;
    engine::MainThreadQueue::Main().Post([this, alive = alive] {
        if (*alive) Frame();
    });
}

bool AutoPlay::Tap(engine::UIButton* button) {
    // A tap is a press and a release a frame later; a press in between would hold the pointer.
    if (tapWait > 0 || !Shown(button)) return false;
    tapWait = kTapFrames;
    const engine::Vector3 at = button->gameObject()->transform().position();
    engine::Input::TapPointer(engine::Application::Current()->ui().WorldToScreen(at));
    return true;
}

bool AutoPlay::TapOn(const char* screen, const char* name, engine::UIButton* button, int buff, const char* why) {
    if (!Tap(button)) return false;
    tapWhy = why;
    if (onTap) onTap(screen, name, buff);
    tapWhy = nullptr;
    return true;
}

void AutoPlay::Frame() {
    engine::MainThreadQueue::Main().Post([this, alive = alive] {
        if (*alive) Frame();
    });
    if (tapWait > 0) --tapWait;
    // A tutorial's clear or unlock may come as its scene ends.
    tutorials.LookAtProfile();
    GameUI* screen = GameUI::instance;
    if (screen == nullptr) {
        view.reset();
        rings.clear();
        ringCount = 0;
        threats.clear();
        return;
    }
    const GameManager* run = GameManager::instance;
    if (AnswerTutorials(*screen)) return;
    if (GameResultUI* result = run != nullptr ? run->gameResultUI : nullptr;
        result != nullptr && result->ui != nullptr && result->ui->activeInHierarchy()) {
        LeaveResult(*result);
        return;
    }
    skipTapped = false;
    if (RevivalPopup* popup = RevivalPopup::instance; popup != nullptr && popup->ui != nullptr && popup->ui->activeInHierarchy()) {
        AnswerRevival(*popup);
        return;
    }
    // The offer has closed: the run goes on, or its result comes.
    if (revivalSeen >= 0 && onRevival) {
        const RevivalPopup* popup = RevivalPopup::instance;
        onRevival(revivalPaid ? "jewels" : revivalAdTries > 0 ? "ad" : "none", popup != nullptr && popup->revived);
    }
    revivalSeen = -1;
    revivalPaid = false;
    revivalAdTries = 0;
    // A first-appearance card is closed once its close mark shows.
    if (NewInfoUI* card = screen->newInfoUI; card != nullptr && card->IsOpen()) {
        if (card->closeLabelObj != nullptr && card->closeLabelObj->activeInHierarchy()) {
            TapOn("newInfo", "close", card->closeButton);
        }
        return;
    }
    if (BuffShopUI* shop = screen->buffShopUI; shop != nullptr && shop->IsOpen()) {
        PickOffer(*shop);
        return;
    }
    shopRerolled = false;
    // A daily dungeon's card of the day's effects holds the run until its confirm shows.
    if (DailyInfoUI* daily = screen->dailyInfoUI; daily != nullptr && daily->ui != nullptr && daily->ui->activeInHierarchy()) {
        TapOn("dailyInfo", "confirm", daily->closeButton);
        return;
    }
    if (AnswerRings(*screen)) return;
    PlayRun(*screen);
}

bool AutoPlay::AnswerTutorials(GameUI& screen) {
    const auto answered = [this](const TutorialObj& tutorial) {
        engine::UIButton* button = nullptr;
        if (!tutorials.Answer(tutorial, button)) return false;
        if (button != nullptr) TapOn("tutorial", tutorials.TappedPage().c_str(), button);
        return true;
    };
    // The run's own tutorial, and the first-death tutorial its result screen places on the screen
    // (a tutorial is the root of the template it comes from, so it stands right below the screen).
    const GameManager* run = GameManager::instance;
    if (run != nullptr && run->tutorialObj != nullptr && answered(*run->tutorialObj)) return true;
    for (const engine::Transform* child : screen.transform().Children()) {
        const engine::GameObject* object = child->gameObject();
        if (!object->activeInHierarchy()) continue;
        if (const TutorialObj* tutorial = object->GetComponent<TutorialObj>(); tutorial != nullptr && answered(*tutorial)) {
            return true;
        }
    }
    return false;
}

bool AutoPlay::SeeTheWay(float& runnerX, float& stageX) {
    const GameManager* run = GameManager::instance;
    const GameSceneManager* scene = run != nullptr ? run->gameSceneManager : nullptr;
    if (scene == nullptr || scene->stageRoot == nullptr || scene->playerRoot == nullptr) return false;
    engine::GameObject* root = scene->stageRoot->gameObject();
    if (!view || stageRoot.Get() != root) {
        stageRoot = root;
        view.emplace(root);
    }
    // Where the character stands: mostly the player root's place, but a block the scroll presses
    // against it carries it back, and the way it must jump is then ahead of it, not of the root.
    const CharacterObject* character = run->playerObj;
    runnerX = (character != nullptr ? character->transform() : scene->playerRoot->transform()).position().x;
    stageX = root->transform().position().x;
    return true;
}

void AutoPlay::PlayRun(GameUI& screen) {
    const engine::Transform* panelAt = screen.transform().Find("Panel");
    const engine::GameObject* panel = panelAt != nullptr ? panelAt->gameObject() : nullptr;
    // A button is looked up where its tap is tried: most frames try none.
    const auto button = [panel](std::string_view name) { return engine::FindChildComponent<engine::UIButton>(panel, name); };
    const double now = engine::Time::time();

    float runnerX = 0;
    float stageX = 0;
    bool jumpAhead = false;
    bool jumpSoon = false;
    bool wayClear = false;
    if (SeeTheWay(runnerX, stageX)) {
        if (WatchProgress(now, runnerX, stageX, button("JumpButton"))) return;
        const MapAheadView::Ahead ahead = view->Look(runnerX, sight.range);
        jumpAhead = ahead.gap || ahead.block;
        // A tap can fall into the part of an attack that drops input, so taps repeat while the
        // edge or the rise is ahead; a tap with no jump left does nothing. The repeats stop after
        // a few, so one edge never spends more than the jumps there are.
        const float blockLead = ahead.blockHeight <= sight.lowBlockHeight ? sight.lowBlockLead : sight.highBlockLead;
        const bool gapNear = ahead.gap && *ahead.gap <= sight.gapLead &&
                             (*ahead.gap > 0.0f || !ahead.gapEnd || *ahead.gapEnd > sight.farSideNear);
        const bool blockNear = ahead.block && *ahead.block <= blockLead;
        const bool need = gapNear || blockNear;
        // The taps are spent once the edge has passed, or once the runner is down again still
        // facing it (a wall that stopped the run).
        if ((!need && now - lastNeed > sight.retapEvery * 2) || now - lastJump > sight.airTime) needTaps = 0;
        // A rise right after the last edge gets taps of its own: the scroll may bring it before
        // the taps of the last one are given back. Its face keeps its place on the stage.
        if (blockNear && !gapNear) {
            const float face = runnerX + *ahead.block - stageX;
            if (std::fabs(face - lastFace) > kSameFace) needTaps = 0;
            lastFace = face;
        }
        if (need) lastNeed = now;
        jumpSoon = need;
        wayClear = !jumpAhead && now - lastNeed > sight.airTime;
        const bool wantJump = need && needTaps < sight.tapsPerEdge && now - lastJump >= sight.retapEvery;
        if (wantJump && Tap(button("JumpButton"))) {
            lastJump = now;
            ++needTaps;
            ++jumpTaps;
            return;
        }
    }
    // A guard would hold the jump the way soon asks for: the player jumps instead.
    if (!jumpSoon && WatchStrikes(now, button("GuardButton"))) {
        lastGuard = now;
        return;
    }
    const bool guarding = now - lastGuard < sight.guardHold;
    if (wayClear && !guarding && WatchAir(now, button("JumpButton"))) return;
    // The skill button is pressed whenever its glow shows it can be while no jump is in sight or
    // in the air: the skill would cut the jump short, or hold the taps that make it.
    const bool airborne = now - lastJump < sight.airTime;
    if (!jumpAhead && !airborne && !guarding && SkillLit(panel) && Tap(button("SkillButton"))) {
        ++skillTaps;
        return;
    }
    if (!AutoAttackOn(panel) && now - lastAttack >= sight.attackEvery && Tap(button("AttackButton"))) {
        lastAttack = now;
        ++attackTaps;
    }
}

bool AutoPlay::WatchProgress(double now, float runnerX, float stageX, engine::UIButton* jump) {
    // A screen that held the player (a shop, a card, the revival offer) is no time lost.
    const int64_t frame = engine::Time::frameCount();
    if (lastRunFrame != frame - 1) progressX.reset();
    lastRunFrame = frame;
    bool enemyInFront = false;
    bool bossFight = false;
    if (const GameManager* run = GameManager::instance) {
        const float runnerY = run->playerObj != nullptr ? run->playerObj->transform().position().y : 0.0f;
        for (const EnemyObject* enemy : run->enemyList) {
            if (enemy == nullptr || !enemy->gameObject()->activeInHierarchy()) continue;
            const engine::Vector3 at = enemy->transform().position();
            if (at.x > runnerX - 0.5f && at.x < runnerX + sight.enemyFront && std::fabs(at.y - runnerY) < sight.enemyFront) {
                enemyInFront = true;
            }
        }
        // A boss's entrance and fight hold the scroll until the boss falls; its own clock ends it.
        bossFight = run->GetBossOn() || (run->bossObj != nullptr && run->bossObj->gameObject()->activeInHierarchy());
    }
    if (!progressX || *progressX - stageX > kProgress || bossFight) {
        progressX = stageX;
        progressTime = now;
        return false;
    }
    const double still = now - progressTime;
    if (still >= sight.stuckAfter) {
        if (!stuck) stuck = Stuck{MapAt(runnerX), runnerX - stageX, now};
        return false;
    }
    // The scroll stands with nothing to fight: a wall or a pit's side holds the character.
    if (enemyInFront || still < sight.standStill || now - lastUnstick < sight.unstickEvery || !Tap(jump)) return false;
    lastUnstick = now;
    lastJump = now;
    ++jumpTaps;
    return true;
}

bool AutoPlay::SkillLit(const engine::GameObject* panel) {
    const engine::GameObject* glow = engine::FindChild(panel, "SkillButton/ActiveEffect");
    return glow != nullptr && glow->activeInHierarchy();
}

bool AutoPlay::WatchStrikes(double now, engine::UIButton* guard) {
    const GameManager* run = GameManager::instance;
    const CharacterObject* character = run != nullptr ? run->playerObj : nullptr;
    if (character == nullptr) return false;
    const engine::Vector3 me = character->transform().position();
    const auto known = [this](const engine::GameObject* object) {
        return std::find_if(threats.begin(), threats.end(), [object](const Threat& t) { return t.object.Get() == object; });
    };
    // Threats gone from sight are forgotten.
    std::erase_if(threats, [](const Threat& t) {
        const engine::GameObject* object = t.object.Get();
        return object == nullptr || !object->activeInHierarchy();
    });
    for (const EnemyObject* enemy : run->enemyList) {
        if (enemy == nullptr || !enemy->gameObject()->activeInHierarchy()) continue;
        // A strike begins with the wind-up of an enemy in front.
        const engine::Vector3 at = enemy->transform().position();
        const bool inFront = at.x > me.x - 0.5f && at.x - me.x < sight.strikeReach && std::fabs(at.y - me.y) < sight.strikeReach;
        const bool windUp = enemy->animator != nullptr && enemy->animator->GetCurrentAnimatorStateInfo(0).IsName("AttackReady");
        engine::GameObject* body = enemy->gameObject();
        // The hand draws its timing once, as the strike is seen.
        const auto strike = [&] {
            return Threat{engine::Handle<engine::GameObject>(body), true, 0, at, now,
                          now + hand.Range(sight.strikeTapEarliest, sight.strikeTapLatest), 0, false};
        };
        if (auto seen = known(body); seen != threats.end()) {
            // An enemy coming at the character that winds up is answered as a strike; once a strike
            // is answered and over, the enemy's next move is a new threat.
            if (windUp && !seen->windUp && !seen->answered && inFront) *seen = strike();
            else if (seen->windUp && !windUp && seen->answered) threats.erase(seen);
        } else if (inFront && windUp) {
            threats.push_back(strike());
        } else if (inFront) {
            threats.push_back({engine::Handle<engine::GameObject>(body), false, sight.bodyReach, at, now, 0,
                               hand.Range(sight.shotTapEarliest, sight.shotTapLatest), false});
        }
        // Shots in flight toward the character at about its height.
        for (engine::GameObject* shot : enemy->usedBulletList) {
            if (shot == nullptr || !shot->activeInHierarchy()) continue;
            const engine::Vector3 place = shot->transform().position();
            if (std::fabs(place.y - (me.y + 1)) > sight.shotHeight) continue;
            if (known(shot) == threats.end()) {
                threats.push_back({engine::Handle<engine::GameObject>(shot), false, 0, place, now, 0,
                                   hand.Range(sight.shotTapEarliest, sight.shotTapLatest), false});
            }
        }
    }
    // A wind-up is answered at its drawn time; a shot or a body coming at the character, whose
    // speed is read from its last two places, when its time to reach the character comes down to
    // the hand's lead (a lead below zero is a tap after it struck).
    std::vector<Threat*> dueNow;
    for (Threat& threat : threats) {
        if (threat.answered) continue;
        if (threat.windUp) {
            if (now >= threat.due) dueNow.push_back(&threat);
            continue;
        }
        const engine::Vector3 place = threat.object.Get()->transform().position();
        const double dt = now - threat.lastSeen;
        if (dt <= 0) continue;
        const float speed = static_cast<float>((threat.lastAt.x - place.x) / dt);
        const float gap = place.x - me.x - threat.reach;
        if (speed > 0 && gap > -0.5f && gap / speed <= threat.lead) dueNow.push_back(&threat);
        threat.lastAt = place;
        threat.lastSeen = now;
    }
    if (dueNow.empty() || !Tap(guard)) return false;
    for (Threat* threat : dueNow) threat->answered = true;
    ++guardTaps;
    return true;
}

bool AutoPlay::WatchAir(double now, engine::UIButton* jump) {
    const GameManager* run = GameManager::instance;
    const CharacterObject* character = run != nullptr ? run->playerObj : nullptr;
    if (character == nullptr) return false;
    const engine::Vector3 me = character->transform().position();
    // Up from a jump of its own: the air jump once a jump, while it still rises to its height.
    const bool up = now - lastJump < sight.airTime;
    if (up && (lastFrontJump == lastJump || now - lastJump > sight.airTime / 2)) return false;
    if (!up && now - lastJump < sight.retapEvery * 2) return false;
    bool wanted = false;
    for (const EnemyObject* enemy : run->enemyList) {
        if (enemy == nullptr || enemy->dead || !enemy->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 at = enemy->transform().position();
        const float ahead = at.x - me.x;
        const float above = at.y - me.y;
        if (up) wanted = ahead > 0 && ahead < sight.frontReach && std::fabs(above - 1) < sight.frontHeight;
        else wanted = ahead > 0 && ahead < sight.riseReach && above > sight.riseLow && above < sight.riseHigh;
        if (wanted) break;
    }
    if (!wanted || !Tap(jump)) return false;
    lastJump = now;
    if (up) lastFrontJump = now;
    ++jumpTaps;
    ++airAttackTaps;
    return true;
}

std::string AutoPlay::MapAt(float x) const {
    const engine::GameObject* root = stageRoot.Get();
    if (root == nullptr) return {};
    // The maps follow one another from the left: the one under x starts last before it.
    std::string name;
    float best = -1e9f;
    const std::function<void(const engine::GameObject&)> look = [&](const engine::GameObject& parent) {
        for (const engine::Transform* child : parent.transform().Children()) {
            const engine::GameObject* object = child->gameObject();
            if (!object->activeInHierarchy()) continue;
            const auto* map = object->GetComponent<MapObject>();
            if (map == nullptr) continue;
            const float left = object->transform().position().x;
            if (left <= x && left > best) {
                best = left;
                name = map->mapName;
            }
            look(*object);
        }
    };
    look(*root);
    return name;
}

bool AutoPlay::AnswerRings(GameUI& screen) {
    // A ring once answered or gone tells its result: the ring's own hit or miss mark.
    for (auto it = rings.begin(); it != rings.end();) {
        CircleTimerButton* ring = it->ring.Get();
        if (ring != nullptr && ring->gameObject()->activeInHierarchy() && !ring->pressed) {
            ++it;
            continue;
        }
        // A hit flashes the layout's success effect where the ring stood.
        bool hit = false;
        if (const GameUIButtons* layout = it->layout.Get(); layout != nullptr && ring != nullptr && it->tapped) {
            const auto* flash = layout->circleSuccessEffect;
            hit = flash != nullptr && flash->gameObject()->activeInHierarchy() &&
                  (flash->transform().position() - ring->transform().position()).Magnitude() < 0.01f;
        }
        if (onDuel) onDuel(it->number, hit);
        it = rings.erase(it);
    }
    bool any = false;
    for (GameUIButtons* layout : screen.gameUIButtons) {
        if (layout == nullptr) continue;
        for (CircleTimerButton* ring : layout->circleTimerButtonList) {
            if (ring == nullptr || !ring->gameObject()->activeInHierarchy() || ring->pressed) continue;
            any = true;
            const auto scale = [](const auto* part) {
                return part != nullptr ? part->transform().localScale().x : 0.0f;
            };
            const float in = scale(ring->circleButtonSprite);
            const float out = scale(ring->circleButtonOutSprite);
            const float now = scale(ring->circleButtonTimingSpriteTween);
            auto seen = std::find_if(rings.begin(), rings.end(), [ring](const Ring& r) { return r.ring.Get() == ring; });
            if (seen == rings.end()) {
                // The player aims at the ring's middle between the circles and misses by a hand's error.
                const float window = out - in;
                const float aim = (in + out) / 2 + hand.Range(-sight.ringError, sight.ringError) * window;
                rings.push_back({engine::Handle<CircleTimerButton>(ring), engine::Handle<GameUIButtons>(layout), ++ringCount, aim});
                seen = std::prev(rings.end());
            }
            if (seen->tapped || now > seen->aim) continue;
            engine::UIButton* button = ring->gameObject()->GetComponent<engine::UIButton>();
            if (Tap(button)) seen->tapped = true;
        }
    }
    return any;
}

void AutoPlay::PickOffer(BuffShopUI& shop) {
    // A pick taken plays its animation, and the next deal or the close follows on its own.
    if (shop.getBuff) return;
    if (shop.multiSelectUI != nullptr && shop.multiSelectUI->activeInHierarchy()) {
        if (BuffSelectPopupObj* popup = shop.buffSelectPopup; popup != nullptr && popup->ui != nullptr && popup->ui->activeInHierarchy()) {
            TapOn("buffShop", "confirm", popup->confirmButton);
            return;
        }
        for (BuffShopMultiButton* offer : shop.buffShopMultiButtonList) {
            if (offer == nullptr || !Shown(offer->selectButton)) continue;
            if (offer->selectObj != nullptr && offer->selectObj->activeSelf()) continue;
            const std::string name = "offer" + std::to_string(offer->buttonIndex + 1);
            TapOn("buffShop", name.c_str(), offer->selectButton, offer->buffData != nullptr ? offer->buffData->uid : 0);
            return;
        }
        return;
    }
    // The pick a player makes: an offer that levels a buff the run owns, else one whose card shows
    // a recipe it builds toward, else the rarest frame; the first of equals.
    BuffShopButton* pick = nullptr;
    int pickRank = -1;
    const char* why = nullptr;
    const GameManager* run = GameManager::instance;
    const RunLoadout* loadout = run != nullptr ? run->runLoadout : nullptr;
    const DBManager* store = DBManager::instance;
    for (BuffShopButton* offer : shop.offerButtons) {
        if (offer == nullptr || !Shown(offer->buyButton)) continue;
        const bool owned = loadout != nullptr && loadout->stageBuffDic.count(offer->buffUid) != 0;
        const bool recipe = offer->buffCombination != nullptr && offer->buffCombination->gameObject()->activeSelf();
        const auto row = store != nullptr ? store->GetStageBuffData(offer->buffUid) : nullptr;
        const int rarity = row != nullptr ? static_cast<int>(row->buffRarity) : 0;
        const int rank = (owned ? 20 : recipe ? 10 : 0) + rarity;
        if (rank <= pickRank) continue;
        pickRank = rank;
        pick = offer;
        why = owned ? "levelsOwned" : recipe ? "buildsRecipe" : "rarest";
    }
    // Nothing that builds on what the run has: a reroll the shop still offers is worth one try a visit.
    if (pick != nullptr && pickRank < 10 && !shopRerolled && Shown(shop.resetButton)) {
        if (TapOn("buffShop", "reroll", shop.resetButton)) shopRerolled = true;
        return;
    }
    if (pick != nullptr) {
        const std::string name = "offer" + std::to_string(pick->index + 1);
        TapOn("buffShop", name.c_str(), pick->buyButton, pick->buffUid, why);
        return;
    }
    TapOn("buffShop", "close", shop.closeButton);
}

void AutoPlay::AnswerRevival(RevivalPopup& popup) {
    const double now = Seconds();
    if (revivalSeen < 0) revivalSeen = now;
    engine::UIButton* jewel = engine::FindChildComponent<engine::UIButton>(popup.ui, "JewelButton");
    engine::UIButton* ad = engine::FindChildComponent<engine::UIButton>(popup.ui, "ADButton");
    engine::UIButton* close = engine::FindChildComponent<engine::UIButton>(popup.ui, "CloseButton");
    // The price shows red when the jewels do not reach it.
    const engine::UILabel* price = popup.jewelPriceLabel;
    const bool affordable = price != nullptr && price->color().g > 0.5f;
    // Pay when the price is met, else watch the ad, a few times at most; an offer still open a
    // second (real time: the run's clock stands while it is open) after the last try is given up.
    if (!revivalPaid && affordable && Shown(jewel)) {
        if (TapOn("revival", "jewel", jewel)) {
            revivalPaid = true;
            revivalTaken = true;
            revivalSeen = now;
        }
        return;
    }
    // An ad that could not show says so and starts its load: the player taps again a little later.
    const bool adDue = revivalAdTries == 0 || now - revivalSeen >= kOfferPatience;
    if (revivalAdTries < kAdTries && adDue && Shown(ad)) {
        if (TapOn("revival", "ad", ad)) {
            ++revivalAdTries;
            revivalTaken = true;
            revivalSeen = now;
        }
        return;
    }
    if (now - revivalSeen < kOfferPatience) return;
    if (TapOn("revival", "close", close)) {
        revivalTaken = false;
        revivalRefused = true;
    }
}

void AutoPlay::LeaveResult(GameResultUI& result) {
    engine::UIButton* skip = result.skipButton;
    if (!skipTapped && Shown(skip)) {
        if (TapOn("result", "skip", skip)) skipTapped = true;
        return;
    }
    // The confirm waits for the run's grant; a refused one is tried again now and then.
    const double now = Seconds();
    if (now - lastConfirm >= kOfferPatience && TapOn("result", "lobby", result.lobbyButton)) lastConfirm = now;
}
