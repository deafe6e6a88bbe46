// Every step of an atomic write refused in turn, for a single table file and for a pair: the old
// files stay as they were and load, no temporary file is left, the error says what failed, and
// the next save succeeds.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <system_error>

#include "files/atomic_file.h"
#include "forms/table_file.h"
#include "refuse_step.h"
#include "testbed/temp_folder.h"
#include "tests/support/case_name.h"

namespace brenvale::forms {
namespace {

using testbed::readBytes;
using testbed::TempFolder;
using testbed::writeBytes;
using testing::RefuseStep;

Table options(int value) {
    Table t("dxMemOptions", {Field::int32("Wait"), Field::text("Name", 20)});
    const auto r = t.append();
    t.set(r, "Wait", Value{std::int64_t{value}});
    t.set(r, "Name", Value{std::string("set ") + std::to_string(value)});
    return t;
}

std::string bytesOf(int value) {
    return formatTableFile(options(value)).bytes;
}

// The value a file holds, read as the program reads it; nothing when it does not load.
std::optional<std::int64_t> loaded(const std::filesystem::path& file) {
    Table t = options(0);
    t.clear();
    if (!loadTableFile(t, file).ok() || t.recordCount() != 1) return std::nullopt;
    return t.integer(0, "Wait");
}

struct FaultCase {
    const char* name;
    bool pair;
    bool secondFile;  // the fault hits the pair's second file
    files::FileStep step;
    files::FileWriteError::Stage stage;
};

class FileFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FileFaultTest, OldFilesStayLoadableAndTheNextSaveWorks) {
    const FaultCase& c = GetParam();
    for (const bool oldFilesThere : {true, false}) {
        SCOPED_TRACE(oldFilesThere ? "over old files" : "first save");
        TempFolder dir;
        const auto first = dir / "DuelSettings.txt";
        const auto second = dir / "FishOrderData.txt";
        if (oldFilesThere) {
            writeBytes(first, bytesOf(1));
            if (c.pair) writeBytes(second, bytesOf(2));
        }
        const std::size_t before = dir.entryCount();
        RefuseStep faults(c.step, c.secondFile ? second : first);

        files::FileWriteResult r;
        if (c.pair) {
            r = files::writeFilePairAtomically(first, bytesOf(10), second, bytesOf(20), faults);
        } else {
            const TableFileResult saved = saveTableFile(options(10), first, faults);
            ASSERT_FALSE(saved.ok());
            EXPECT_NE(saved.message().find("No space left on device"), std::string::npos)
                << saved.message();
            r = files::writeFileAtomically(first, bytesOf(10), faults);
        }
        ASSERT_GE(faults.refused, 1);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error->stage, c.stage);
        EXPECT_EQ(r.error->path, c.secondFile ? second : first);
        EXPECT_NE(r.error->message.find((c.secondFile ? second : first).string()),
                  std::string::npos)
            << r.error->message;

        // Nothing half-written: the old files as they were, no temporary file beside them.
        EXPECT_EQ(dir.entryCount(), before);
        if (oldFilesThere) {
            EXPECT_EQ(loaded(first), 1);
            EXPECT_EQ(readBytes(first), bytesOf(1));
            if (c.pair) {
                EXPECT_EQ(loaded(second), 2);
            }
        } else {
            EXPECT_FALSE(std::filesystem::exists(first));
            EXPECT_FALSE(std::filesystem::exists(second));
        }

        // The program goes on: the next save, the disk freed, writes both.
        if (c.pair)
            ASSERT_TRUE(
                files::writeFilePairAtomically(first, bytesOf(10), second, bytesOf(20)).ok());
        else
            ASSERT_TRUE(saveTableFile(options(10), first).ok());
        EXPECT_EQ(loaded(first), 10);
        if (c.pair) {
            EXPECT_EQ(loaded(second), 20);
        }
    }
}

using Stage = files::FileWriteError::Stage;
INSTANTIATE_TEST_SUITE_P(
    EveryStep, FileFaultTest,
    ::testing::Values(
        FaultCase{"one file: open", false, false, files::FileStep::Open, Stage::CreateTemporary},
        FaultCase{"one file: write", false, false, files::FileStep::Write, Stage::Write},
        FaultCase{"one file: flush", false, false, files::FileStep::Flush, Stage::Write},
        FaultCase{"one file: rename", false, false, files::FileStep::Rename, Stage::Replace},
        FaultCase{"pair, first: open", true, false, files::FileStep::Open, Stage::CreateTemporary},
        FaultCase{"pair, first: write", true, false, files::FileStep::Write, Stage::Write},
        FaultCase{"pair, first: flush", true, false, files::FileStep::Flush, Stage::Write},
        FaultCase{"pair, first: rename", true, false, files::FileStep::Rename, Stage::Replace},
        FaultCase{"pair, second: open", true, true, files::FileStep::Open, Stage::CreateTemporary},
        FaultCase{"pair, second: write", true, true, files::FileStep::Write, Stage::Write},
        FaultCase{"pair, second: flush", true, true, files::FileStep::Flush, Stage::Write},
        // The first file is already in place then: its old content must come back.
        FaultCase{"pair, second: rename", true, true, files::FileStep::Rename, Stage::Replace}),
    testsupport::CaseName{});

}  // namespace
}  // namespace brenvale::forms
