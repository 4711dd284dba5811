#pragma once

// The wait before the next try of a request that is repeated until it succeeds: it doubles from
// the first wait up to a cap, so a back end that is down is not asked in a tight loop.
class RetryBackoff {
public:
    static constexpr float kFirstWait = 1.0f;
    static constexpr float kMaxWait = 30.0f;

    // The wait before the next try, in unscaled seconds; each call lengthens the following one.
    float NextWait() {
        const float wait = current;
        current = current * 2.0f > kMaxWait ? kMaxWait : current * 2.0f;
        ++tries;
        return wait;
    }
    void Reset() {
        current = kFirstWait;
        tries = 0;
    }
    int Tries() const { return tries; }

private:
    float current = kFirstWait;
    int tries = 0;
};
