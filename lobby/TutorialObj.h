#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "lobby/TutorialManager.h"

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

class TutorialMessagePopup;
class TutorialPage;

// The base of every tutorial, lobby or stage: a fixed table of pages, each shown in the shared talk
// box or as a pointing page of its own. The run and the lobby send it triggers; a tutorial that takes
// a trigger over answers true. Closing a page opens the page it links to, at once or after that
// page's delay in real time, so waits run while the game's time stands.
class TutorialObj : public engine::Component {
public:
    enum class TutoCheck {
        NONE = 0,
        START = 1,
        AFTERTALK = 2,
        BUFFSHOP = 3,
        BUFFSHOPOFF = 4,
        SKILLEND = 5,
        GAMECLEAR = 6,
        DEAD = 7,
        BOSSAPPEAR = 8,
        BOSSEND = 9,
        LOBBY = 10,
        END = 10
    };
    enum class TutoType { LEFTTEXT = 0, RIGHTTEXT = 1, CLICK = 2 };
    static constexpr int kCheckCount = static_cast<int>(TutoCheck::END) + 1;

    TutorialManager::TutorialList tutorialName = TutorialManager::TutorialList::stage_1;
    TutorialMessagePopup* messagePopup = nullptr;
    // The pointing page of each page number, or none for pages shown in the talk box.
    std::vector<TutorialPage*> tutoPage;
    // Shown while a delayed page is waited for.
    engine::GameObject* clearBlockObj = nullptr;
    // The skill a tutorial forces, -1 for none.
    int fixedSkillUid = -1;
    // The pages of each trigger, in page order; built by Init.
    std::array<std::vector<int>, kCheckCount> tutoDic;
    // Parallel, one entry per page: the next page (-1 ends the chain), the text code, the speaker's
    // picture, the real seconds waited before the page opens, its trigger and its kind.
    std::vector<int> link;
    std::vector<std::string> text;
    std::vector<std::string> sprite;
    std::vector<float> textDelay;
    std::vector<TutoCheck> check;
    std::vector<TutoType> tutoType;
    int talkIndex = 0;
    int shopOpenCount = 0;
    // Real seconds at the set-up or the last page opened.
    float tutoOnTime = 0;

    // The tutorial a template builds, placed at the parent's origin with scale 1; none (and nothing
    // left behind) when the template builds no tutorial.
    static TutorialObj* Place(engine::Templates& templates, const std::string& prefab, engine::GameObject* parent);

    virtual void Init();
    virtual bool CheckTutorial(TutoCheck check);
    // delay is what the page waited; only derived tutorials read it.
    virtual void TutorialOn(int index, float delay);
    // Closes the page and opens `skip`, or the page's link when skip is -1.
    virtual void TutorialOff(int index, int skip);
    virtual void ClearTutorial();
    // The parts of a derived tutorial beyond the talk box and the pages, made once by its template.
    virtual void BuildParts() {}
    engine::Routine DelayedTutorialOn(float delay, int index);

    int PageCount() const { return static_cast<int>(link.size()); }
    // The first page of a trigger, -1 when it lists none.
    int FirstPage(TutoCheck trigger) const;
    // The page shown now in the talk box or a pointing page, -1 when none is open.
    int OpenPage() const;
    // Reads the page table of a content entry ({"pages": [{"check", "type", "text", "sprite",
    // "delay", "link"}]}); tutoPage gets one empty place a page. A malformed field keeps its default
    // (talk box on the left, no trigger, no delay, link -1) and is logged.
    void ReadPages(const nlohmann::json& entry);

protected:
    // Starts the first page of a trigger after its delay; false when the trigger lists no page.
    bool StartFirstPage(TutoCheck trigger);
    // Opens a page after its delay, or at once when it has none.
    void OpenNext(int next);
    void ShowTalk(int index);
    bool ValidPage(int index) const { return index >= 0 && index < PageCount(); }
};

template <>
struct EnumNames<TutorialObj::TutoCheck> {
    static constexpr std::array<std::string_view, 11> names{"NONE",      "START",    "AFTERTALK", "BUFFSHOP",
                                                            "BUFFSHOPOFF", "SKILLEND", "GAMECLEAR", "DEAD",
                                                            "BOSSAPPEAR", "BOSSEND",  "LOBBY"};
};

template <>
struct EnumNames<TutorialObj::TutoType> {
    static constexpr std::array<std::string_view, 3> names{"LEFTTEXT", "RIGHTTEXT", "CLICK"};
};
