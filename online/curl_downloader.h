#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "online/version_check.h"
#include "runtime/runtime.h"

namespace brenvale::online {

// The update download over libcurl. The transfer runs in small steps on the program's runtime
// (no thread): each step moves what the network has ready and reports the progress. Only https
// is spoken, redirects included; the server's certificate is verified; the file goes to a
// temporary name and is renamed over the target only when complete.
class CurlDownloader final : public Downloader {
public:
    // The largest installer taken; a response that passes it is aborted, with or without a length.
    static constexpr std::int64_t kMaxBytes = std::int64_t{1024} * 1024 * 1024;

    explicit CurlDownloader(runtime::Runtime& runtime, std::int64_t maxBytes = kMaxBytes);
    ~CurlDownloader() override;
    CurlDownloader(const CurlDownloader&) = delete;
    CurlDownloader& operator=(const CurlDownloader&) = delete;

    void start(const std::string& url, const std::filesystem::path& target, Progress progress,
               Done done) override;
    [[nodiscard]] bool running() const override;

    struct Transfer;  // the curl handles and the file; defined in the .cpp

private:
    void step();
    void finish(std::optional<std::string> error);

    runtime::Runtime& runtime_;
    std::int64_t maxBytes_;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace brenvale::online
