#include "tests/unit/reliability/savers.h"

namespace brenvale::reliability::testing {

std::vector<SaverKind> platformSavers() {
    return {};
}

}  // namespace brenvale::reliability::testing
