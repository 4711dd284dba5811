#pragma once
#include <functional>

namespace engine {

// The store's in-app review prompt: information is fetched first, then the flow is launched
// with it. Both answer later, with an error code.
class ReviewPrompt {
public:
    enum class Error { NONE, NOT_AVAILABLE, FLOW_FAILED };
    using InfoId = int;  // 0: no information

    virtual ~ReviewPrompt() = default;
    virtual void RequestReviewInfo(std::function<void(Error error, InfoId info)> answer) = 0;
    virtual void LaunchReviewFlow(InfoId info, std::function<void(Error error)> answer) = 0;
};

}  // namespace engine
