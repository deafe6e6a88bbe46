// A child process saving in a loop is killed at a seeded pseudo-random step of the file layer,
// a few hundred times: every file it was writing still loads and holds either the version
// before the save or the version it was saving, never a mixture, and the next save clears what
// the killed writers left.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>

#include "testbed/temp_folder.h"
#include "tests/unit/reliability/savers.h"

namespace brenvale::reliability::testing {
namespace {

using files::FileStep;
using testbed::fileBytes;

constexpr int kKillsPerSaver = 30;
constexpr std::uint32_t kSeed = 20261215;

std::set<std::filesystem::path> temporariesOf(const std::filesystem::path& target) {
    std::set<std::filesystem::path> found;
    const std::string prefix = "." + target.filename().string() + ".";
    for (const auto& e : std::filesystem::directory_iterator(target.parent_path())) {
        const auto name = e.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".tmp")) found.insert(e.path());
    }
    return found;
}

// The child's file layer: at its `killAt`-th step the process dies. Killed before a write, it
// first puts half a file into the new temporary, as a disk that was still writing would leave.
class KillAt final : public files::FileFaults {
public:
    explicit KillAt(int killAt) : killAt_(killAt) {}
    std::optional<std::error_code> refuse(FileStep step,
                                          const std::filesystem::path& target) override {
        if (step == FileStep::Open) before_ = temporariesOf(target);
        if (++calls_ < killAt_) return std::nullopt;
        if (step == FileStep::Write) {
            const auto old = fileBytes(target).value_or("half");
            for (const auto& temp : temporariesOf(target))
                if (!before_.contains(temp))
                    std::ofstream(temp, std::ios::binary)
                        .write(old.data(), static_cast<std::streamsize>(old.size() / 2));
        }
        std::raise(SIGKILL);
        return std::nullopt;
    }

private:
    int killAt_;
    int calls_ = 0;
    std::set<std::filesystem::path> before_;
};

struct Figures {
    int kills = 0;
    int filesLoaded = 0;
    int halfWritten = 0;
    int pairsSplit = 0;
};

void killWhileSaving(const SaverKind& kind, std::uint32_t seed, Figures& figures) {
    testbed::TempFolder folder;
    testbed::TempFolder referenceFolder;
    auto saver = kind.make(folder.path());
    auto reference = kind.make(referenceFolder.path());
    // The bytes each version's files hold, from a saver of their own.
    std::map<int, std::vector<std::optional<std::string>>> versions;
    auto bytesOf = [&](int version) {
        if (!versions.contains(version)) {
            EXPECT_TRUE(reference->save(version).saved);
            std::vector<std::optional<std::string>> files;
            for (const auto& f : reference->files()) files.push_back(fileBytes(f));
            versions[version] = files;
        }
        return versions[version];
    };

    EXPECT_TRUE(saver->save(1).saved);
    const auto calls = stepsOfOneSave(*saver, 2);
    const auto files = saver->files();
    const auto perSave = static_cast<int>(calls.size());
    EXPECT_EQ(filesWritten(calls).size(), files.size() == 2 ? 3U : 1U);
    if (perSave == 0) return;
    // The step after which each file holds the new version: its own rename, or for a pair the
    // rename of the note that lets a loader finish the pair.
    std::vector<int> committedAt(files.size(), -1);
    for (int i = 0; i < perSave; ++i) {
        if (calls[i].step != FileStep::Rename) continue;
        const auto own = std::find(files.begin(), files.end(), calls[i].file);
        if (own == files.end())
            std::fill(committedAt.begin(), committedAt.end(), i);
        else if (committedAt[own - files.begin()] < 0)
            committedAt[own - files.begin()] = i;
    }

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(1, 2 * perSave);
    std::vector<int> held(files.size(), 2);  // the version each file holds
    int saved = 2;                           // the newest version saved
    for (int round = 0; round < kKillsPerSaver; ++round) {
        const int killAt = pick(random);
        const pid_t child = fork();
        if (child == 0) {
            KillAt faults(killAt);
            saver->setFileFaults(faults);
            for (int v = saved + 1; v <= saved + 3; ++v) (void)saver->save(v);
            _exit(3);  // never reached: the layer kills the process first
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        ++figures.kills;

        const int savesDone = (killAt - 1) / perSave;  // whole saves before the killed one
        const int step = (killAt - 1) % perSave;       // steps of the killed one done
        const int inProgress = saved + 1 + savesDone;
        if (calls[step].step == FileStep::Write) ++figures.halfWritten;
        const bool loads = saver->loads();  // a pair's loader finishes a pair first
        EXPECT_TRUE(loads) << "kill at step " << killAt;
        figures.filesLoaded += loads ? static_cast<int>(files.size()) : 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (committedAt[i] < step)
                held[i] = inProgress;
            else if (savesDone > 0)
                held[i] = inProgress - 1;
            EXPECT_EQ(fileBytes(files[i]), bytesOf(held[i])[i])
                << files[i].filename() << " after a kill at step " << killAt;
        }
        figures.pairsSplit += std::set<int>(held.begin(), held.end()).size() > 1 ? 1 : 0;
        saved = *std::max_element(held.begin(), held.end());
    }

    EXPECT_TRUE(saver->save(saved + 1).saved);
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(folderListing(folder.path()), names) << "temporaries outlived the next save";
}

TEST(KilledSave, FilesLoadWithTheOldOrTheNewContentWhereverTheWriterDies) {
    Figures total;
    std::uint32_t seed = kSeed;
    for (const auto& kind : programSavers()) {
        SCOPED_TRACE(kind.name);
        killWhileSaving(kind, seed++, total);
    }
    RecordProperty("kills", total.kills);
    RecordProperty("files_loaded", total.filesLoaded);
    std::cout << "killed saves: " << total.kills << " kills (" << total.halfWritten
              << " with a half-written temporary), " << total.filesLoaded << " files loaded, "
              << total.pairsSplit << " pairs caught between their two renames\n";
}

}  // namespace
}  // namespace brenvale::reliability::testing
