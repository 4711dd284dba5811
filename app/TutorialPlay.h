#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class TutorialObj;

namespace engine {
class UIButton;
}

// The driver's reader of tutorials, in a run or in the lobby: it reports each page as it opens and
// answers it as a new player would, with the talk box's confirm once the text has typed out, or
// the pointing page's click point. A page without a click point (the buff shop's) waits for the
// screen under it. It also reports the clears and unlocks the tutorials record in the profile.
class TutorialPlay {
public:
    std::function<void(const nlohmann::json&)> print;

    // True while the tutorial's open page waits for the driver: `tap` is then its button once it
    // shows (none while the text still types). Reports a page newly opened.
    bool Answer(const TutorialObj& tutorial, engine::UIButton*& tap);
    // Reports the clear records and unlock flags that changed since the last look.
    void LookAtProfile();
    // Names the tapped page in a tap line.
    std::string TappedPage() const { return "page" + std::to_string(shownPage); }

private:
    const TutorialObj* shownTutorial = nullptr;
    int shownPage = -1;
    // Bytes rather than bits: every flag is read and written at every frame.
    std::vector<char> cleared;
    std::vector<char> unlocked;
    bool profileSeen = false;
};
