#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The community forum kit opened from the lobby.
class ForumKit {
public:
    virtual ~ForumKit() = default;
    virtual void Initialize(std::string_view forumId, std::string_view clientId, std::string_view clientSecret) = 0;
    // The kit's in-game menu codes, reported while it is open.
    virtual void SetMenuCodeHandler(std::function<void(std::string code)> handler) = 0;
    virtual std::string AuthorizationSettings() const = 0;
    virtual void SetScreenshotFeedPosts(bool allowed) = 0;
    virtual void OpenHome() = 0;
    virtual void OpenPost(std::string_view postId) = 0;
    virtual void OpenBoard(std::string_view boardId) = 0;
    virtual void Terminate() = 0;
};

}  // namespace engine
