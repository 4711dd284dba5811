#pragma once
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "lobby/LobbyPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UIScrollView;
}  // namespace engine

class EventAchievementRewardData;
class InvenItemData;
class TextPopup;
class Timer;
struct GrantLines;

// A panel that follows the profile's event: missions claimed while the event runs, rewards taken
// while its exchange is open, each phase with its countdown. The event's countdown runs EventEnd
// once an arming: a panel that ends the countdown itself disarms it first, so an end shown again
// never re-enters the switch.
class EventPanel : public LobbyPanel {
public:
    Timer* eventRemainTimer = nullptr;
    Timer* eventRewardRemainTimer = nullptr;
    // Missions can be claimed; the exchange or track is open.
    bool eventOn = false;
    bool eventRewardOn = false;
    // Runs of the event countdown's end.
    int eventEnds = 0;

    virtual void RefreshList() = 0;
    virtual void EventEnd() = 0;
    virtual void EventRewardEnd() = 0;

protected:
    // Both phases open, each countdown running to its end.
    void ArmCountdowns(engine::DateTime end, engine::DateTime exchangeEnd);
    void ArmExchange(engine::DateTime exchangeEnd);
    // The event is over here: its countdown shows its end word and EventEnd does not run.
    void EndEventCountdown();
    // What a mission claim ends with: the rows rebuilt under their refresh flag, the lobby's event
    // dot, and the currency's icon (the item row's) flying to goal.
    void ClaimTail(bool& refreshFlag, const std::string& currencyItem, engine::Vector3 goal);

private:
    void EventCountdownEnded();
    bool eventEndArmed = false;
};

// What the quest and event panels share: their rows made from a template or bare, list views put
// back, floating messages, countdowns and the grant lines of a reward row.
namespace eventpanel {

std::shared_ptr<InvenItemData> ItemRow(const std::string& uid);
std::string IconAtlas();
// A scroll view at a local position, its clip moved back.
void ResetView(engine::UIScrollView* view, engine::Vector3 at, engine::Vector2 clip);
// A row object from its template under grid, else a bare one; scale 1.
engine::GameObject* MakeRowObject(const std::string& prefab, engine::GameObject* grid, const char* name);
// A floating message from the pool: a hidden one rises for a second, a new one for a second and a half.
void ShowMessage(std::vector<TextPopup*>& pool, engine::GameObject* root, const std::string& message);
// Every message still rising ends.
void EndMessages(std::vector<TextPopup*>& pool);
// A countdown running to an end with its action.
void Arm(Timer* timer, engine::DateTime end, std::function<void()> action);
// The rows grouped finished-unclaimed, in progress, claimed, each group in the rows' order.
template <typename Row, typename Rows>
std::vector<Row*> ByState(const Rows& rows) {
    std::vector<Row*> ready, going, done;
    for (const auto& [uid, row] : rows) {
        (row->GetClear() ? done : row->GetCheckCount() ? ready : going).push_back(row);
    }
    ready.insert(ready.end(), going.begin(), going.end());
    ready.insert(ready.end(), done.begin(), done.end());
    return ready;
}
// A reward row's grant: a box opened once per unit of its quantity, else one line whose rarity is
// the item table's (`itemRarity`) or the row's own.
GrantLines RewardLines(const EventAchievementRewardData& row, bool itemRarity);

}  // namespace eventpanel
