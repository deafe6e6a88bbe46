#include "tests/integration/win32/test_windows.h"

#include <atomic>
#include <fstream>
#include <thread>

namespace brenvale::win32test {

namespace {

std::wstring widen(const std::string& s) {
    return std::filesystem::path(s).wstring();
}

std::filesystem::path uniqueLog() {
    static std::atomic<int> n{0};
    return std::filesystem::temp_directory_path() /
           ("brenvale-test-window-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++n) + ".log");
}

}  // namespace

bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Sleep(10);
    }
    return true;
}

TestWindow::TestWindow(const WindowLayout& layout) : log_(uniqueLog()) {
    std::wstring command = L"\"" + std::filesystem::path(WIN32_TEST_WINDOW).wstring() + L"\"";
    command += L" --title \"" + widen(layout.title) + L"\" --x " + std::to_wstring(layout.x) +
               L" --y " + std::to_wstring(layout.y) + L" --width " + std::to_wstring(layout.width) +
               L" --height " + std::to_wstring(layout.height) + L" --log \"" + log_.wstring() +
               L"\" --popup " + (layout.popup ? L"1" : L"0");
    if (!layout.frame.empty()) command += L" --frame \"" + layout.frame.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process_) == FALSE)
        return;
    // A loaded machine may take a while to start a Wine process.
    if (!waitUntil([&] { return !log().empty(); }, std::chrono::seconds(60))) return;
    const std::wstring title = widen(layout.title);
    waitUntil(
        [&] {
            window_ = FindWindowW(L"BrenvaleTestWindow", title.c_str());
            return window_ != nullptr;
        },
        std::chrono::seconds(20));
}

TestWindow::~TestWindow() {
    if (process_.hProcess != nullptr) {
        if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 3000) != WAIT_OBJECT_0)
            TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
    std::error_code ignored;
    std::filesystem::remove(log_, ignored);
}

std::vector<std::string> TestWindow::log() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool TestWindow::logged(const std::string& line) const {
    return waitUntil(
        [&] {
            for (const auto& l : log())
                if (l == line) return true;
            return false;
        },
        std::chrono::seconds(20));
}

ProgramRun runProgram(const std::filesystem::path& program, const std::wstring& arguments) {
    ProgramRun run;
    const std::filesystem::path out = uniqueLog();
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE file = CreateFileW(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return run;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = file;
    startup.hStdError = file;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::wstring command = L"\"" + program.wstring() + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process) != FALSE) {
        if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0)
            TerminateProcess(process.hProcess, 99);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        run.code = static_cast<int>(code);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(file);
    std::ifstream in(out, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::error_code ignored;
    std::filesystem::remove(out, ignored);
    return run;
}

}  // namespace brenvale::win32test
