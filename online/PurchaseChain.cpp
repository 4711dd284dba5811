/*
 * Takes a zero-price grant through its start, pay and confirm requests. Start, Pay and Confirm
 * bring the record up to date and give keep a closure that sends; the matching Send method reads
 * the record and makes the request, so a resumed grant can enter there. The steps do not call one
 * another: the caller takes each answer and begins the next. In the record, no flag set means
 * start is due, startPurchaseCheck alone means pay, and payForPurchaseCheck as well means confirm.
 */
#include "online/PurchaseChain.h"

#include "backend/Client.h"
#include "backend/Types.h"
#include "online/ZeroPriceGrant.h"
#include "profile/RetryRandomBoxData.h"

#include <utility>

namespace {

// A missing client is reported through failed at once, before the Send method returns; an empty
// failed is allowed.
bool Reachable(backend::Client* client, const PurchaseChain::Failed& failed) {
    if (client != nullptr) return true;
    if (failed) failed(backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "grant step: no back end"));
    return false;
}

}  // namespace

void PurchaseChain::Start(backend::Client* client, const Record& record, const Keep& keep,
                          Next<backend::StartPurchaseResult> started, Failed failed) {
    // Leftovers of an earlier order must go, since SendPay would otherwise prefer the old
    // startResult.
    record->orderId.clear();
    record->ProviderName.clear();
    record->startResult.reset();
    record->itemPurchaseRequests =
        std::make_shared<backend::StartPurchaseRequest>(ZeroPriceGrant::StartRequest(record->itemsList));
    record->startPurchaseCheck = record->payForPurchaseCheck = record->confirmPurchaseCheck = false;
    // The closure moves the callbacks out when it runs, so keep may run it once only. It holds the
    // client as a plain pointer, which must still be valid if keep sends later.
    keep(record, Step::START, [client, record, started = std::move(started), failed = std::move(failed)]() mutable {
        SendStart(client, record, std::move(started), std::move(failed));
    });
}

void PurchaseChain::Pay(backend::Client* client, const Record& record, const backend::StartPurchaseResult& start,
                        const Keep& keep, Next<backend::PayForPurchaseResult> paid, Failed failed) {
    record->orderId = start.orderId;
    record->ProviderName = ZeroPriceGrant::PickProvider(start);
    // A copy, because start is only a reference and keep may send after the answer is gone.
    record->startResult = std::make_shared<backend::StartPurchaseResult>(start);
    // Set before keep, so the kept record already says that the next request is pay.
    record->startPurchaseCheck = true;
    record->payForPurchaseCheck = record->confirmPurchaseCheck = false;
    keep(record, Step::PAY, [client, record, paid = std::move(paid), failed = std::move(failed)]() mutable {
        SendPay(client, record, std::move(paid), std::move(failed));
    });
}

void PurchaseChain::Confirm(backend::Client* client, const Record& record, const std::string& orderId,
                            const Keep& keep, Next<backend::ConfirmPurchaseResult> confirmed, Failed failed) {
    record->orderId = orderId;
    record->startPurchaseCheck = record->payForPurchaseCheck = true;
    // No step here sets this flag to true; that is left to whoever handles the confirm answer.
    record->confirmPurchaseCheck = false;
    keep(record, Step::CONFIRM, [client, record, confirmed = std::move(confirmed), failed = std::move(failed)]() mutable {
        SendConfirm(client, record, std::move(confirmed), std::move(failed));
    });
}

void PurchaseChain::SendStart(backend::Client* client, const Record& record, Next<backend::StartPurchaseResult> started,
                              Failed failed) {
    if (!Reachable(client, failed)) return;
    // A record without built requests gets them again from its item lines.
    const backend::StartPurchaseRequest request =
        record->itemPurchaseRequests ? *record->itemPurchaseRequests : ZeroPriceGrant::StartRequest(record->itemsList);
    client->StartPurchase(request, std::move(started), std::move(failed));
}

void PurchaseChain::SendPay(backend::Client* client, const Record& record, Next<backend::PayForPurchaseResult> paid,
                            Failed failed) {
    if (!Reachable(client, failed)) return;
    // A record read back from its file has only orderId, as the JSON does not carry startResult.
    const std::string orderId = record->startResult ? record->startResult->orderId : record->orderId;
    client->PayForPurchase({orderId, ZeroPriceGrant::kCurrency, record->ProviderName}, std::move(paid),
                           std::move(failed));
}

void PurchaseChain::SendConfirm(backend::Client* client, const Record& record,
                                Next<backend::ConfirmPurchaseResult> confirmed, Failed failed) {
    if (!Reachable(client, failed)) return;
    client->ConfirmPurchase(record->orderId, std::move(confirmed), std::move(failed));
}
