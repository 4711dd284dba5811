#pragma once
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/ShowParts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// One shown entry of a ranking.
struct RankingEntry {
    std::string id;
    int rank = 0;
    std::string icon;
    std::string frame;
    std::string nickname;
    int score = 0;
};

// What a list row is given: its place in the list and its entry.
struct RankingCell {
    int Index = 0;
    RankingEntry data;
};

// What the ranking rows of the modes share: a list row bound to its record, or the player's own
// row bound to an entry, showing the badge of the first three places, rank, profile icon and
// frame, name and score.
class RankingRow : public engine::Component {
public:
    engine::UISprite* rankBGSprite = nullptr;
    engine::UILabel* rankLabel = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* frameSprite = nullptr;
    engine::UILabel* nickNameLabel = nullptr;
    engine::UILabel* scoreLabel = nullptr;
    std::optional<RankingCell> cellData;
    std::optional<RankingEntry> rankData;

    // Takes or makes its parts; a row bound before its first activation makes them then.
    void Awake() override;
    void MakeParts();
    void Init(const RankingCell& cell);
    void Init(const RankingEntry& data);
    // The name label again from the bound row.
    void SetNicknameByData();
    // The player's current icon, frame and display name.
    void SetMyProfile();

protected:
    // The name an entry shows when it has no nickname, and how a score reads.
    virtual std::string ShownName(const RankingEntry& data) const = 0;
    virtual std::string ShownScore(int score) const = 0;

private:
    void ShowRow(const RankingEntry& data);
    bool partsMade = false;
};

// The list row at `at`, made from the row template (in code when the content has none) under grid
// the first time it is needed, and shown; rows stand spacing apart downward.
template <typename Row>
Row* ListRow(std::vector<Row*>& rows, std::size_t at, engine::GameObject* grid, const std::string& prefab,
             float spacing) {
    while (rows.size() <= at) {
        engine::Application* app = engine::Application::Current();
        engine::GameObject* object =
            app != nullptr && app->templates().Contains(prefab) ? app->templates().Instantiate(prefab, grid) : nullptr;
        if (object == nullptr) object = engine::GameObject::Create("Rank", grid);
        object->transform().SetLocalPosition({0, -spacing * static_cast<float>(rows.size()), 0});
        Row* row = engine::TakeOrAdd<Row>(object);
        row->MakeParts();
        rows.push_back(row);
    }
    engine::Show(rows[at], true);
    return rows[at];
}

// Binds every record to its row and hides the rows past the last.
template <typename Row, typename Cell>
void ShowRows(std::vector<Row*>& rows, const std::vector<Cell>& cells, engine::GameObject* grid,
              const std::string& prefab, float spacing) {
    for (std::size_t at = 0; at < cells.size(); ++at) ListRow(rows, at, grid, prefab, spacing)->Init(cells[at]);
    for (std::size_t at = cells.size(); at < rows.size(); ++at) engine::Show(rows[at], false);
}
