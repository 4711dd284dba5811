#pragma once

// The login and account manager. Only what the text table reads is here yet; sign-in, the
// profile and the rest come with the start-up and account services.
class LoginManager {
public:
    // The current language number, 1 Korean, 2 English, ... 8 Spanish.
    static inline int language = 2;
};
