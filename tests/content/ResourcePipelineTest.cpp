/*
 * Walks the source resource folder and compares each regular file with its counterpart in the
 * built tree. Tables go through the resource loader and Base64 decoding, while other files are
 * read from disk directly. The loader's root is shared state: it is pointed at the built tree
 * first and put back at the end.
 */
#include "engine/Base64.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are, which a byte-for-byte comparison needs.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The built tree against the sources: each table is the Base64 text of its JSON, loaded by its path
// without extension; every other file is copied byte for byte.
TEST(ResourcePipeline, BuiltTreeHoldsTablesAsBase64AndEverythingElseAsItIs) {
    const fs::path sources = fs::path(RUNSLASH_SOURCE_DIR) / "Resources";
    const auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    int tables = 0, copies = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), sources);
        SCOPED_TRACE(relative.string());
        // A table lies directly in Json; a .json file in a deeper folder counts as a copy.
        const bool isTable = relative.parent_path() == "Json" && relative.extension() == ".json";
        if (isTable) {
            // Json/Name.json is asked for as "Json/Name".
            const auto asset = engine::Resources::LoadText((relative.parent_path() / relative.stem()).string());
            ASSERT_TRUE(asset.has_value());
            EXPECT_EQ(engine::Base64::Decode(*asset), ReadFile(entry.path()));
            ++tables;
        } else {
            EXPECT_EQ(ReadFile(fs::path(RUNSLASH_RESOURCE_TREE) / relative), ReadFile(entry.path()));
            ++copies;
        }
    }
    // Without these two checks an empty source folder would pass.
    EXPECT_GT(tables, 0);
    EXPECT_GT(copies, 0);
    EXPECT_EQ(engine::Resources::List("Json").size(), static_cast<size_t>(tables)) << "no stale or extra table";
    engine::Resources::SetRoot(saved);
}

}  // namespace
