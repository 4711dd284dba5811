/*
 * Turns a JSON page list into parallel vectors indexed by page number and runs the pages as a
 * linked chain. ReadPages has to come before Init, which sorts the page numbers by trigger and
 * gives the popups their back pointer. CheckTutorial starts the first START page through a delayed
 * coroutine, TutorialOn shows a page, and TutorialOff closes it and moves on to its link or to an
 * explicit skip. Shop pages stand outside that chain: CheckTutorial opens and closes them itself,
 * one per visit counted in shopOpenCount.
 */
#include "lobby/TutorialObj.h"

#include "data/EnumNames.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "lobby/tutorials/TutorialMessagePopup.h"
#include "lobby/tutorials/TutorialPage.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameUI.h"

#include <nlohmann/json.hpp>

namespace {

float RealNow() { return engine::Time::unscaledTime(); }

// The talk box stands a little above the screen's middle.
constexpr engine::Vector3 kTalkPosition{0, 100, 0};
constexpr const char* kTalkIcon = "rune_large_sample_2";

}  // namespace

TutorialObj* TutorialObj::Place(engine::Templates& templates, const std::string& prefab, engine::GameObject* parent) {
    engine::GameObject* object = templates.Instantiate(prefab, parent);
    TutorialObj* tutorial = object != nullptr ? object->GetComponent<TutorialObj>() : nullptr;
    if (tutorial == nullptr) {
        if (object != nullptr) engine::GameObject::Destroy(object);
        return nullptr;
    }
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    return tutorial;
}

void TutorialObj::ReadPages(const nlohmann::json& entry) {
    const nlohmann::json* pages = entry.is_object() && entry.contains("pages") ? &entry["pages"] : nullptr;
    // Emptied before the table is checked, so a bad table leaves zero pages and ValidPage then
    // refuses each index.
    link.clear();
    text.clear();
    sprite.clear();
    textDelay.clear();
    check.clear();
    tutoType.clear();
    if (pages == nullptr || !pages->is_array()) {
        engine::Log::Error("Tutorial {}: the page table is not a list", gameObject()->name);
        pages = nullptr;
    }
    const std::size_t count = pages != nullptr ? pages->size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const nlohmann::json& page = (*pages)[i];
        int next = -1;
        std::string code, picture;
        float delay = 0;
        TutoCheck trigger = TutoCheck::NONE;
        TutoType kind = TutoType::LEFTTEXT;
        const auto bad = [&](const char* field) {
            engine::Log::Error("Tutorial {}: page {} has a bad \"{}\"", gameObject()->name, i, field);
        };
        if (page.is_object()) {
            if (auto v = page.find("link"); v != page.end()) {
                // -1 is a valid way to write the end of a chain. Values such as -2, 2.5 or "3" are
                // logged and leave next at -1.
                if (v->is_number_integer() && v->get<int>() >= -1) next = v->get<int>(); else bad("link");
            }
            if (auto v = page.find("text"); v != page.end()) {
                if (v->is_string()) code = v->get<std::string>(); else bad("text");
            }
            if (auto v = page.find("sprite"); v != page.end()) {
                if (v->is_string()) picture = v->get<std::string>(); else bad("sprite");
            }
            if (auto v = page.find("delay"); v != page.end()) {
                if (v->is_number() && v->get<float>() >= 0) delay = v->get<float>(); else bad("delay");
            }
            if (auto v = page.find("check"); v != page.end()) {
                // A value that is not a string becomes -1 and takes the same error path as a
                // failed name lookup.
                const int value = v->is_string() ? EnumValue<TutoCheck>(v->get<std::string>()) : -1;
                if (value >= 0) trigger = static_cast<TutoCheck>(value); else bad("check");
            }
            if (auto v = page.find("type"); v != page.end()) {
                const int value = v->is_string() ? EnumValue<TutoType>(v->get<std::string>()) : -1;
                if (value >= 0) kind = static_cast<TutoType>(value); else bad("type");
            }
        } else {
            bad("page");
        }
        // One entry goes into each vector even for a broken page, so page numbers stay equal to
        // places in the JSON list and the links of other pages still hit their targets.
        link.push_back(next);
        text.push_back(std::move(code));
        sprite.push_back(std::move(picture));
        textDelay.push_back(delay);
        check.push_back(trigger);
        tutoType.push_back(kind);
    }
    // A link past the table ends the chain.
    for (int& next : link) {
        // With 4 pages, a link of 3 stays and a link of 4 becomes -1.
        if (next >= static_cast<int>(count)) next = -1;
    }
    // Drops page pointers held before, so pointing pages are put in after this call and before
    // Init.
    tutoPage.assign(count, nullptr);
}

void TutorialObj::Init() {
    talkIndex = 0;
    // Emptied first, so a second Init does not list a page twice. Checks of START, NONE, START
    // give START the list 0, 2, and FirstPage then answers 0.
    for (auto& pages : tutoDic) pages.clear();
    for (int i = 0; i < PageCount(); ++i) tutoDic[static_cast<int>(check[i])].push_back(i);
    // Shop pages depend on this assignment, since CheckTutorial opens them without going through
    // TutorialOn, which sets the pointer again for CLICK pages.
    for (TutorialPage* page : tutoPage) {
        if (page != nullptr) page->tutorialObj = this;
    }
    if (messagePopup != nullptr) messagePopup->tutorialObj = this;
    tutoOnTime = RealNow();
}

int TutorialObj::FirstPage(TutoCheck trigger) const {
    const std::vector<int>& pages = tutoDic[static_cast<int>(trigger)];
    return pages.empty() ? -1 : pages.front();
}

int TutorialObj::OpenPage() const {
    // The talk box is asked first. A GAMECLEAR page of kind CLICK can show both it and a pointing
    // page, opened with the same index.
    if (messagePopup != nullptr && messagePopup->IsOpen()) return messagePopup->index;
    for (const TutorialPage* page : tutoPage) {
        if (page != nullptr && page->IsOpen()) return page->index;
    }
    return -1;
}

bool TutorialObj::StartFirstPage(TutoCheck trigger) {
    const int page = FirstPage(trigger);
    // A trigger with no page of its own starts nothing.
    if (page == -1) return false;
    StartCoroutine(DelayedTutorialOn(textDelay[page], page));
    return true;
}

// Answers true on each path, also when no page opens. Only START and the two shop triggers do
// anything here; the others are left to derived tutorials.
bool TutorialObj::CheckTutorial(TutoCheck trigger) {
    const std::vector<int>& shopPages = tutoDic[static_cast<int>(TutoCheck::BUFFSHOP)];
    // Each visit has its own page: with shop pages 4 and 6, the first visit opens 4, the second 6
    // and a third none.
    const bool shopPage = shopOpenCount >= 0 && shopOpenCount < static_cast<int>(shopPages.size());
    switch (trigger) {
        case TutoCheck::BUFFSHOPOFF:
            // A visit past the shop pages has no page to close.
            if (shopPage) {
                if (TutorialPage* page = tutoPage[shopPages[shopOpenCount]]) {
                    page->PopupOff();
                    page->gameObject()->SetActive(false);
                }
            }
            // Counted at closing, not at opening, so both triggers of one visit look up the same
            // page.
            ++shopOpenCount;
            break;
        case TutoCheck::BUFFSHOP:
            if (shopPage) {
                if (TutorialPage* page = tutoPage[shopPages[shopOpenCount]]) {
                    page->gameObject()->SetActive(true);
                    page->PopupOn();
                }
            }
            break;
        case TutoCheck::START:
            StartFirstPage(TutoCheck::START);
            break;
        default:
            break;
    }
    return true;
}

engine::Routine TutorialObj::DelayedTutorialOn(float delay, int index) {
    if (clearBlockObj != nullptr) clearBlockObj->SetActive(true);
    co_await engine::WaitForSecondsRealtime(delay);
    // The blocker covers the wait alone and is gone before the page opens. TutorialOn is virtual,
    // so a derived tutorial's extra steps for the page also run after the wait.
    if (clearBlockObj != nullptr) clearBlockObj->SetActive(false);
    TutorialOn(index, delay);
}

void TutorialObj::ShowTalk(int index) {
    if (messagePopup == nullptr) return;
    talkIndex = index;
    // The box is shared between pages, so its marker button is switched off on each use and does
    // not carry over from an earlier page.
    messagePopup->markerButtonOn = false;
    if (messagePopup->markerButton != nullptr) messagePopup->markerButton->SetActive(false);
    messagePopup->SetIndex(index);
    messagePopup->SetData(kTalkPosition, {}, kTalkIcon, MultiString::Text(text[index]));
    messagePopup->PopupOn();
}

void TutorialObj::TutorialOn(int index, float) {
    if (!ValidPage(index)) {
        engine::Log::Error("Tutorial {}: no page {}", gameObject()->name, index);
        return;
    }
    tutoOnTime = RealNow();
    const TutoType kind = tutoType[index];
    TutorialPage* page = tutoPage[index];
    if (kind == TutoType::CLICK && page != nullptr) {
        page->tutorialObj = this;
        page->gameObject()->SetActive(true);
        page->SetData(MultiString::Text(text[index]));
        page->SetIndex(index);
        page->PopupOn();
    } else {
        // A CLICK page with no pointing page of its own also lands here. It skips SetTextType, so
        // the box is not given this page's kind or picture.
        if (kind != TutoType::CLICK && messagePopup != nullptr) messagePopup->SetTextType(kind, sprite[index]);
        ShowTalk(index);
    }
    if (check[index] == TutoCheck::GAMECLEAR) {
        // The other kinds have already opened the talk box above; a pointing page gets it in
        // addition.
        if (kind == TutoType::CLICK && page != nullptr) ShowTalk(index);
        if (GameUI* screen = GameUI::instance) {
            if (screen->spGauge != nullptr) screen->spGauge->SetActive(false);
            if (screen->skillButton != nullptr) screen->skillButton->gameObject()->SetActive(false);
        }
    }
}

void TutorialObj::OpenNext(int next) {
    if (!ValidPage(next)) return;
    // Without a delay the next page opens inside this call, so TutorialOff returns with that page
    // already shown.
    if (textDelay[next] > 0) {
        StartCoroutine(DelayedTutorialOn(textDelay[next], next));
    } else {
        TutorialOn(next, textDelay[next]);
    }
}

void TutorialObj::TutorialOff(int index, int skip) {
    // Time and the talk box are handled before the index check, so a call with an invalid index
    // still restores the time scale and closes the box.
    engine::Time::SetTimeScale(1);
    if (messagePopup != nullptr) {
        messagePopup->PopupOff();
        if (!messagePopup->targetMarker.empty() && messagePopup->targetMarker.front() != nullptr) {
            messagePopup->targetMarker.front()->SetActive(false);
        }
    }
    if (!ValidPage(index)) return;
    if (TutorialPage* page = tutoPage[index]) page->PopupOff();
    // With a link of 2, a skip of 6 opens page 6 and a skip of -1 opens page 2. OpenNext drops a
    // skip that lies past the table.
    const int next = skip != -1 ? skip : link[index];
    if (next == -1) return;
    OpenNext(next);
}

void TutorialObj::ClearTutorial() {
    // The record's key is the string in EnumNames, such as "stage_1", so changing that string
    // breaks the match with records saved under the old one.
    if (LoginManager::player != nullptr) LoginManager::player->ClearTutorial(std::string(EnumName(tutorialName)));
}
