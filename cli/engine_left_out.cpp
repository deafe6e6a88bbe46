// Built where the build leaves out Tesseract and the engine (the Windows cross build): the commands
// that need them say so instead of vanishing from the list.

#include "cli/cli_args.h"
#include "cli/run_command.h"
#include "cli/service_check.h"
#include "cli/vision_commands.h"

namespace brenvale::cli {

namespace {

[[noreturn]] void leftOut() {
    throw UsageError(
        "is not built into this program: this build has no OCR engine (Tesseract), no service "
        "client (Connector/C, libcurl) and no user interface (Qt); use a full build");
}

}  // namespace

int cmdReadNumber(const std::vector<std::string>&, std::ostream&) {
    leftOut();
}

int cmdReadScore(const std::vector<std::string>&, std::ostream&) {
    leftOut();
}

int cmdRun(const std::vector<std::string>&, std::ostream&) {
    leftOut();
}

int cmdService(const std::vector<std::string>&, std::ostream&) {
    leftOut();
}

}  // namespace brenvale::cli
