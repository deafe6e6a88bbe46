#include <gtest/gtest.h>

#include <string>

#include "files/atomic_file.h"
#include "testbed/temp_folder.h"

namespace brenvale::forms {
namespace {

using testbed::readBytes;
using testbed::TempFolder;
using testbed::writeBytes;

TEST(AtomicFile, CreatesThenReplacesLeavingNoTemporaryFile) {
    TempFolder dir;
    const auto target = dir / "CastSettings.txt";
    ASSERT_TRUE(files::writeFileAtomically(target, "first\r\n").ok());
    EXPECT_EQ(readBytes(target), "first\r\n");
    ASSERT_TRUE(files::writeFileAtomically(target, "second").ok());
    EXPECT_EQ(readBytes(target), "second");
    ASSERT_TRUE(files::writeFileAtomically(target, "").ok());
    EXPECT_EQ(readBytes(target), "");
    EXPECT_EQ(dir.entryCount(), 1U);
}

TEST(AtomicFile, MissingFolderFailsAtCreation) {
    TempFolder dir;
    const auto target = dir / "gone" / "CastSettings.txt";
    const files::FileWriteResult r = files::writeFileAtomically(target, "x");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->stage, files::FileWriteError::Stage::CreateTemporary);
    EXPECT_EQ(r.error->path, target);
    EXPECT_EQ(r.error->message.rfind("Cannot create file \"" + target.string() + "\"", 0), 0U)
        << r.error->message;
}

TEST(AtomicFile, FailedReplaceKeepsTheOldContentAndCleansUp) {
    // A folder in the target's place cannot be replaced by a file: the last step fails after
    // the new content was fully written, which is where a crash would hurt most.
    TempFolder dir;
    const auto target = dir / "FisBatSettings.txt";
    std::filesystem::create_directory(target);
    writeBytes(target / "keep.txt", "old");

    const files::FileWriteResult r = files::writeFileAtomically(target, "new");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->stage, files::FileWriteError::Stage::Replace);
    EXPECT_EQ(readBytes(target / "keep.txt"), "old");
    EXPECT_EQ(dir.entryCount(), 1U) << "the temporary file was removed";
}

TEST(AtomicFile, TemporariesOfAKilledWriterGoWithTheNextSaveOfTheirFile) {
    TempFolder dir;
    const auto target = dir / "CastSettings.txt";
    writeBytes(dir / ".CastSettings.txt.123456.tmp", "half");
    writeBytes(dir / ".CastSettings.txt.notmine.tmp", "kept");
    writeBytes(dir / ".GrandTourSettings.txt.42.tmp", "another file's");
    ASSERT_TRUE(files::writeFileAtomically(target, "new").ok());
    EXPECT_FALSE(std::filesystem::exists(dir / ".CastSettings.txt.123456.tmp"));
    EXPECT_EQ(readBytes(dir / ".CastSettings.txt.notmine.tmp"), "kept");
    EXPECT_EQ(readBytes(dir / ".GrandTourSettings.txt.42.tmp"), "another file's");
    EXPECT_EQ(readBytes(target), "new");
}

TEST(AtomicFile, OwnerOnlyFilesAreClosedToOthersAndStaySoWhenReplaced) {
    TempFolder dir;
    const auto target = dir / "installation";
    using std::filesystem::perms;
    for (const char* text : {"a=1\n", "a=2\n"}) {
        ASSERT_TRUE(files::writeFileAtomically(target, text, files::noFileFaults(),
                                               files::FileAccess::OwnerOnly)
                        .ok());
        EXPECT_EQ(std::filesystem::status(target).permissions() & perms::all,
                  perms::owner_read | perms::owner_write);
        EXPECT_EQ(readBytes(target), text);
    }
}

TEST(AppendToFile, AFailedAppendLeavesTheLinesBeforeItWhole) {
    struct RefuseWrite final : files::FileFaults {
        std::optional<std::error_code> refuse(files::FileStep step,
                                              const std::filesystem::path&) override {
            if (step != files::FileStep::Write) return std::nullopt;
            return std::make_error_code(std::errc::no_space_on_device);
        }
    } full;
    TempFolder dir;
    const auto log = dir / "RunLog.txt";
    ASSERT_TRUE(files::appendToFile(log, "one\r\n").ok());
    const files::FileWriteResult r = files::appendToFile(log, "two is a longer line\r\n", full);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error->message.find("No space left on device"), std::string::npos);
    EXPECT_EQ(readBytes(log), "one\r\n") << "the half-written line was cut away";
    ASSERT_TRUE(files::appendToFile(log, "three\r\n").ok());
    EXPECT_EQ(readBytes(log), "one\r\nthree\r\n");

    const auto fresh = dir / "Fresh.txt";
    ASSERT_FALSE(files::appendToFile(fresh, "x\r\n", full).ok());
    EXPECT_FALSE(std::filesystem::exists(fresh)) << "a file the failed append made is removed";
}

}  // namespace
}  // namespace brenvale::forms
