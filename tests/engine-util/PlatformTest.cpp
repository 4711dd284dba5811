/*
 * Checks the build kind, app version and system language that engine::Platform reports, first as
 * defaults and then as set by a test. These values are shared by the whole process, so the fixture
 * resets them after each test.
 */
#include "engine/Platform.h"

#include <gtest/gtest.h>

namespace {

using engine::Platform;

class PlatformTest : public ::testing::Test {
protected:
    void TearDown() override { Platform::Reset(); }
};

TEST_F(PlatformTest, RunsAsAPhoneBuildByDefault) {
    // Starts from the defaults even if something earlier in the process changed them.
    Platform::Reset();
    EXPECT_EQ(Platform::Current(), Platform::Kind::ANDROID);
    EXPECT_TRUE(Platform::IsPhone());
    EXPECT_EQ(Platform::AppVersion(), "1.0.0");
    EXPECT_EQ(Platform::SystemLanguage(), Platform::Language::ENGLISH);
}

TEST_F(PlatformTest, TestsSetTheBuildAndTheDevice) {
    struct Case {
        Platform::Kind kind;
        bool phone;
    };
    for (const auto& c : {Case{Platform::Kind::ANDROID, true}, Case{Platform::Kind::IPHONE, true},
                          Case{Platform::Kind::DESKTOP, false}}) {
        // Cast to a number so that a failure message can name the kind.
        SCOPED_TRACE(static_cast<int>(c.kind));
        Platform::Set(c.kind);
        EXPECT_EQ(Platform::Current(), c.kind);
        EXPECT_EQ(Platform::IsPhone(), c.phone);
    }
    Platform::SetAppVersion("2.3.1");
    Platform::SetSystemLanguage(Platform::Language::KOREAN);
    EXPECT_EQ(Platform::AppVersion(), "2.3.1");
    EXPECT_EQ(Platform::SystemLanguage(), Platform::Language::KOREAN);
}

}  // namespace
