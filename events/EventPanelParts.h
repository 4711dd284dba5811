#pragma once
#include "engine/DateTime.h"
#include "engine/Math.h"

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
class Player;
class TextPopup;
class Timer;
struct GrantLines;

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
// Equipment drawn from boxes counts for the achievements and the main quest.
void CountDrawn(Player& player, const GrantLines& lines);

}  // namespace eventpanel
