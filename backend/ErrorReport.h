#pragma once
#include <map>
#include <string>
#include <vector>

namespace backend {

// The back end's numeric error codes. The game tests a few of them by number (1011 and 1012 for an
// identity already linked, 1058 for a taken display name), so the numbers are part of the contract.
enum class ErrorCode {
    Success = 0,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidTitleId = 1004,
    InvalidGoogleToken = 1008,
    InvalidGameCenterAuthentication = 1009,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    LinkedIdentifierNotFound = 1014,
    // Unlinking the only identity left would leave an account nobody can sign in to.
    LastIdentityNotUnlinkable = 1015,
    ItemNotFound = 1047,
    ItemNotOwned = 1049,
    OrderNotFound = 1052,
    InvalidPaymentState = 1053,
    NameNotAvailable = 1058,
    InsufficientFunds = 1059,
    WrongPrice = 1060,
    CouponNotFound = 1065,
    CouponAlreadyRedeemed = 1066,
    NotAuthenticated = 1074,
    NotAuthorized = 1089,
    StatisticNotFound = 1110,
    ScriptNotFound = 1123,
    // A store receipt the store did not issue, or issued for another product.
    InvalidReceipt = 1130,
    // A store transaction already accepted once.
    ReceiptAlreadyUsed = 1131,
    ServiceUnavailable = 1499,
    InternalServerError = 1500,
};

// What a failed call answers: the HTTP code, the numeric error code with its name, optional
// details per field, and a message for people.
struct ErrorReport {
    int httpCode = 0;
    int error = 0;
    std::string errorName;
    std::string errorMessage;
    std::map<std::string, std::vector<std::string>> errorDetails;

    static ErrorReport Make(ErrorCode code, std::string message);
    ErrorCode Code() const { return static_cast<ErrorCode>(error); }
    // One text with every part, as the game writes it to its log.
    std::string GenerateErrorReport() const;
};

const char* ErrorCodeName(ErrorCode code);

}  // namespace backend
