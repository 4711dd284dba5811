// The input and action state machine: what a tap does in each window of an action clip.
#include "tests/character/CharacterFixture.h"

#include "character/CharacterAnimationEvents.h"
#include "character/WeaponObj.h"
#include "engine/Resources.h"
#include "engine/physics/Rigidbody2D.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using charactertest::FakeRunHooks;
using INPUT = CharacterObject::INPUT;
using NOWACTION = CharacterObject::NOWACTION;

// A character whose own actions only note that they ran, so the machine alone is under test.
class TapCharacter : public CharacterObject {
public:
    // Points at the fixture's list, which Make sets right after adding the component. The
    // overrides use it unchecked, so no tap may reach a character that Make did not set up.
    std::vector<std::string>* acts = nullptr;
    void Attack() override { acts->push_back("Attack"); }
    void Jump() override { acts->push_back("Jump"); }
};

class NotingWeapon : public WeaponObj {
public:
    // The same list the character writes to, so one comparison shows both who acted and in which
    // order.
    std::vector<std::string>* acts = nullptr;
    void Attack() override { acts->push_back("WeaponAttack"); }
    void GuardClick() override { acts->push_back("GuardClick"); }
    void AttackDown() override { acts->push_back("AttackDown"); }
    void AttackUp() override { acts->push_back("AttackUp"); }
    void JumpUpperAtkOff() override { acts->push_back("JumpUpperAtkOff"); }
};

// A hit box whose switch-off through Inactive is noted apart from a plain deactivation.
class NotedBox : public AttackEffectObject {
public:
    // Counts calls of Inactive, which a look at activeSelf could not tell from the object being
    // switched off by other means.
    int inactives = 0;
    void ActiveEffect() override {}
    void Inactive() override {
        ++inactives;
        // The base still does the real switch-off, so counting changes nothing else about the box.
        AttackEffectObject::Inactive();
    }
};

// The clips have lengths but no events, so on this controller the clip events come only from the
// tests' own calls of Event. The state names are the ones the tests compare with, and RunStart
// leads on to Run by itself.
constexpr const char* kContent = R"({
  "clips": {"tap/Idle": {"length": 1.0, "loop": true}, "tap/Run": {"length": 0.6, "loop": true},
            "tap/RunStart": {"length": 0.2}, "tap/Jump": {"length": 0.5}, "tap/JumpDown": {"length": 0.5, "loop": true},
            "tap/Attack": {"length": 0.5}},
  "controllers": {"tap": {"default": "Idle", "states": [
    {"name": "Idle", "clip": "tap/Idle"}, {"name": "Run", "clip": "tap/Run"},
    {"name": "RunStart", "clip": "tap/RunStart", "next": "Run"}, {"name": "Jump", "clip": "tap/Jump"},
    {"name": "JumpDown", "clip": "tap/JumpDown"}, {"name": "Attack", "clip": "tap/Attack"}]}}
})";

// Holds one character at a time. Make replaces it, which lets a table test run its cases one after
// another with nothing carried over from the last.
class ActionInputTest : public enginetest::EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(app.animation().library().LoadDocument("tap", kContent)); }

    // A fresh character for the next case, optionally with a weapon scheme.
    void Make(bool withWeapon = false, const char* controller = "tap") {
        // Destroys the character of the case before, so a pointer a test took from it must not be
        // used after this call. On the first call there is nothing to destroy.
        if (object) engine::GameObject::DestroyImmediate(object);
        acts.clear();
        // Puts the hook counters back to their start, since the tables compare attackEnds as an
        // exact number for one case.
        hooks = {};
        object = engine::GameObject::Create("Player");
        body = object->AddComponent<engine::Rigidbody2D>();
        engine::GameObject* model = engine::GameObject::Create("model", object);
        animator = model->AddComponent<engine::Animator>();
        ASSERT_TRUE(animator->SetController(controller));
        character = object->AddComponent<TapCharacter>();
        character->acts = &acts;
        character->runHooks = &hooks;
        // Without this a plain Make after one with a weapon would leave the pointer on the earlier
        // character's weapon.
        weapon = nullptr;
        if (withWeapon) {
            weapon = engine::GameObject::Create("weapon", object)->AddComponent<NotingWeapon>();
            weapon->acts = &acts;
            // Weapon and character refer to each other, and both links are set before Init runs.
            weapon->characterObject = character;
            character->weaponObj = weapon;
        }
        character->Init();
        // SetNormalState leaves a character without life as it is, so cases start well alive
        // unless they set life themselves.
        character->life = engine::Decimal(1000);
        // Fetched only after Init, because Init is what puts the relay on the model.
        events = model->GetComponent<CharacterAnimationEvents>();
        ASSERT_NE(events, nullptr) << "Init gives the model its clip-event relay";
    }

    // A clip event as the animator delivers it, by name through the model's relay.
    void Event(const std::string& name) { EXPECT_TRUE(events->ReceiveAnimationEvent(name, 0)) << name; }

    std::vector<std::string> acts;
    FakeRunHooks hooks;
    engine::GameObject* object = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::Animator* animator = nullptr;
    TapCharacter* character = nullptr;
    NotingWeapon* weapon = nullptr;
    CharacterAnimationEvents* events = nullptr;
};

const char* InputName(INPUT input) {
    switch (input) {
        case INPUT::ATTACK: return "ATTACK";
        case INPUT::JUMP: return "JUMP";
        case INPUT::NONE: break;
    }
    // NONE and a value outside the enum both end here, so each path returns a name.
    return "NONE";
}

// What a tap did: the action it started, the tap it left in the buffer, or nothing.
std::string Outcome(const std::vector<std::string>& acts, INPUT preInput) {
    // A started action hides a buffered tap and only the first action is named, which is why the
    // tap table also checks that no more than one was noted.
    if (!acts.empty()) return acts.front();
    if (preInput != INPUT::NONE) return std::string("buffer ") + InputName(preInput);
    return "drop";
}

// The checks have a fixed order: a parry, then an open buffer window, then an action without a
// cancel window, and last nowAction. With both windows open and nowAction NONE the tap is dropped,
// because the buffer window decides first and keeps taps only during ATTACK, UPPER or JUMPDASH. In
// the DOWN rows outside the buffer window, rest lets an attack through but not a jump.
TEST_F(ActionInputTest, TapTableFirstMatchingRowDecides) {
    struct Case {
        const char* name;
        bool parrying, preInputOn, actionOn, cancelInputOn, rest;
        NOWACTION nowAction;
        const char* attack;
        const char* jump;
    };
    const Case cases[] = {
        {"idle", false, false, false, false, false, NOWACTION::NONE, "Attack", "Jump"},
        {"a parry plays out", true, false, false, false, false, NOWACTION::NONE, "drop", "drop"},
        {"a parry beats the buffer", true, true, true, false, false, NOWACTION::ATTACK, "drop", "drop"},
        {"buffer window, ground attack", false, true, true, false, false, NOWACTION::ATTACK, "buffer ATTACK", "buffer JUMP"},
        {"buffer window, rising attack", false, true, true, false, false, NOWACTION::UPPER, "buffer ATTACK", "buffer JUMP"},
        {"buffer window, forward jump attack", false, true, true, false, false, NOWACTION::JUMPDASH, "buffer ATTACK", "buffer JUMP"},
        {"buffer window with no action", false, true, false, false, false, NOWACTION::NONE, "drop", "drop"},
        {"buffer window beats the cancel window", false, true, true, true, false, NOWACTION::NONE, "drop", "drop"},
        {"buffer window, down attack", false, true, true, false, true, NOWACTION::DOWN, "drop", "drop"},
        {"action holds the input", false, false, true, false, false, NOWACTION::ATTACK, "drop", "drop"},
        {"cancel window", false, false, true, true, false, NOWACTION::ATTACK, "Attack", "Jump"},
        {"after the action, rising", false, false, false, false, false, NOWACTION::UPPER, "Attack", "Jump"},
        {"after the action, forward jump attack", false, false, false, false, false, NOWACTION::JUMPDASH, "Attack", "Jump"},
        {"rest after a down attack", false, false, false, false, true, NOWACTION::DOWN, "Attack", "drop"},
        {"down attack without rest", false, false, false, false, false, NOWACTION::DOWN, "drop", "drop"},
        {"plain fall", false, false, false, false, false, NOWACTION::FALL, "drop", "drop"},
        {"skill", false, false, false, false, false, NOWACTION::SKILL, "drop", "drop"},
        {"charge attack", false, false, false, false, false, NOWACTION::CHARGEATTACK, "drop", "drop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool attack : {true, false}) {
            // Both taps of a row need their own character, or the second would meet the state the
            // first left behind.
            Make();
            // The flags are set directly instead of through clip events, so a row can hold a
            // combination whatever order of events would lead to it.
            character->parryingSuccess = c.parrying;
            character->preInputOn = c.preInputOn;
            character->actionOn = c.actionOn;
            character->cancelInputOn = c.cancelInputOn;
            character->rest = c.rest;
            character->nowAction = c.nowAction;
            if (attack) character->InputAttack();
            else character->InputJump();
            EXPECT_EQ(Outcome(acts, character->preInput), attack ? c.attack : c.jump) << (attack ? "attack" : "jump");
            EXPECT_LE(acts.size(), 1u);
        }
    }
}

// The buffer is one value and not a queue: attack then jump leaves JUMP, and the attack is
// forgotten.
TEST_F(ActionInputTest, BufferHoldsOneTapTheLatest) {
    struct Case {
        const char* name;
        std::vector<bool> taps;  // true: attack, false: jump
        INPUT kept;
    };
    const Case cases[] = {
        {"two attacks", {true, true}, INPUT::ATTACK},
        {"attack then jump", {true, false}, INPUT::JUMP},
        {"jump then attack", {false, true}, INPUT::ATTACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        // The buffer window keeps a tap only during certain actions. With nowAction left at NONE
        // these taps would be dropped and nothing would be kept.
        character->nowAction = NOWACTION::ATTACK;
        Event("ActionOn");
        Event("PreinputOn");
        for (const bool attack : c.taps) {
            if (attack) character->InputAttack();
            else character->InputJump();
        }
        EXPECT_EQ(character->preInput, c.kept);
        EXPECT_TRUE(acts.empty());
    }
}

// Clip events in the order a clip raises them, with taps between them.
TEST_F(ActionInputTest, ClipWindowsDecideWhatATapDoes) {
    struct Case {
        const char* name;
        bool withWeapon;
        // Whether the character is in hit stun while the events arrive. ActionOn then no longer
        // takes hold, so the tap in that case acts at once.
        bool stiff;
        std::vector<std::string> steps;  // clip events, or "attack" / "jump" for a tap
        std::vector<std::string> acts;
        INPUT preInput;
        bool actionOn;
    };
    // Order matters most where a tap is already kept. If CancelInputOn comes while the action
    // still holds, the kept attack is lost and the next one drops as well; if ActionOff comes
    // first, CancelInputOn runs the kept jump. NormalAttackOff hands a kept attack to the weapon,
    // or to the character when it has none, and discards a kept jump.
    const Case cases[] = {
        {"a tap before the buffer window drops", false, false, {"ActionOn", "attack"}, {}, INPUT::NONE, true},
        {"the buffer window keeps the tap", false, false, {"ActionOn", "PreinputOn", "attack"}, {}, INPUT::ATTACK, true},
        {"a closed buffer window drops the tap", false, false, {"ActionOn", "PreinputOn", "PreinputOff", "attack"}, {}, INPUT::NONE, true},
        {"the cancel window acts", false, false, {"ActionOn", "CancelInputOn", "jump"}, {"Jump"}, INPUT::NONE, true},
        {"a closed cancel window drops", false, false, {"ActionOn", "CancelInputOn", "CancelInputOff", "attack"}, {}, INPUT::NONE, true},
        {"after ActionOff a tap acts", false, false, {"ActionOn", "ActionOff", "attack"}, {"Attack"}, INPUT::NONE, false},
        {"a kept tap is lost at the cancel window while the action holds", false, false,
         {"ActionOn", "PreinputOn", "attack", "CancelInputOn", "attack"}, {}, INPUT::NONE, true},
        {"a kept tap acts at the cancel window after ActionOff", false, false,
         {"ActionOn", "PreinputOn", "jump", "ActionOff", "CancelInputOn"}, {"Jump"}, INPUT::NONE, false},
        {"ActionOn empties the buffer", false, false, {"ActionOn", "PreinputOn", "attack", "ActionOn"}, {}, INPUT::NONE, true},
        {"under hit stun no window opens", false, true, {"ActionOn", "PreinputOn", "CancelInputOn", "attack"}, {"Attack"}, INPUT::NONE, false},
        {"a kept attack starts the weapon's next combo step", true, false,
         {"ActionOn", "PreinputOn", "attack", "NormalAttackOff"}, {"WeaponAttack"}, INPUT::NONE, false},
        {"without a weapon the character's own attack follows", false, false,
         {"ActionOn", "PreinputOn", "attack", "NormalAttackOff"}, {"Attack"}, INPUT::NONE, false},
        {"a kept jump ends with the attack", true, false,
         {"ActionOn", "PreinputOn", "jump", "NormalAttackOff"}, {}, INPUT::NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.withWeapon);
        character->nowAction = NOWACTION::ATTACK;
        // Set before the first step, so that all events of the case arrive under hit stun.
        character->stiffOn = c.stiff;
        for (const std::string& step : c.steps) {
            if (step == "attack") character->InputAttack();
            else if (step == "jump") character->InputJump();
            else Event(step);
        }
        // Compares the whole list, so an extra action or a wrong order fails too, not just a wrong
        // first one.
        EXPECT_EQ(acts, c.acts);
        EXPECT_EQ(character->preInput, c.preInput);
        EXPECT_EQ(character->actionOn, c.actionOn);
    }
}

// The first ActionOn and PreinputOn arrive without hit stun, so that there is a kept attack for
// the second ActionOn to empty.
TEST_F(ActionInputTest, ActionOnUnderHitStunStillEmptiesTheBuffer) {
    Make();
    character->nowAction = NOWACTION::ATTACK;
    Event("ActionOn");
    Event("PreinputOn");
    character->InputAttack();
    // Cleared by hand so that finding it still false afterwards shows that ActionOn did not set it
    // under hit stun.
    character->actionOn = false;
    character->stiffOn = true;
    Event("ActionOn");
    EXPECT_FALSE(character->actionOn);
    EXPECT_FALSE(character->preInputOn);
    EXPECT_EQ(character->preInput, INPUT::NONE);
}

TEST_F(ActionInputTest, NormalAttackOffClearsTheAttackAndReturnsToRunning) {
    Make(true);
    // The return to Run is for a character on the ground. This test never advances the engine, so
    // the flag is set by hand.
    character->isGrounded = true;
    character->isAttack = true;
    character->attackOn = true;
    character->nowAction = NOWACTION::ATTACK;
    animator->Play("Attack");
    Event("ActionOn");
    Event("PreinputOn");
    // Keeps a jump in the buffer, to show that the end of the attack throws it away and does not
    // start it.
    character->InputJump();
    Event("NormalAttackOff");
    EXPECT_TRUE(acts.empty()) << "a buffered jump starts no jump";
    EXPECT_EQ(character->nowAction, NOWACTION::NONE);
    EXPECT_FALSE(character->attackOn);
    EXPECT_FALSE(character->isAttack);
    // The run is told of the attack's end exactly once, although this one event clears several
    // flags.
    EXPECT_EQ(hooks.attackEnds, 1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Run");
}

// The event alone does nothing; it needs the reserveJump flag and uses it up, so one reservation
// gives one jump.
TEST_F(ActionInputTest, ReserveJumpFeedsOnlyAReservedJump) {
    Make();
    Event("ReserveJump");
    EXPECT_TRUE(acts.empty());
    character->reserveJump = true;
    Event("ReserveJump");
    EXPECT_EQ(acts, std::vector<std::string>{"Jump"});
    EXPECT_FALSE(character->reserveJump);
}

TEST_F(ActionInputTest, GuardAndAttackButtonGoToTheWeapon) {
    Make(true);
    character->InputGuard();
    character->PressAttack();
    character->ReleaseAttack();
    EXPECT_EQ(acts, (std::vector<std::string>{"GuardClick", "AttackDown", "AttackUp"}));
    // Make has emptied the list, so an empty list at the end means that without a weapon these
    // inputs reach neither the weapon nor the character's own Attack.
    Make(false);
    character->InputGuard();
    character->PressAttack();
    character->ReleaseAttack();
    EXPECT_TRUE(acts.empty());
}

TEST_F(ActionInputTest, AllAttackOffStopsTheAction) {
    for (const bool withWeapon : {false, true}) {
        SCOPED_TRACE(withWeapon ? "with a weapon" : "without a weapon");
        Make(withWeapon);
        character->nowAction = NOWACTION::UPPER;
        Event("ActionOn");
        Event("PreinputOn");
        // Fills the buffer during a rising attack, so that the checks below see AllAttackOff empty
        // it and not a buffer that was empty all along.
        character->InputAttack();
        character->AllAttackOff();
        EXPECT_FALSE(character->actionOn);
        EXPECT_FALSE(character->preInputOn);
        EXPECT_EQ(character->preInput, INPUT::NONE);
        EXPECT_EQ(character->nowAction, NOWACTION::NONE);
    }
}

// The jump switches decide what AllAttackOff ends: the rising box is the weapon's once the
// character has one, and the weapon restores what its own switch-off restores.
TEST_F(ActionInputTest, AllAttackOffGoesThroughTheJumpSwitches) {
    // Captures the fixture and not the character, so the box goes under whatever object is current
    // at the call. It must therefore be called after Make.
    auto box = [this](const char* name) { return engine::GameObject::Create(name, object)->AddComponent<NotedBox>(); };
    for (const bool withWeapon : {false, true}) {
        SCOPED_TRACE(withWeapon ? "with a weapon" : "without a weapon");
        Make(withWeapon);
        NotedBox* ground = box("Ground");
        NotedBox* jump = box("Jump");
        NotedBox* upper = box("Upper");
        character->atkEffectList = {ground};
        character->jumpAtkEffect = jump;
        character->jumpUpperAtkEffect = upper;
        // Zero gravity stands for a character held up by its rising attack, so the restored scale
        // can be seen in the case without a weapon. With a weapon the restoring is the weapon's
        // part, and the noting weapon only records the call.
        body->SetGravityScale(0);

        character->AllAttackOff();

        EXPECT_FALSE(ground->gameObject()->activeSelf());
        EXPECT_FALSE(jump->gameObject()->activeSelf());
        if (withWeapon) {
            // The character's own rising box is left to the weapon's switch.
            EXPECT_EQ(acts, std::vector<std::string>{"JumpUpperAtkOff"});
            EXPECT_EQ(upper->inactives, 0);
            EXPECT_TRUE(upper->gameObject()->activeSelf());
        } else {
            EXPECT_TRUE(acts.empty());
            EXPECT_EQ(upper->inactives, 1);
            EXPECT_FLOAT_EQ(body->gravityScale(), character->gravityScale);
        }
    }
}

// What ends an attack and what changes the state are separate steps. For an attack in progress
// with nowAction UPPER, both cases clear attackOn and report one attack end, but only on the
// ground does the animator go to Run and nowAction to NONE; in the air with no jump counted both
// stay as they were.
TEST_F(ActionInputTest, SetNormalStateByWhereTheCharacterIs) {
    struct Case {
        const char* name;
        const char* state;  // the animator's state before
        NOWACTION nowAction;
        int jumps;
        // The sign decides whether a jump has turned into a fall: after one jump, -2 leads to
        // JumpDown while 3 leaves the character in Jump.
        float verticalSpeed;
        // A down attack already counted keeps the fall from going to JumpDown, even at the same
        // -2.
        int jumpAttacks;
        bool grounded, boss, attacking, ignoreNormalState;
        float life;
        const char* stateAfter;
        NOWACTION nowActionAfter;
        bool attackOnAfter;
        int attackEnds;
    };
    // From Idle the run begins with RunStart, but an ended attack goes straight to Run. In the
    // boss fight the character goes to Idle instead, unless it is already running.
    const Case cases[] = {
        {"during a ground attack nothing changes", "Attack", NOWACTION::ATTACK, 0, 0, 0, true, false, true, false, 1, "Attack", NOWACTION::ATTACK, true, 0},
        {"the weapon holds the state", "Attack", NOWACTION::NONE, 0, 0, 0, true, false, true, true, 1, "Attack", NOWACTION::NONE, true, 0},
        {"standing starts the run", "Idle", NOWACTION::NONE, 0, 0, 0, true, false, false, false, 1, "RunStart", NOWACTION::NONE, false, 0},
        {"an ended attack runs on", "Attack", NOWACTION::UPPER, 0, 0, 0, true, false, true, false, 1, "Run", NOWACTION::NONE, false, 1},
        {"the boss fight stands", "Attack", NOWACTION::NONE, 0, 0, 0, true, true, false, false, 1, "Idle", NOWACTION::NONE, false, 0},
        {"the boss fight keeps a run", "Run", NOWACTION::NONE, 0, -1, 0, true, true, false, false, 1, "Run", NOWACTION::NONE, false, 0},
        {"in the air off the ground branch", "Attack", NOWACTION::UPPER, 0, 0, 0, false, false, true, false, 1, "Attack", NOWACTION::UPPER, false, 1},
        {"dead stays", "Attack", NOWACTION::UPPER, 0, 0, 0, true, false, false, false, 0, "Attack", NOWACTION::UPPER, false, 0},
        {"falling after a jump", "Jump", NOWACTION::UPPER, 1, -2, 0, false, false, false, false, 1, "JumpDown", NOWACTION::NONE, false, 0},
        {"falling with a down attack counted", "Jump", NOWACTION::UPPER, 1, -2, 1, false, false, false, false, 1, "Jump", NOWACTION::UPPER, false, 0},
        {"still rising", "Jump", NOWACTION::UPPER, 1, 3, 0, false, false, false, false, 1, "Jump", NOWACTION::UPPER, false, 0},
        {"falling in a forward jump attack", "Jump", NOWACTION::JUMPDASH, 1, -2, 0, false, false, false, false, 1, "Jump", NOWACTION::JUMPDASH, false, 0},
        {"running while falling off an edge", "Run", NOWACTION::NONE, 0, -2, 0, false, false, false, false, 1, "JumpDown", NOWACTION::NONE, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A weapon is needed in each case, since ignoreNormalState below is set on it.
        Make(true);
        animator->Play(c.state);
        character->nowAction = c.nowAction;
        character->currentJumpCount = c.jumps;
        body->SetVelocity({0, c.verticalSpeed});
        character->jumpAttackCount = c.jumpAttacks;
        character->isGrounded = c.grounded;
        character->bossOn = c.boss;
        character->isAttack = c.attacking;
        // Starts as true throughout, so a false afterwards shows it was cleared. Only the two
        // cases in which the attack or the weapon holds the state keep it.
        character->attackOn = true;
        weapon->ignoreNormalState = c.ignoreNormalState;
        // The cast drops fractions, so a table value of 0.5 would count as 0 and make the
        // character dead.
        character->life = engine::Decimal(static_cast<int>(c.life));
        character->SetNormalState();
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, c.stateAfter);
        EXPECT_EQ(character->nowAction, c.nowActionAfter);
        EXPECT_EQ(character->attackOn, c.attackOnAfter);
        EXPECT_EQ(hooks.attackEnds, c.attackEnds);
    }
}

}  // namespace

namespace {

// The sample pack's attack clips, played by the animator on the virtual clock: the combo steps
// hold the input in their windows, the basic attack only arms its box and ends.
class ShippedAttackClipTest : public ActionInputTest {
protected:
    void SetUp() override {
        // Saved before anything can fail, because GoogleTest runs TearDown even after a fatal
        // failure in SetUp and would otherwise put back an empty path.
        savedRoot = engine::Resources::Root();
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        // Looked up after the root has changed, as the controller comes from the sample pack
        // there. Checking it here stops the test early if the pack lacks it.
        ASSERT_NE(app.animation().library().FindController("character"), nullptr);
        ActionInputTest::SetUp();
    }
    // The root is shared by the whole process, so leaving it changed would reach the tests that
    // run afterwards.
    void TearDown() override { engine::Resources::SetRoot(savedRoot); }

    void StartComboStep() {
        Make(true, "character");
        animator->SetFloat("NormalAttackSpeed1", 1);  // the clip at its own length
        character->isGrounded = true;
        character->nowAction = NOWACTION::ATTACK;  // as the weapon's combo sets it
        animator->Play("Attack1");
    }

    std::filesystem::path savedRoot;
};

TEST_F(ShippedAttackClipTest, ATapInTheBufferWindowCarriesTheComboOn) {
    StartComboStep();
    // The taps fall at 0.1 and 0.5 seconds, on either side of the point where the buffer window
    // opens, and the last check comes at 1.05 seconds, after the clip's end event.
    app.RunSeconds(0.1);
    character->InputAttack();
    EXPECT_TRUE(acts.empty()) << "the clip holds the input at first";
    EXPECT_EQ(character->preInput, INPUT::NONE);
    app.RunSeconds(0.4);
    character->InputAttack();
    EXPECT_EQ(character->preInput, INPUT::ATTACK);
    EXPECT_TRUE(acts.empty());
    app.RunSeconds(0.55);
    EXPECT_EQ(acts, std::vector<std::string>{"WeaponAttack"}) << "the clip's end hands the tap to the weapon";
    EXPECT_EQ(character->preInput, INPUT::NONE);
    // A warning fails the test even if the combo came out right, and its text is given with the
    // failure.
    for (const Line& line : logs) EXPECT_NE(line.type, engine::LogType::WARNING) << line.text;
}

TEST_F(ShippedAttackClipTest, TheComboStepEndsInTheRun) {
    StartComboStep();
    // Runs past the end of the clip without a tap, so its end event finds an empty buffer and no
    // further attack starts.
    app.RunSeconds(1.1);
    EXPECT_TRUE(acts.empty());
    EXPECT_FALSE(character->actionOn);
    EXPECT_EQ(character->nowAction, NOWACTION::NONE);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Run");
}

// The sample character plays its run over any other state each frame, so a basic attack cut
// short must leave no window open behind it.
TEST_F(ShippedAttackClipTest, ABasicAttackCutShortLocksNoInput) {
    Make(true, "character");
    animator->SetFloat("NormalAttackSpeed", 1);
    character->isGrounded = true;
    animator->Play("Attack");
    // Leaves the attack well before its end, so events later in that clip never come to close
    // anything it had opened.
    app.RunSeconds(0.2);
    animator->Play("Run");
    app.RunSeconds(0.5);
    // The character's actions only note themselves, so the jump changes no state and the attack
    // meets the same open input. Both names in the list show that neither tap was kept or dropped.
    character->InputJump();
    character->InputAttack();
    EXPECT_EQ(acts, (std::vector<std::string>{"Jump", "Attack"}));
}

}  // namespace
