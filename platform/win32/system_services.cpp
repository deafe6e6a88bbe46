#include "platform/win32/system_services.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cctype>

#include "platform/win32/handles.h"
#include "platform/win32/win32_text.h"

namespace brenvale::platform::win32 {

namespace {

// Newer calls are looked up by name, so one program runs on every Windows (and on Wine).
template <typename F>
F systemCall(const wchar_t* module, const char* name) {
    const HMODULE m = GetModuleHandleW(module);
    if (m == nullptr) return nullptr;
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, name)));
}

Result<std::optional<std::wstring>> registryString(HKEY root, const std::wstring& key,
                                                   const std::wstring& name, DWORD flags = 0) {
    DWORD bytes = 0;
    LSTATUS rc = RegGetValueW(root, key.c_str(), name.c_str(), RRF_RT_REG_SZ | flags, nullptr,
                              nullptr, &bytes);
    if (rc == ERROR_FILE_NOT_FOUND) return std::optional<std::wstring>{};
    if (rc != ERROR_SUCCESS) return errorCode("RegGetValueW", static_cast<unsigned long>(rc));
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    rc = RegGetValueW(root, key.c_str(), name.c_str(), RRF_RT_REG_SZ | flags, nullptr, text.data(),
                      &bytes);
    if (rc != ERROR_SUCCESS) return errorCode("RegGetValueW", static_cast<unsigned long>(rc));
    text.resize(wcsnlen(text.c_str(), text.size()));
    return std::optional<std::wstring>(std::move(text));
}

class MutexLock final : public InstanceLock {
public:
    explicit MutexLock(UniqueHandle h) : mutex_(std::move(h)) {}

private:
    UniqueHandle mutex_;
};

Status shellExecute(const wchar_t* verb, const std::wstring& file, const std::wstring& arguments) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = verb;
    info.lpFile = file.c_str();
    info.lpParameters = arguments.empty() ? nullptr : arguments.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&info) == FALSE) {
        if (GetLastError() == ERROR_CANCELLED) return Error{"the administrator prompt was refused"};
        return lastError("ShellExecuteExW");
    }
    return {};
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

int Win32SystemInfo::screenPixelsPerInch() const {
    using GetDpiForSystemFn = UINT(WINAPI*)();
    if (const auto f = systemCall<GetDpiForSystemFn>(L"user32.dll", "GetDpiForSystem")) {
        if (const UINT dpi = f(); dpi != 0) return static_cast<int>(dpi);
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

OsVersion Win32SystemInfo::osVersion() const {
    OsVersion v;
    // GetVersionEx answers what the manifest allows; ntdll tells the truth.
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    if (const auto f = systemCall<RtlGetVersionFn>(L"ntdll.dll", "RtlGetVersion")) {
        OSVERSIONINFOW info{};
        info.dwOSVersionInfoSize = sizeof info;
        if (f(&info) == 0) {
            v.major = static_cast<int>(info.dwMajorVersion);
            v.minor = static_cast<int>(info.dwMinorVersion);
            v.build = static_cast<int>(info.dwBuildNumber);
        }
    }
    const auto name =
        registryString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                       L"ProductName", RRF_SUBKEY_WOW6464KEY);
    v.name = name && name.value() ? narrow(*name.value()) : "Windows";
    return v;
}

Result<bool> Win32SystemInfo::isProcessElevated() const {
    HANDLE raw = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw) == FALSE)
        return lastError("OpenProcessToken");
    const UniqueHandle token(raw);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size) ==
        FALSE)
        return lastError("GetTokenInformation");
    return elevation.TokenIsElevated != 0;
}

Result<std::string> Win32SystemInfo::machineIdentity() const {
    const auto guid = registryString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography",
                                     L"MachineGuid", RRF_SUBKEY_WOW6464KEY);
    if (!guid) return guid.error();
    if (!guid.value() || guid.value()->empty()) return Error{"this Windows has no MachineGuid"};
    return narrow(*guid.value());
}

Result<std::unique_ptr<InstanceLock>> Win32SingleInstance::acquire(const std::string& name) {
    UniqueHandle mutex(CreateMutexW(nullptr, FALSE, widen(name).c_str()));
    if (!mutex) return lastError("CreateMutexW");
    if (GetLastError() == ERROR_ALREADY_EXISTS) return std::unique_ptr<InstanceLock>{};
    return std::unique_ptr<InstanceLock>(std::make_unique<MutexLock>(std::move(mutex)));
}

Status Win32Shell::openUrl(const std::string& url) {
    if (!startsWithNoCase(url, "https://") && !startsWithNoCase(url, "http://"))
        return Error{"only web addresses (http, https) are opened: " + url};
    return shellExecute(L"open", widen(url), {});
}

Status Win32Shell::launchFile(const std::string& path, const std::string& arguments) {
    return shellExecute(L"open", widen(path), widen(arguments));
}

Status Win32Shell::relaunchElevated(const std::string& arguments) {
    std::wstring self(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    if (n == 0 || n >= self.size()) return lastError("GetModuleFileNameW");
    self.resize(n);
    return shellExecute(L"runas", self, widen(arguments));
}

Result<std::optional<std::string>> Win32UserStore::read(const std::string& name) const {
    const auto value = registryString(HKEY_CURRENT_USER, widen(key_), widen(name));
    if (!value) return value.error();
    if (!value.value()) return std::optional<std::string>{};
    return std::optional<std::string>(narrow(*value.value()));
}

Status Win32UserStore::write(const std::string& name, const std::string& value) {
    HKEY raw = nullptr;
    LSTATUS rc = RegCreateKeyExW(HKEY_CURRENT_USER, widen(key_).c_str(), 0, nullptr, 0,
                                 KEY_SET_VALUE, nullptr, &raw, nullptr);
    if (rc != ERROR_SUCCESS) return errorCode("RegCreateKeyExW", static_cast<unsigned long>(rc));
    const UniqueKey key(raw);
    const std::wstring text = widen(value);
    rc = RegSetValueExW(key.get(), widen(name).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    if (rc != ERROR_SUCCESS) return errorCode("RegSetValueExW", static_cast<unsigned long>(rc));
    return {};
}

}  // namespace brenvale::platform::win32
