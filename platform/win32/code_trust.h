#pragma once

// Trust on Windows: the Authenticode check of a downloaded installer, pinned to one publisher,
// and the service password from the Credential Manager. Neither header needs <windows.h>.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace brenvale::platform::win32 {

// A file may run only when WinVerifyTrust accepts its Authenticode signature (chain to a trusted
// root, not revoked, content unchanged) and its signer's name is exactly `publisher`.
class AuthenticodeCheck {
public:
    explicit AuthenticodeCheck(std::string publisher) : publisher_(std::move(publisher)) {}
    // Ok, or why the file is refused, in words for the user.
    [[nodiscard]] Status verify(const std::filesystem::path& file) const;

private:
    std::string publisher_;
};

// Generic credentials of the Credential Manager (what "Windows Credentials" shows).
class CredentialManager {
public:
    // The password stored under `target`; nothing when there is none.
    [[nodiscard]] Result<std::optional<std::string>> read(const std::string& target) const;
    // Stores `password` under `target` for this user (set-up tools and the tests).
    Status write(const std::string& target, const std::string& password);
    Status remove(const std::string& target);
};

}  // namespace brenvale::platform::win32
