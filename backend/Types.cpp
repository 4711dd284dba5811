/*
 * Maps an identity kind to a static string that callers must not free; a value outside the
 * enumerators, such as a cast 7, gives "Unknown".
 */
#include "backend/Types.h"

namespace backend {

const char* IdentityKindName(IdentityKind kind) {
    switch (kind) {
        case IdentityKind::ANDROID_DEVICE: return "AndroidDevice";
        case IdentityKind::CUSTOM: return "Custom";
        case IdentityKind::GOOGLE: return "GooglePlay";
        case IdentityKind::IOS_DEVICE: return "IOSDevice";
        case IdentityKind::GAME_CENTER: return "GameCenter";
    }
    return "Unknown";
}

}  // namespace backend
