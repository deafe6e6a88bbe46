#include "service/machine_id.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace brenvale::service {
namespace {

bool nonNegativeDecimal(const std::string& s) {
    if (s.empty() || s.size() > 19) return false;
    if (s.size() > 1 && s.front() == '0') return false;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return std::stoull(s) <= static_cast<std::uint64_t>(INT64_MAX);
}

TEST(MachineId, BothAreDecimalIntegersThatFitASignedBigint) {
    for (const char* identity : {"", "a", "5f1c0e2a9b3d4c8e", "WIN-ÇŞĞ-0001|C:|1234-ABCD"}) {
        const MachineIds ids = machineIdsFrom(identity);
        EXPECT_TRUE(nonNegativeDecimal(ids.d_makine_kodu)) << identity << " " << ids.d_makine_kodu;
        EXPECT_TRUE(nonNegativeDecimal(ids.d_makine_kodu_yeni))
            << identity << " " << ids.d_makine_kodu_yeni;
        EXPECT_NE(ids.d_makine_kodu, ids.d_makine_kodu_yeni) << identity;
    }
}

TEST(MachineId, DifferentMachinesGetDifferentIdentifiers) {
    const MachineIds a = machineIdsFrom("machine-a");
    const MachineIds b = machineIdsFrom("machine-b");
    EXPECT_NE(a.d_makine_kodu, b.d_makine_kodu);
    EXPECT_NE(a.d_makine_kodu_yeni, b.d_makine_kodu_yeni);
}

// The service keys users by these texts: a change of the derivation would turn every user into a
// stranger. The values are pinned so such a change cannot pass unnoticed.
TEST(MachineId, DerivationIsPinned) {
    const MachineIds ids = machineIdsFrom("machine-a");
    EXPECT_EQ(ids.d_makine_kodu, "4688582563163601864");
    EXPECT_EQ(ids.d_makine_kodu_yeni, "5002878542158968942");
    EXPECT_EQ(machineIdsFrom("machine-a").d_makine_kodu, ids.d_makine_kodu);
}

}  // namespace
}  // namespace brenvale::service
