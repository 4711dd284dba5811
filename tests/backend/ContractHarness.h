#pragma once
#include "backend/Client.h"
#include "backend/FaultPlan.h"
#include "backend/Operation.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace contract {

// What the contract tests need of a back end besides its Client: devices, frames, the faults and
// delays of a network, and the few set-up steps that a real service does out of band (issuing auth
// codes, marking testers).
class ContractHarness {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    virtual ~ContractHarness() = default;
    // A new device with no session.
    virtual std::unique_ptr<backend::Client> NewDevice() = 0;
    // One frame of the main loop, `seconds` of unscaled time after the last: answers that are due
    // arrive.
    virtual void Frame(double seconds) = 0;
    void Frame() { Frame(kFrameSeconds); }
    // The next `count` calls of `op` from this device answer `report`: lost before the back end
    // saw them, or after it did the work, as when the answer is lost on its way back.
    virtual void FailNext(backend::Client& device, backend::Operation op, int count, const backend::ErrorReport& report,
                          backend::FaultPlan::Stage stage) = 0;
    // Every later call of `op` from this device answers after this many frames or seconds.
    virtual void SetLatency(backend::Client& device, backend::Operation op, backend::FaultPlan::Latency latency) = 0;
    // The account the device acts for, as the answers that reached it tell; empty without a session.
    virtual std::string SignedInPlayer(backend::Client& device) = 0;
    virtual std::string TitleId() const = 0;
    // A server auth code that the games sign-in provider issued for this identity.
    virtual std::string IssueAuthCode(const std::string& userId, const std::string& email) = 0;
    // A server auth code that the game center issued for this local player.
    virtual std::string IssueGameCenterCode(const std::string& playerId) = 0;
    virtual void MarkTester(const std::string& playerId) = 0;
    // A receipt that the store issued for a completed purchase of this product; empty when the
    // harness's store sells nothing.
    struct StoreReceipt {
        std::string receipt;
        std::string transactionId;
    };
    virtual StoreReceipt IssueReceipt(const std::string& productId) = 0;
    // Universal time the back end reports now.
    virtual backend::UtcMillis ServerNow() = 0;
};

struct HarnessFactory {
    const char* name;
    std::function<std::unique_ptr<ContractHarness>()> make;
};

inline void PrintTo(const HarnessFactory& factory, std::ostream* os) { *os << factory.name; }

// Collects what one call answered, and how often.
template <typename T>
class Answer {
public:
    backend::Client::OnSuccess<T> Ok() const {
        return [s = state](const T& v) {
            s->value = v;
            ++s->count;
        };
    }
    backend::Client::OnError Err() const {
        return [s = state](const backend::ErrorReport& e) {
            s->error = e;
            ++s->count;
        };
    }
    int Count() const { return state->count; }
    bool Succeeded() const { return state->value.has_value(); }
    const T& Value() const { return *state->value; }
    int ErrorCode() const { return state->error ? state->error->error : 0; }
    const backend::ErrorReport& Error() const { return *state->error; }

private:
    struct State {
        std::optional<T> value;
        std::optional<backend::ErrorReport> error;
        int count = 0;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace contract
