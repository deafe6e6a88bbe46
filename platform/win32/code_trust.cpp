#include "platform/win32/code_trust.h"

#include <windows.h>

// The WinTrust and CryptoAPI headers need <windows.h> first.
#include <softpub.h>
#include <wincred.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <cstring>

#include "platform/win32/win32_text.h"

namespace brenvale::platform::win32 {

namespace {

std::string refusal(LONG code) {
    switch (static_cast<HRESULT>(code)) {
        case TRUST_E_NOSIGNATURE:
        case TRUST_E_SUBJECT_FORM_UNKNOWN:
        case TRUST_E_PROVIDER_UNKNOWN:
            return "the installer is not signed";
        case TRUST_E_BAD_DIGEST:
            return "the installer was changed after it was signed";
        case CERT_E_EXPIRED:
            return "the installer's signing certificate has expired";
        case CERT_E_REVOKED:
        case CRYPT_E_REVOKED:
            return "the installer's signing certificate was revoked";
        case TRUST_E_EXPLICIT_DISTRUST:
        case CERT_E_UNTRUSTEDROOT:
        case CERT_E_CHAINING:
            return "the installer's signature is not trusted on this computer";
        default:
            return errorCode("WinVerifyTrust", static_cast<unsigned long>(code)).message;
    }
}

std::string signerName(HANDLE state) {
    CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(state);
    if (provider == nullptr) return {};
    CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0);
    if (signer == nullptr) return {};
    CRYPT_PROVIDER_CERT* cert = WTHelperGetProvCertFromChain(signer, 0);
    if (cert == nullptr || cert->pCert == nullptr) return {};
    wchar_t name[512];
    const DWORD n = CertGetNameStringW(cert->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name,
                                       static_cast<DWORD>(std::size(name)));
    return n > 1 ? narrow(std::wstring_view(name, n - 1)) : std::string();
}

}  // namespace

Status AuthenticodeCheck::verify(const std::filesystem::path& file) const {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return Error{"the installer " + file.string() + " is not there"};
    const std::wstring path = file.wstring();
    WINTRUST_FILE_INFO fileInfo{};
    fileInfo.cbStruct = sizeof fileInfo;
    fileInfo.pcwszFilePath = path.c_str();
    WINTRUST_DATA data{};
    data.cbStruct = sizeof data;
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = WTD_REVOCATION_CHECK_CHAIN_EXCLUDE_ROOT;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG rc = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    std::string signer;
    if (rc == ERROR_SUCCESS) signer = signerName(data.hWVTStateData);
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    if (rc != ERROR_SUCCESS) return Error{refusal(rc)};
    if (signer != publisher_)
        return Error{"the installer is signed by \"" + signer + "\", not by \"" + publisher_ +
                     "\""};
    return {};
}

Result<std::optional<std::string>> CredentialManager::read(const std::string& target) const {
    PCREDENTIALW credential = nullptr;
    if (CredReadW(widen(target).c_str(), CRED_TYPE_GENERIC, 0, &credential) == FALSE) {
        if (GetLastError() == ERROR_NOT_FOUND) return std::optional<std::string>{};
        return lastError("CredReadW");
    }
    // The Credential Manager's own window stores passwords as UTF-16.
    const std::size_t bytes = credential->CredentialBlobSize;
    std::wstring text(bytes / sizeof(wchar_t), L'\0');
    if (bytes != 0)
        std::memcpy(text.data(), credential->CredentialBlob, text.size() * sizeof(wchar_t));
    SecureZeroMemory(credential->CredentialBlob, bytes);
    CredFree(credential);
    std::string password = narrow(text);
    SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
    return std::optional<std::string>(std::move(password));
}

Status CredentialManager::write(const std::string& target, const std::string& password) {
    std::wstring name = widen(target);
    std::wstring secret = widen(password);
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = name.data();
    credential.CredentialBlobSize = static_cast<DWORD>(secret.size() * sizeof(wchar_t));
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(secret.data());
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    const BOOL ok = CredWriteW(&credential, 0);
    SecureZeroMemory(secret.data(), secret.size() * sizeof(wchar_t));
    if (ok == FALSE) return lastError("CredWriteW");
    return {};
}

Status CredentialManager::remove(const std::string& target) {
    if (CredDeleteW(widen(target).c_str(), CRED_TYPE_GENERIC, 0) == FALSE &&
        GetLastError() != ERROR_NOT_FOUND)
        return lastError("CredDeleteW");
    return {};
}

}  // namespace brenvale::platform::win32
