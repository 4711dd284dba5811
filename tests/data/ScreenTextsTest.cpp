// The sample text table where a player reads it: the start screens, the in-run screens and the
// main job's own run show texts in the chosen language (English where a language is not written
// yet), never a text code.
#include "buffs/BuffShopUI.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIToggle.h"
#include "online/AgreementUI.h"
#include "online/LoginManager.h"
#include "online/LoginUI.h"
#include "run/GameResultUI.h"
#include "run/GameUI.h"
#include "tests/data/ShownTexts.h"
#include "tests/run/SampleStageFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Language {
    const char* name;
    int number;
};
// German is not written yet: its slots are empty and English shows.
constexpr Language kKorean{"Korean", 1}, kEnglish{"English", 2}, kGerman{"German", 7};

class StartScreenTexts : public ::testing::Test {
protected:
    StartScreenTexts() : previousRoot(engine::Resources::Root()) {
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        engine::GameObject::Create("DBManager")->AddComponent<DBManager>()->LoadAllTables();
        texts = std::make_unique<MultiString>();
    }
    ~StartScreenTexts() override {
        LoginManager::language = 2;
        texts.reset();
        engine::Resources::SetRoot(previousRoot);
    }

    std::filesystem::path previousRoot;
    engine::Application app;
    std::unique_ptr<MultiString> texts;
};

TEST_F(StartScreenTexts, TheLoginChoiceAndTheTermsShowTheirTextsInTheChosenLanguage) {
    struct Case {
        Language language;
        const char* guest;
        const char* terms;
        const char* agreeAll;
    };
    const Case cases[] = {
        {kKorean, "게스트로 시작", "이용약관 동의 (필수)", "모두 동의"},
        {kEnglish, "Play as Guest", "I agree to the Terms of Service (required)", "Agree to All"},
        {kGerman, "Play as Guest", "I agree to the Terms of Service (required)", "Agree to All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.name);
        LoginManager::language = c.language.number;
        auto* login = engine::GameObject::Create("LoginUI")->AddComponent<LoginUI>();
        auto* terms = engine::GameObject::Create("AgreementUI")->AddComponent<AgreementUI>();
        login->UIOn();
        terms->UIOn();
        EXPECT_EQ(datatest::LabelText(login->guestLoginButton), c.guest);
        EXPECT_EQ(datatest::LabelText(terms->toggles[AgreementUI::TERMS]), c.terms);
        EXPECT_EQ(datatest::LabelText(terms->agreeAllButton), c.agreeAll);
        EXPECT_THAT(datatest::LabelsShowingCodes({login->gameObject(), terms->gameObject()}), ::testing::IsEmpty());
        engine::GameObject::DestroyImmediate(login->gameObject());
        engine::GameObject::DestroyImmediate(terms->gameObject());
    }
}

// Screens the run makes only when it needs them, after the in-run screen put its labels' texts in.
class RunScreenTexts : public runtest::SampleStage {
protected:
    ~RunScreenTexts() override { LoginManager::language = 2; }
};

TEST_F(RunScreenTexts, TheBuffShopAndTheResultScreenShowTheirButtonsInTheChosenLanguage) {
    struct Case {
        Language language;
        const char* close;
        const char* skip;
    };
    const Case cases[] = {{kKorean, "확인", "건너뛰기"}, {kEnglish, "Confirm", "Skip"}, {kGerman, "Confirm", "Skip"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.name);
        LoginManager::language = c.language.number;
        Boot();
        Play(1);
        ASSERT_NE(GameUI::instance, nullptr);
        BuffShopUI* shop = GameUI::instance->BuffShop();
        GameResultUI* result = run->ResultScreen();
        ASSERT_NE(result, nullptr);
        result->UIOn();
        EXPECT_EQ(datatest::LabelText(shop->closeButton), c.close);
        EXPECT_EQ(datatest::LabelText(result->skipButton), c.skip);
    }
}

// The main job as a person runs it: a new account through the login choice, the terms and the
// tutorial stage, then the same account through chapter stage 1, its result screen and back to the
// lobby. Every code it looks up has its row.
TEST(MainJobTexts, EveryCodeTheMainJobLooksUpHasItsRow) {
    const std::filesystem::path binary = RUNSLASH_PLAY;
    std::string pattern = (std::filesystem::temp_directory_path() / "runslash-texts-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::filesystem::path missed = folder / "missed.txt";
    const std::filesystem::path lines = folder / "lines.txt";
    for (const char* options : {"", "--stage 1"}) {
        SCOPED_TRACE(options);
        const std::string command = "RUNSLASH_MISSED_TEXTS='" + missed.string() + "' '" + binary.string() +
                                    "' play --data-dir '" + (folder / "data").string() + "' " + options + " > '" +
                                    lines.string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    std::stringstream out;
    out << std::ifstream(lines).rdbuf();
    EXPECT_THAT(out.str(), ::testing::HasSubstr(R"("result":"win","scene":"Lobby")")) << "the stage was played to the lobby";
    std::vector<std::string> codes;
    std::ifstream list(missed);
    for (std::string code; std::getline(list, code);) codes.push_back(code);
    EXPECT_THAT(codes, ::testing::IsEmpty()) << "text codes without a row in the sample table";
    std::filesystem::remove_all(folder);
}

}  // namespace
