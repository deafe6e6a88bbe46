// Dependencies point down: every source file includes only headers of its own folder or of a
// folder below it. The table is the order of the layers, lowest first; the README's layout table
// lists the same order. A folder with sources that the table does not place fails too, so a new
// folder is placed before it is used.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string_view folder;  // a top folder, or one of the folders whose parts stand apart
    int level;
};

// Lowest first. Folders of one level stand side by side and do not include each other (the
// process families, the backends), with the exceptions below.
constexpr std::array kLayers{
    Layer{"base", 0},
    Layer{"files", 1},
    Layer{"platform", 2},  // the interfaces
    Layer{"platform/win32", 3},
    Layer{"platform/x11", 3},
    Layer{"runtime", 4},
    Layer{"forms", 5},
    Layer{"input", 6},
    Layer{"vision", 7},
    Layer{"platform/sim", 8},  // the simulated desktop renders template pictures
    Layer{"sim", 9},
    Layer{"tools", 10},
    Layer{"emulator", 11},
    Layer{"service", 12},
    Layer{"settings", 13},
    Layer{"actions", 14},
    Layer{"supervision", 15},
    Layer{"processes/fight", 16},
    Layer{"processes/boss_hunt", 17},
    Layer{"processes/cast", 17},
    Layer{"processes/challenge", 17},
    Layer{"processes/duel", 17},
    Layer{"processes/events", 17},
    Layer{"processes/fishing_battle", 17},
    Layer{"app", 18},
    Layer{"online", 19},
    Layer{"engine", 20},
    Layer{"simulated_run", 21},
    Layer{"ui", 22},
    Layer{"programs", 23},
    Layer{"bench", 24},
    Layer{"tests", 24},
};

// Folders whose sub-folders are layers of their own.
constexpr std::array<std::string_view, 2> kSplitFolders{"platform", "processes"};

// Folders that hold no sources of the program's layers.
constexpr std::array<std::string_view, 5> kNotLayers{"build", "cmake", "scripts", ".git", ".ci"};

[[nodiscard]] std::string layerKey(const fs::path& relative) {
    auto it = relative.begin();
    if (it == relative.end()) return {};
    std::string top = it->string();
    if (std::find(kSplitFolders.begin(), kSplitFolders.end(), top) == kSplitFolders.end())
        return top;
    auto next = std::next(it);
    // A file directly in a split folder (the platform interfaces) belongs to the folder itself.
    if (next == relative.end() || std::next(next) == relative.end()) return top;
    return top + "/" + next->string();
}

[[nodiscard]] std::optional<Layer> layerOf(std::string_view key) {
    for (const auto& l : kLayers)
        if (l.folder == key) return l;
    return std::nullopt;
}

// Whether a file of `from` may include a header of `to`.
[[nodiscard]] bool mayInclude(const Layer& from, const Layer& to) {
    if (from.folder == to.folder) return true;
    return to.level < from.level;
}

struct Violation {
    std::string file;
    std::string header;
    std::string why;
};

[[nodiscard]] std::vector<Violation> scan(const fs::path& root) {
    std::vector<Violation> found;
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        const std::string top = relative.begin()->string();
        if (it->is_directory()) {
            if (std::find(kNotLayers.begin(), kNotLayers.end(), top) != kNotLayers.end() ||
                top.starts_with("build"))
                it.disable_recursion_pending();
            continue;
        }
        const auto ext = relative.extension();
        if (ext != ".h" && ext != ".cpp") continue;
        if (relative.begin() == std::prev(relative.end())) continue;  // not in a folder
        const std::string fromKey = layerKey(relative);
        const auto from = layerOf(fromKey);
        if (!from) {
            found.push_back({relative.generic_string(), "",
                             "its folder " + fromKey + " has no place in the layers"});
            continue;
        }
        std::ifstream in(it->path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const fs::path header = m[1].str();
            // Only the project's own headers, which are named from the root.
            if (!fs::exists(root / header) || header.begin() == std::prev(header.end())) continue;
            const std::string toKey = layerKey(header);
            const auto to = layerOf(toKey);
            if (!to) {
                found.push_back({relative.generic_string(), header.generic_string(),
                                 "the folder " + toKey + " has no place in the layers"});
            } else if (!mayInclude(*from, *to)) {
                found.push_back({relative.generic_string(), header.generic_string(),
                                 fromKey + " may not include " + toKey});
            }
        }
    }
    return found;
}

TEST(Layers, TheTableIsInOrderAndNamesEachFolderOnce) {
    for (std::size_t i = 1; i < kLayers.size(); ++i)
        EXPECT_LE(kLayers[i - 1].level, kLayers[i].level) << kLayers[i].folder;
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        for (std::size_t j = i + 1; j < kLayers.size(); ++j)
            EXPECT_NE(kLayers[i].folder, kLayers[j].folder);
}

TEST(Layers, TheRuleAllowsDownwardsAndTheOwnFolderOnly) {
    const Layer vision{"vision", 7}, forms{"forms", 5};
    const Layer cast{"processes/cast", 17}, duel{"processes/duel", 17};
    const Layer fight{"processes/fight", 16};
    const Layer bench{"bench", 24}, tests{"tests", 24};
    EXPECT_TRUE(mayInclude(vision, forms));
    EXPECT_FALSE(mayInclude(forms, vision));
    EXPECT_TRUE(mayInclude(cast, cast));
    EXPECT_FALSE(mayInclude(cast, duel));  // no family borrows from another
    EXPECT_TRUE(mayInclude(duel, fight));
    EXPECT_FALSE(mayInclude(bench, tests));
    EXPECT_FALSE(mayInclude(tests, bench));
    EXPECT_EQ(layerKey("platform/platform.h"), "platform");
    EXPECT_EQ(layerKey("platform/x11/window_system.h"), "platform/x11");
    EXPECT_EQ(layerKey("vision/readers/reader_layout.h"), "vision");
    EXPECT_EQ(layerKey("processes/cast/cast_process.cpp"), "processes/cast");
}

TEST(Layers, NoSourceFileIncludesALayerAboveItsOwn) {
    const fs::path root = BRENVALE_SOURCE_DIR;
    ASSERT_TRUE(fs::exists(root / "CMakeLists.txt")) << root;
    const auto found = scan(root);
    std::ostringstream text;
    for (const auto& v : found)
        text << v.file << (v.header.empty() ? "" : " includes " + v.header) << ": " << v.why
             << "\n";
    EXPECT_TRUE(found.empty()) << text.str();
}

}  // namespace
