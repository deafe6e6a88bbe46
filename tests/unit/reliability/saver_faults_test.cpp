// Every saver of the program, every step of every file it writes refused in turn: the old files
// stay byte for byte and load, no temporary is left, the user is told why, and the next save
// goes through.

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>
#include <system_error>

#include "supervision/run_log.h"
#include "testbed/temp_folder.h"
#include "tests/unit/forms/refuse_step.h"
#include "tests/unit/reliability/savers.h"

namespace brenvale::reliability::testing {
namespace {

using files::FileStep;
using forms::testing::RefuseStep;
using testbed::fileBytes;

constexpr std::array kSteps{FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Rename};
constexpr const char* kFullDisk = "No space left on device";

struct Figures {
    int injected = 0;
    int filesIntact = 0;
};

Figures runSaver(const SaverKind& kind) {
    Figures figures;
    testbed::TempFolder folder;
    auto saver = kind.make(folder.path());
    int version = 1;
    const auto first = saver->save(version);
    EXPECT_TRUE(first.saved) << first.told;
    // Its files and any file the layer writes for it (the note of a pair's renames).
    const auto targets = filesWritten(stepsOfOneSave(*saver, ++version));
    EXPECT_GE(targets.size(), saver->files().size());
    for (const auto& target : targets) {
        for (const FileStep step : kSteps) {
            SCOPED_TRACE(target.filename().string() + ", step " +
                         std::to_string(static_cast<int>(step)));
            std::vector<std::optional<std::string>> before;
            for (const auto& f : saver->files()) before.push_back(fileBytes(f));
            const auto listing = folderListing(folder.path());

            RefuseStep fault(step, target);
            saver->setFileFaults(fault);
            const auto failed = saver->save(++version);
            saver->setFileFaults(files::noFileFaults());
            EXPECT_EQ(fault.refused, 1) << "the save went round the file layer";
            figures.injected += fault.refused;
            EXPECT_FALSE(failed.saved) << "a failed save was reported as done";
            if (kind.tellsWhy) {
                EXPECT_NE(failed.told.find(kFullDisk), std::string::npos) << failed.told;
            }

            const auto files = saver->files();
            for (std::size_t i = 0; i < files.size(); ++i) {
                EXPECT_TRUE(before[i].has_value());
                const bool same = fileBytes(files[i]) == before[i];
                EXPECT_TRUE(same) << files[i].filename() << " changed";
                figures.filesIntact += same ? 1 : 0;
            }
            EXPECT_TRUE(saver->loads()) << "the old files do not load";
            EXPECT_EQ(folderListing(folder.path()), listing) << "a temporary file was left";

            const auto again = saver->save(++version);
            EXPECT_TRUE(again.saved) << again.told;
            for (std::size_t i = 0; i < files.size(); ++i)
                EXPECT_NE(fileBytes(files[i]), before[i]) << files[i].filename() << " not written";
            EXPECT_TRUE(saver->loads()) << "the new files do not load";
        }
    }
    return figures;
}

TEST(SaverFaults, EveryStepOfEverySaverFailsWithoutHarmAndTheNextSaveGoesThrough) {
    Figures total;
    std::string summary;
    for (const auto& kind : programSavers()) {
        SCOPED_TRACE(kind.name);
        const Figures f = runSaver(kind);
        summary += "  " + kind.name + ": " + std::to_string(f.injected) + " failures, " +
                   std::to_string(f.filesIntact) + " files intact\n";
        total.injected += f.injected;
        total.filesIntact += f.filesIntact;
    }
    RecordProperty("failures_injected", total.injected);
    RecordProperty("files_intact", total.filesIntact);
    std::cout << "saver faults: " << total.injected << " failures injected, " << total.filesIntact
              << " files intact\n"
              << summary;
}

// Refuses every step given while the disk is "full".
class FullDisk final : public files::FileFaults {
public:
    explicit FullDisk(FileStep step) : step_(step) {}
    std::optional<std::error_code> refuse(FileStep step, const std::filesystem::path&) override {
        if (step != step_) return std::nullopt;
        ++refused;
        return std::make_error_code(std::errc::no_space_on_device);
    }
    int refused = 0;

private:
    FileStep step_;
};

TEST(RunLogFaults, AFailedAppendKeepsTheLinesBeforeIsToldOnceAndCatchesUpWhenTheDiskIsBack) {
    for (const FileStep step : {FileStep::Open, FileStep::Write, FileStep::Flush}) {
        SCOPED_TRACE(static_cast<int>(step));
        testbed::TempFolder folder;
        supervision::RunLog log(folder.path(), [] { return std::string("12:00:00"); });
        std::vector<std::string> told;
        log.onProblem = [&told](const std::string& m) { told.push_back(m); };
        log.write("cast", "Cast3", "one");
        const auto before = fileBytes(log.file());

        FullDisk full(step);
        log.setFileFaults(full);
        for (const char* text : {"two", "three", "four"}) log.write("cast", "Cast4", text);
        EXPECT_EQ(full.refused, 3);
        EXPECT_EQ(fileBytes(log.file()), before) << "the old lines were damaged";
        ASSERT_EQ(told.size(), 1U) << "told once, not per line";
        EXPECT_NE(told[0].find(kFullDisk), std::string::npos) << told[0];
        EXPECT_EQ(log.unwrittenLines(), 3U);

        log.setFileFaults(files::noFileFaults());
        log.write("cast", "Cast5", "five");
        EXPECT_EQ(fileBytes(log.file()),
                  *before +
                      "12:00:00\tcast\tCast4\ttwo\r\n12:00:00\tcast\tCast4\tthree\r\n"
                      "12:00:00\tcast\tCast4\tfour\r\n12:00:00\tcast\tCast5\tfive\r\n");
        EXPECT_EQ(log.unwrittenLines(), 0U);

        // A second outage is told again.
        log.setFileFaults(full);
        log.write("cast", "Cast6", "six");
        EXPECT_EQ(told.size(), 2U);
    }
}

TEST(RunLogFaults, ALongOutageKeepsTheNewestLinesAndSaysHowManyWereLost) {
    testbed::TempFolder folder;
    supervision::RunLog log(folder.path(), [] { return std::string("t"); });
    FullDisk full(FileStep::Open);
    log.setFileFaults(full);
    const auto lines = supervision::kRunLogBacklog + 5;
    for (std::size_t i = 0; i < lines; ++i) log.write("p", "s", std::to_string(i));
    EXPECT_EQ(log.unwrittenLines(), supervision::kRunLogBacklog);
    log.setFileFaults(files::noFileFaults());
    log.write("p", "s", "back");
    const auto text = fileBytes(log.file()).value_or("");
    EXPECT_EQ(text.rfind("t\t-\t-\t5 earlier lines were lost", 0), 0U) << text.substr(0, 80);
    EXPECT_EQ(text.find("\tp\ts\t4\r\n"), std::string::npos);
    EXPECT_NE(text.find("\tp\ts\t5\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\tp\ts\tback\r\n"));
}

}  // namespace
}  // namespace brenvale::reliability::testing
