#pragma once
#include <functional>
#include <memory>
#include <string>

namespace backend {
class Client;
struct ConfirmPurchaseResult;
struct ErrorReport;
struct PayForPurchaseResult;
struct StartPurchaseResult;
}
struct RetryRandomBoxData;

// The start, pay and confirm steps of the zero-price grant, for every grant that makes items.
// Each step writes what it is about to send into the grant's record and has the record kept
// before the request goes out, so a grant cut short is picked up again by the record's flags;
// what an answer leads to is the caller's.
class PurchaseChain {
public:
    using Record = std::shared_ptr<RetryRandomBoxData>;
    enum class Step { START, PAY, CONFIRM };
    // Keeps the record as the step left it and then runs send; a keeper that cannot keep it
    // does not send, and ends the grant its own way.
    using Keep = std::function<void(const Record&, Step, std::function<void()> send)>;
    using Failed = std::function<void(const backend::ErrorReport&)>;
    template <class Answer>
    using Next = std::function<void(const Answer&)>;

    // A record held in memory only, by a grant that is redone whole when it is cut short.
    static void SendAtOnce(const Record&, Step, std::function<void()> send) { send(); }

    // Start: no order yet, the requests built from the record's lines (its lines, payment, price
    // and reason are the caller's).
    static void Start(backend::Client* client, const Record& record, const Keep& keep,
                      Next<backend::StartPurchaseResult> started, Failed failed);
    // Pay: the start's order and the provider of its "FR" option.
    static void Pay(backend::Client* client, const Record& record, const backend::StartPurchaseResult& start,
                    const Keep& keep, Next<backend::PayForPurchaseResult> paid, Failed failed);
    // Confirm: the paid order.
    static void Confirm(backend::Client* client, const Record& record, const std::string& orderId, const Keep& keep,
                        Next<backend::ConfirmPurchaseResult> confirmed, Failed failed);

    // The steps' requests alone, from the record as it was kept: a resumed grant sends these.
    static void SendStart(backend::Client* client, const Record& record, Next<backend::StartPurchaseResult> started,
                          Failed failed);
    static void SendPay(backend::Client* client, const Record& record, Next<backend::PayForPurchaseResult> paid,
                        Failed failed);
    static void SendConfirm(backend::Client* client, const Record& record,
                            Next<backend::ConfirmPurchaseResult> confirmed, Failed failed);
};
