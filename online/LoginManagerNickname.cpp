// LoginManager: the nickname filter and its banned-word list.
#include "online/LoginManager.h"

#include "engine/Resources.h"
#include "lobby/NicknameFilter.h"

void LoginManager::SetBadNick() {
    // The old run is stopped first, as two would fill badNicks together.
    StopCoroutine(badNickRoutine);
    badNickRoutine = StartCoroutine(SetBadNickCoroutine());
}

// Trims one word a frame to spread the work. A missing list counts as ready and empty, so names
// can still be checked.
engine::Routine LoginManager::SetBadNickCoroutine() {
    co_await engine::NextFrame();
    badNicks.clear();
    const auto text = engine::Resources::LoadText("badnick");
    if (!text) {
        badNicksReady = true;
        co_return;
    }
    badNicks = nickname::SplitLines(*text);
    for (std::string& word : badNicks) {
        word = nickname::Trim(word);
        co_await engine::NextFrame();
    }
    badNicksReady = true;
}

int LoginManager::CheckNickName(const std::string& nickname) {
    // -1 tells the caller that the list is not ready.
    if (!badNicksReady) return -1;
    return nickname::Check(nickname, badNicks);
}
