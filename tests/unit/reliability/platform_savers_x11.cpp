#include "platform/x11/desktop_services.h"
#include "tests/unit/reliability/savers.h"

namespace brenvale::reliability::testing {
namespace {

// The Linux desktop's user store, where the installation identifier lives.
class UserStoreSaver final : public Saver {
public:
    explicit UserStoreSaver(const std::filesystem::path& folder) : store_(folder / "user.conf") {}
    std::vector<std::filesystem::path> files() const override { return {store_.file()}; }
    void setFileFaults(files::FileFaults& faults) override { store_.setFileFaults(faults); }
    SaveOutcome save(int version) override {
        const auto written = store_.write("installation", "id-" + std::to_string(version));
        return {written.ok(), written.ok() ? std::string{} : written.error().message};
    }
    bool loads() override {
        const auto read = store_.read("installation");
        return read.ok() && read.value().has_value();
    }

private:
    platform::x11::FileUserStore store_;
};

}  // namespace

std::vector<SaverKind> platformSavers() {
    return {{"User store",
             [](const std::filesystem::path& f) { return std::make_unique<UserStoreSaver>(f); }}};
}

}  // namespace brenvale::reliability::testing
