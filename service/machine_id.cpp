#include "service/machine_id.h"

#include <cstdint>

namespace brenvale::service {
namespace {

// Each identifier is FNV-1a 64 over "<domain>" + NUL + the machine identity, reduced to its low
// 63 bits and written in decimal. The domain strings keep the two identifiers unrelated to each
// other; the NUL keeps a domain from running into the identity. 63 bits fit a signed BIGINT as
// well as the schema's VARCHAR(20) columns, and never leave a minus sign.
constexpr std::string_view kMakineKoduDomain = "brenvale.d_makine_kodu.v1";
constexpr std::string_view kMakineKoduYeniDomain = "brenvale.d_makine_kodu_yeni.v1";

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

std::uint64_t fnv1a(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= kFnvPrime;
    }
    return hash;
}

std::string identifier(std::string_view domain, std::string_view identity) {
    std::uint64_t hash = fnv1a(kFnvOffset, domain);
    hash = fnv1a(hash, std::string_view("\0", 1));
    hash = fnv1a(hash, identity);
    return std::to_string(hash & 0x7FFF'FFFF'FFFF'FFFFULL);
}

}  // namespace

std::string installationAccountName(const MachineIds& ids) {
    return "bv" + ids.d_makine_kodu_yeni;
}

MachineIds machineIdsFrom(std::string_view machineIdentity) {
    return {identifier(kMakineKoduDomain, machineIdentity),
            identifier(kMakineKoduYeniDomain, machineIdentity)};
}

}  // namespace brenvale::service
