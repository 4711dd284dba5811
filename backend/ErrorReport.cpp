/*
 * Builds error reports from an error code and renders them as text. Make derives the HTTP status,
 * the number and the name from the one code, so the three cannot disagree, and GenerateErrorReport
 * later prints them with any per-field details.
 */
#include "backend/ErrorReport.h"

#include <fmt/format.h>

namespace backend {
namespace {

// Maps a code to the HTTP status reported with it. Codes without a case of their own get 400, as
// InsufficientFunds and WrongPrice do, so a new code that means a missing object or a server fault
// needs its own case.
int HttpCodeOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::Success: return 200;
        case ErrorCode::NotAuthenticated: return 401;
        case ErrorCode::NotAuthorized: return 403;
        case ErrorCode::AccountNotFound:
        case ErrorCode::ItemNotFound:
        case ErrorCode::OrderNotFound:
        case ErrorCode::CouponNotFound:
        case ErrorCode::StatisticNotFound:
        case ErrorCode::ScriptNotFound:
        case ErrorCode::LinkedIdentifierNotFound: return 404;
        case ErrorCode::ServiceUnavailable: return 503;
        case ErrorCode::InternalServerError: return 500;
        default: return 400;
    }
}

}  // namespace

// The returned pointer refers to a string literal, so it stays valid and must not be freed. With
// no default label, compilers that check enum switches can warn when a new code lacks a name.
const char* ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::Success: return "Success";
        case ErrorCode::InvalidParams: return "InvalidParams";
        case ErrorCode::AccountNotFound: return "AccountNotFound";
        case ErrorCode::InvalidTitleId: return "InvalidTitleId";
        case ErrorCode::InvalidGoogleToken: return "InvalidGoogleToken";
        case ErrorCode::InvalidGameCenterAuthentication: return "InvalidGameCenterAuthentication";
        case ErrorCode::AccountAlreadyLinked: return "AccountAlreadyLinked";
        case ErrorCode::LinkedAccountAlreadyClaimed: return "LinkedAccountAlreadyClaimed";
        case ErrorCode::LinkedIdentifierNotFound: return "LinkedIdentifierNotFound";
        case ErrorCode::LastIdentityNotUnlinkable: return "LastIdentityNotUnlinkable";
        case ErrorCode::ItemNotFound: return "ItemNotFound";
        case ErrorCode::ItemNotOwned: return "ItemNotOwned";
        case ErrorCode::OrderNotFound: return "OrderNotFound";
        case ErrorCode::InvalidPaymentState: return "InvalidPaymentState";
        case ErrorCode::NameNotAvailable: return "NameNotAvailable";
        case ErrorCode::InsufficientFunds: return "InsufficientFunds";
        case ErrorCode::WrongPrice: return "WrongPrice";
        case ErrorCode::CouponNotFound: return "CouponNotFound";
        case ErrorCode::CouponAlreadyRedeemed: return "CouponAlreadyRedeemed";
        case ErrorCode::NotAuthenticated: return "NotAuthenticated";
        case ErrorCode::NotAuthorized: return "NotAuthorized";
        case ErrorCode::StatisticNotFound: return "StatisticNotFound";
        case ErrorCode::ScriptNotFound: return "ScriptNotFound";
        case ErrorCode::InvalidReceipt: return "InvalidReceipt";
        case ErrorCode::ReceiptAlreadyUsed: return "ReceiptAlreadyUsed";
        case ErrorCode::ServiceUnavailable: return "ServiceUnavailable";
        case ErrorCode::InternalServerError: return "InternalServerError";
    }
    // Reached for a value outside the listed codes, for example one cast from an integer.
    return "Unknown";
}

// Leaves errorDetails as a new report has it; a caller with per-field messages adds them
// afterwards.
ErrorReport ErrorReport::Make(ErrorCode code, std::string message) {
    ErrorReport report;
    report.httpCode = HttpCodeOf(code);
    report.error = static_cast<int>(code);
    report.errorName = ErrorCodeName(code);
    report.errorMessage = std::move(message);
    return report;
}

// The first line reads like "404 CouponNotFound (<number>): <message>". Each detail message then
// gets its own line, so a field with two messages appears twice and one with none does not appear.
std::string ErrorReport::GenerateErrorReport() const {
    std::string text = fmt::format("{} {} ({}): {}", httpCode, errorName, error, errorMessage);
    for (const auto& [field, messages] : errorDetails) {
        // The line break comes before each entry, so the text never ends with a break added here.
        for (const auto& m : messages) text += fmt::format("\n{}: {}", field, m);
    }
    return text;
}

}  // namespace backend
