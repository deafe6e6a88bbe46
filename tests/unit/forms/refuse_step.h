#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

#include "files/atomic_file.h"

namespace brenvale::forms::testing {

// Refuses one step of writing one file, as a full disk would, and counts the refusals.
class RefuseStep final : public files::FileFaults {
public:
    RefuseStep(files::FileStep step, std::filesystem::path target)
        : step_(step), target_(std::move(target)) {}
    std::optional<std::error_code> refuse(files::FileStep step,
                                          const std::filesystem::path& target) override {
        if (step != step_ || target != target_) return std::nullopt;
        ++refused;
        return std::make_error_code(std::errc::no_space_on_device);
    }
    int refused = 0;

private:
    files::FileStep step_;
    std::filesystem::path target_;
};

}  // namespace brenvale::forms::testing
