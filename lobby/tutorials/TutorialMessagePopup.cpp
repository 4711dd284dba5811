/*
 * Types a tutorial's text into the talk box in real time and reports the player's confirmation to
 * the tutorial. SetData resets the box and starts the typing routine; the routine's end or a tap
 * on the box leads to ShowWholeText, which marks the text complete and lets ConfirmButtonClick
 * close the page. While markerButtonOn is set, taps on the box do nothing, the confirm button
 * stays hidden, and MarkerClick closes the page even in the middle of typing.
 */
#include "lobby/tutorials/TutorialMessagePopup.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string_view>

namespace {

using engine::Show;
// The length of the UTF-8 sequence a lead byte starts; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    // Tested from the highest lead down, since 0xE2 would also pass the 0xC0 test; it gives 3. The
    // result is at least 1, so Typing moves forward on any byte.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void TutorialMessagePopup::StopTyping() {
    if (!typingCoroutine.IsNone()) StopCoroutine(typingCoroutine);
    typingCoroutine = {};
}

void TutorialMessagePopup::ShowWholeText() {
    typingState = 1;
    if (textLabel != nullptr) textLabel->SetText(tutoText);
    if (!markerButtonOn) Show(confirmButton, true);
}

void TutorialMessagePopup::SetData(engine::Vector3 position, engine::Vector2, const std::string& iconName,
                                   const std::string& value) {
    transform().SetLocalPosition(position);
    if (iconSprite != nullptr) iconSprite->SetSpriteName(iconName);
    if (textLabel != nullptr) textLabel->SetText("");
    tutoText = value;
    Show(confirmButton, false);
    // The state goes back to typing and the old routine is stopped before a new one starts;
    // otherwise two routines would write to the same label.
    typingState = 0;
    StopTyping();
    // An empty text is complete at once.
    if (tutoText.empty()) {
        ShowWholeText();
        return;
    }
    typingCoroutine = StartCoroutine(Typing());
}

engine::Routine TutorialMessagePopup::Typing() {
    // Counted from the start, so the frames' lengths never add up to a slower typing.
    const engine::Time::Ticks start = engine::Time::UnscaledTicks();
    const engine::Time::Ticks step = engine::Time::FromSeconds(kTypingStep);
    // `shown` counts bytes and `typed` counts characters: a two-byte letter moves them by 2 and 1.
    std::size_t shown = 0;
    std::size_t typed = 0;
    while (shown < tutoText.size()) {
        co_await engine::NextFrame();
        // Rounded down: 0.12 seconds after the start, 2 characters are due. A long frame can make
        // several due at once.
        const auto due = static_cast<std::size_t>((engine::Time::UnscaledTicks() - start) / step);
        // One character at a time, never half of one.
        while (typed < due && shown < tutoText.size()) {
            shown += SequenceLength(static_cast<unsigned char>(tutoText[shown]));
            ++typed;
        }
        // A sequence cut short at the end of the text would carry `shown` past its size.
        if (shown > tutoText.size()) shown = tutoText.size();
        if (textLabel != nullptr) textLabel->SetText(std::string_view(tutoText).substr(0, shown));
    }
    // The routine is ending by itself, so it drops its handle and a later StopTyping has nothing
    // to stop.
    typingCoroutine = {};
    ShowWholeText();
}

// A tap only completes the text; once it is complete, further taps are ignored and the page waits
// for the confirm button.
void TutorialMessagePopup::PopupClick() {
    if (markerButtonOn || typingState != 0) return;
    StopTyping();
    ShowWholeText();
}

void TutorialMessagePopup::ConfirmButtonClick() {
    if (typingState != 1) return;
    StopTyping();
    if (tutorialObj != nullptr) tutorialObj->TutorialOff(index, -1);
}

void TutorialMessagePopup::MarkerClick() {
    if (!markerButtonOn) return;
    StopTyping();
    if (tutorialObj != nullptr) tutorialObj->TutorialOff(index, -1);
}

void TutorialMessagePopup::SetTextType(TutorialObj::TutoType kind, const std::string& picture) {
    const bool given = !picture.empty();
    switch (kind) {
        case TutorialObj::TutoType::CLICK:
            if (leftCharacterSprite != nullptr) Show(leftCharacterSprite->gameObject(), false);
            if (rightCharacterSprite != nullptr) Show(rightCharacterSprite->gameObject(), false);
            break;
        case TutorialObj::TutoType::RIGHTTEXT:
            if (leftCharacterSprite != nullptr) Show(leftCharacterSprite->gameObject(), false);
            if (rightCharacterSprite != nullptr) {
                Show(rightCharacterSprite->gameObject(), given);
                rightCharacterSprite->SetSpriteName(picture);
            }
            // A negative x scale mirrors the background for a speaker on the right; LEFTTEXT turns
            // it back, while CLICK keeps whichever side was set last.
            if (bgSprite != nullptr) bgSprite->transform().SetLocalScale({-1, 1, 1});
            break;
        case TutorialObj::TutoType::LEFTTEXT:
            if (leftCharacterSprite != nullptr) {
                Show(leftCharacterSprite->gameObject(), given);
                leftCharacterSprite->SetSpriteName(picture);
            }
            if (rightCharacterSprite != nullptr) Show(rightCharacterSprite->gameObject(), false);
            if (bgSprite != nullptr) {
                const engine::Vector3 scale = bgSprite->transform().localScale();
                bgSprite->transform().SetLocalScale({1, scale.y, scale.z});
            }
            break;
    }
}
