/*
 * Numbers each piece of information it hands out and remembers it until a flow uses it; a flow
 * launched with 0, an unknown id or a used one fails.
 */
#include "engine/devices/LocalReviewPrompt.h"

#include <algorithm>

namespace engine {

void LocalReviewPrompt::RequestReviewInfo(std::function<void(Error error, InfoId info)> answer) {
    ++infoRequests;
    const InfoId info = infoAvailable ? nextInfo++ : 0;
    if (info != 0) issued.push_back(info);
    delivery.Deliver([answer = std::move(answer), info] {
        if (answer) answer(info != 0 ? Error::NONE : Error::NOT_AVAILABLE, info);
    });
}

void LocalReviewPrompt::LaunchReviewFlow(InfoId info, std::function<void(Error error)> answer) {
    launched.push_back(info);
    // Information is good for one flow, as the store's is.
    const auto it = std::find(issued.begin(), issued.end(), info);
    const bool valid = it != issued.end();
    // Erased before the answer is delivered, so launching twice with id 1 answers NONE, then
    // FLOW_FAILED.
    if (valid) issued.erase(it);
    delivery.Deliver([answer = std::move(answer), valid] {
        if (answer) answer(valid ? Error::NONE : Error::FLOW_FAILED);
    });
}

}  // namespace engine
