#pragma once
#include <string>

namespace engine {

// What the app knows of the build it runs as, read by the game's platform rules (the save
// file's form, the table source, the sign-in kinds). The game ships as a phone build, so that
// is the default; tests and tools set another.
class Platform {
public:
    enum class Kind { ANDROID, IPHONE, DESKTOP };
    // The languages the game tells apart; every other system language is OTHER.
    enum class Language {
        ENGLISH,
        KOREAN,
        JAPANESE,
        CHINESE,
        CHINESE_SIMPLIFIED,
        CHINESE_TRADITIONAL,
        FRENCH,
        GERMAN,
        SPANISH,
        OTHER,
    };

    static Kind Current();
    static void Set(Kind kind);
    static bool IsPhone() { return Current() != Kind::DESKTOP; }

    static std::string AppVersion();
    static void SetAppVersion(std::string version);

    static Language SystemLanguage();
    static void SetSystemLanguage(Language language);

    // Back to a phone build of version "1.0.0" on an English system.
    static void Reset();
};

}  // namespace engine
