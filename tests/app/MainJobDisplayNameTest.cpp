// An account whose display name in backend.db is no UTF-8 (written by hand, or kept from before
// names were checked) still signs in and plays on as it would with a valid name.
#include "tests/app/MainJobRun.h"

#include "backend/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class MainJobDisplayName : public runtest::MainJobAccount {
protected:
    MainJobDisplayName() : MainJobAccount("display-name") {}

    // Stage 1 on seed 5 in a copy of the account's folder whose name is the one given.
    runtest::MainJobRun PlayNamed(const std::string& copy, const std::string& name) {
        std::filesystem::copy(root / "account", root / copy, std::filesystem::copy_options::recursive);
        {
            backend::Database db((root / copy / "backend.db").string());
            db.Run("UPDATE accounts SET display_name = ?", name);
        }
        return Play(root / copy, "--stage 1 --seed 5");
    }
};

TEST_F(MainJobDisplayName, ANameThatIsNoUtf8SignsInAndPlaysAsAValidOne) {
    const runtest::MainJobRun valid = PlayNamed("valid", "Bob");
    const runtest::MainJobRun broken = PlayNamed("broken", "\xFF\xFE" "Bob");
    ASSERT_EQ(valid.exitCode, 0) << valid.text;
    EXPECT_EQ(broken.exitCode, 0) << broken.text;
    const auto signIns = broken.Events("signin");
    ASSERT_EQ(signIns.size(), 1u) << broken.text;
    EXPECT_EQ(signIns[0].value("displayName", ""), "\xEF\xBF\xBD\xEF\xBF\xBD" "Bob") << "the bytes show as U+FFFD";
    const auto summary = broken.Events("summary");
    ASSERT_EQ(summary.size(), 1u) << broken.text;
    EXPECT_EQ(summary[0].value("exceptions", -1), 0);
    EXPECT_EQ(summary[0].value("scene", ""), valid.Events("summary").at(0).value("scene", "?"));
    EXPECT_TRUE(broken.Events("exception").empty()) << broken.text;
}

}  // namespace
