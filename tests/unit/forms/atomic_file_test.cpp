#include <gtest/gtest.h>

#include <string>

#include "forms/atomic_file.h"
#include "temp_folder.h"

namespace brenvale::forms {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(AtomicFile, CreatesThenReplacesLeavingNoTemporaryFile) {
    TempFolder dir;
    const auto target = dir / "CastSettings.txt";
    ASSERT_TRUE(writeFileAtomically(target, "first\r\n").ok());
    EXPECT_EQ(readBytes(target), "first\r\n");
    ASSERT_TRUE(writeFileAtomically(target, "second").ok());
    EXPECT_EQ(readBytes(target), "second");
    ASSERT_TRUE(writeFileAtomically(target, "").ok());
    EXPECT_EQ(readBytes(target), "");
    EXPECT_EQ(dir.entryCount(), 1U);
}

TEST(AtomicFile, MissingFolderFailsAtCreation) {
    TempFolder dir;
    const auto target = dir / "gone" / "CastSettings.txt";
    const FileWriteResult r = writeFileAtomically(target, "x");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->stage, FileWriteError::Stage::CreateTemporary);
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

    const FileWriteResult r = writeFileAtomically(target, "new");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->stage, FileWriteError::Stage::Replace);
    EXPECT_EQ(readBytes(target / "keep.txt"), "old");
    EXPECT_EQ(dir.entryCount(), 1U) << "the temporary file was removed";
}

}  // namespace
}  // namespace brenvale::forms
