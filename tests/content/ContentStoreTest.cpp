/*
 * Checks the store that holds JSON content by kind and name, from single documents up to whole
 * folders. Most tests use the fixture's own Content object and read entries back with Find and
 * Names, while the collected log lines show what was refused. Those that need files write them
 * into a temporary resource tree, which is the current root for as long as it lives. The last two
 * tests build a whole application, one on the shipped tree and one on a temporary tree.
 */
#include "tests/content/ContentFixture.h"

#include "engine/Application.h"

using contenttest::ContentTest;
using contenttest::TempResourceTree;
using engine::Content;
using engine::GameObject;
using engine::LogType;

namespace {

TEST_F(ContentTest, ServesEntriesByKindAndName) {
    Load(R"({"clips": {"Slime/Run": {"length": 0.5}, "Slime/Hit": {"length": 0.2}},
             "sounds": {"Coin": {"number": 7, "length": 0.4}}})");
    ASSERT_NE(content.Find(Content::kClips, "Slime/Run"), nullptr);
    EXPECT_EQ(content.Find(Content::kClips, "Slime/Run")->at("length"), 0.5);
    EXPECT_EQ(content.Find(Content::kSounds, "Coin")->at("number"), 7);
    // Names count only within their kind: "Slime/Run" exists among the clips and is not found
    // among the sounds.
    EXPECT_EQ(content.Find(Content::kSounds, "Slime/Run"), nullptr);
    EXPECT_EQ(content.Find(Content::kFonts, "Coin"), nullptr);
    // The names come back sorted, not in the order of the text, where Run stands before Hit.
    EXPECT_EQ(content.Names(Content::kClips), (std::vector<std::string>{"Slime/Hit", "Slime/Run"}));
    EXPECT_TRUE(content.Names(Content::kAtlases).empty());
}

// Modules keep pointers to entries; loading more must not move them.
TEST_F(ContentTest, EntriesStayInPlaceAsMoreLoad) {
    Load(R"({"fonts": {"Main": {"size": 32}}})");
    const nlohmann::json* main = content.Find(Content::kFonts, "Main");
    for (int i = 0; i < 200; ++i) {
        // Doubled braces are fmt's way to write a plain one; for i = 3 the text is {"fonts":
        // {"F3": {"size": 3}}}. With 200 additions, a container that moves its elements as it
        // grows would have done so.
        ASSERT_TRUE(content.LoadDocument("more", fmt::format(R"({{"fonts": {{"F{}": {{"size": {}}}}}}})", i, i)));
    }
    // Comparing addresses shows that the entry stayed put, and the read below goes through the old
    // pointer.
    EXPECT_EQ(content.Find(Content::kFonts, "Main"), main);
    EXPECT_EQ(main->at("size"), 32);
}

TEST_F(ContentTest, BadFilesAreReportedAndSkippedWholeWhileTheOthersLoad) {
    struct Case {
        const char* file;
        const char* text;
        const char* logged;
    };
    // Each file breaks at a different stage. The first lacks its last closing brace. The number
    // 1e400 is beyond a double and fails in the parser, whereas -1e39 is a valid double past a
    // float's limit of about 3.4e38, so it is found only after parsing, here deep inside nested
    // lists.
    const Case bad[] = {
        {"b_not_json", R"({"templates": {"Bad/A": {}})", "parse error"},
        {"c_not_an_object", R"([{"templates": {}}])", "is not a JSON object of kinds"},
        {"d_kind_not_an_object", R"({"sounds": {"Bad/D": {"number": 1}}, "clips": [1, 2]})",
         "\"clips\" is not an object of entries by name"},
        {"e_entry_not_an_object", R"({"templates": {"Bad/E1": {}, "Bad/E2": 5}})", "templates \"Bad/E2\" is not an object"},
        {"f_empty", "", "parse error"},
        {"g_number_past_a_double", R"({"templates": {"Bad/G": {"position": [1e400, 0]}}})", "number overflow"},
        {"h_number_past_a_float", R"({"templates": {"Bad/H": {"children": [{"components": [{"mass": -1e39}]}]}}})",
         "the number -1e+39 is past a float's range"},
    };
    // Creating the tree makes it the current root, so the "Content" folder below is looked up
    // inside it.
    TempResourceTree tree;
    tree.Write("Content/a_good.json", R"({"templates": {"Good/A": {"tag": "A"}}})");
    for (const Case& c : bad) tree.Write(std::string("Content/") + c.file + ".json", c.text);
    // The good files sort before and after the bad ones, so a load in name order that gave up at
    // the first bad file would miss this one.
    tree.Write("Content/z_good.json", R"({"sounds": {"Good/Z": {"number": 2}}})");
    tree.Write("Content/sub/ignored.json", R"({"templates": {"Sub/X": {}}})");

    // Counts only the files that were taken: two of the nine directly in the folder.
    EXPECT_EQ(content.LoadFolder("Content"), 2);
    EXPECT_NE(content.Find(Content::kTemplates, "Good/A"), nullptr);
    EXPECT_NE(content.Find(Content::kSounds, "Good/Z"), nullptr);
    EXPECT_EQ(content.Find(Content::kTemplates, "Sub/X"), nullptr) << "only the folder's own files load";
    for (const Case& c : bad) {
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(Logged(LogType::ERROR, std::string("Content/") + c.file + ": ")) << "the file is named";
        EXPECT_TRUE(Logged(LogType::ERROR, c.logged));
    }
    // Nothing of a bad file is kept, not even its good parts.
    EXPECT_EQ(content.Find(Content::kSounds, "Bad/D"), nullptr);
    // Bad/E1 is well formed and stands before the faulty Bad/E2, so a file must be checked in full
    // before anything of it is stored.
    EXPECT_EQ(content.Find(Content::kTemplates, "Bad/E1"), nullptr);
    // Exactly one error for each bad file, seven in all; a second complaint about the same file
    // would fail here.
    EXPECT_EQ(CountLogs(LogType::ERROR), static_cast<int>(std::size(bad)));
}

TEST_F(ContentTest, ALaterDefinitionOfAnEntryIsReportedAndTheFirstKept) {
    Load(R"({"templates": {"Enemy/Slime": {"tag": "First"}}})");
    // A repeated name doesn't make the document fail: the call still succeeds and the new
    // Enemy/Bat is kept, unlike with a malformed file, which is dropped whole.
    ASSERT_TRUE(content.LoadDocument("second", R"({"templates": {"Enemy/Slime": {"tag": "Second"}, "Enemy/Bat": {}}})"));
    EXPECT_EQ(content.Find(Content::kTemplates, "Enemy/Slime")->at("tag"), "First");
    EXPECT_NE(content.Find(Content::kTemplates, "Enemy/Bat"), nullptr);
    // The message names both documents; "test" is the name the fixture's Load() gives to its text.
    EXPECT_TRUE(Logged(LogType::ERROR, "second: templates \"Enemy/Slime\" is already defined in test"));
}

// Every content file the project ships loads cleanly, and the worked example builds without a
// complaint.
TEST(ShippedContent, LoadsCleanlyAndTheExampleInstantiates) {
    std::vector<std::string> problems;
    // Added before the application exists and removed after it is gone, so warnings and errors
    // from its start and its end are caught too. The text is copied into a string, as a view need
    // not outlive the call.
    const int handler = engine::Log::AddHandler([&](std::string_view m, std::string_view, engine::LogType t) {
        if (t != LogType::LOG) problems.emplace_back(m);
    });
    const auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    {
        engine::Application app;
        Content& content = app.content();
        // Loaded files must equal listed files, so a skipped one shows up even apart from its log
        // line.
        EXPECT_EQ(content.LoadFolder("Content/example"),
                  static_cast<int>(engine::Resources::List("Content/example").size()));
        engine::Templates& templates = app.templates();
        const auto names = content.Names(Content::kTemplates);
        // Without this an empty store would pass, as the loop below would have nothing to check.
        EXPECT_FALSE(names.empty());
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            EXPECT_NE(templates.Instantiate(name), nullptr);
        }
        // A few frames let the new objects run, so complaints made only in use are collected as
        // well.
        app.RunFrames(3);
    }
    engine::Resources::SetRoot(saved);
    engine::Log::RemoveHandler(handler);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(ContentAtStart, TheApplicationLoadsTheResourceTreesContent) {
    // Declared before the application, which matters at both ends: the files are in place when it
    // starts, and it is destroyed before the tree restores the root and deletes the folder. No
    // load call is made here, so the template can only come from the application's own start.
    TempResourceTree tree;
    tree.Write("Content/boxes.json", R"({"templates": {"Props/Box": {"tag": "Prop", "children": [{"name": "Lid"}]}}})");
    engine::Application app;
    GameObject* box = app.templates().Instantiate("Props/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tag, "Prop");
    EXPECT_NE(box->transform().Find("Lid"), nullptr);
}

}  // namespace
