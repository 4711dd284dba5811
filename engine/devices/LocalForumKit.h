#pragma once
#include "engine/devices/ForumKit.h"

#include <string>
#include <vector>

namespace engine {

// Opens nothing; keeps what was asked. The client secret is only checked for presence, never
// kept, so it cannot leak into a test's output.
class LocalForumKit : public ForumKit {
public:
    void Initialize(std::string_view id, std::string_view client, std::string_view clientSecret) override {
        forumId = std::string(id);
        clientId = std::string(client);
        initializedWithSecret = !clientSecret.empty();
        initialized = true;
    }
    void SetMenuCodeHandler(std::function<void(std::string code)> handler) override { menuCodeHandler = std::move(handler); }
    std::string AuthorizationSettings() const override { return initialized ? "local forum, signed out" : ""; }
    void SetScreenshotFeedPosts(bool allowed) override { screenshotFeedPosts = allowed; }
    void OpenHome() override { ++homeOpened; }
    void OpenPost(std::string_view postId) override { postsOpened.emplace_back(postId); }
    void OpenBoard(std::string_view boardId) override { boardsOpened.emplace_back(boardId); }
    void Terminate() override { ++terminated; }

    // What the kit reports when the player picks a menu entry.
    void SendMenuCode(const std::string& code) {
        if (menuCodeHandler) menuCodeHandler(code);
    }

    bool initialized = false;
    bool initializedWithSecret = false;
    std::string forumId;
    std::string clientId;
    bool screenshotFeedPosts = true;
    int homeOpened = 0;
    std::vector<std::string> postsOpened;
    std::vector<std::string> boardsOpened;
    int terminated = 0;

private:
    std::function<void(std::string)> menuCodeHandler;
};

}  // namespace engine
