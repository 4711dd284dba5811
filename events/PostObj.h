#pragma once
#include "engine/Component.h"

#include <memory>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class InvenPostData;
class PostData;
class PostUI;

// One entry of the mail list: the mail's icon by kind and state, its title and its remaining time.
class PostObj : public engine::Component {
public:
    PostUI* postUI = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* titleLabel = nullptr;
    engine::UILabel* remainTimeLabel = nullptr;
    std::shared_ptr<PostData> data;
    std::shared_ptr<InvenPostData> invenData;

    void SetData(const std::shared_ptr<PostData>& post);
    void SetData(const std::shared_ptr<InvenPostData>& post);
    void Refresh();
    void PostClick();
};
