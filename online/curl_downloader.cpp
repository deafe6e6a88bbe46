#include "online/curl_downloader.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <system_error>

#include "online/url_rules.h"

namespace brenvale::online {

namespace {

using namespace std::chrono_literals;
constexpr runtime::Duration kStep = 50ms;

// libcurl's global set-up, once per process and before any handle.
void initialiseCurl() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

}  // namespace

struct CurlDownloader::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    std::filesystem::path target;
    std::filesystem::path partial;
    Progress progress;
    Done done;
    std::optional<runtime::EventId> nextStep;
    char errorText[CURL_ERROR_SIZE] = {};
    std::int64_t maxBytes = 0;
    std::int64_t received = 0;
    bool tooBig = false;

    ~Transfer() {
        if (multi != nullptr && easy != nullptr) curl_multi_remove_handle(multi, easy);
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (multi != nullptr) curl_multi_cleanup(multi);
        if (file != nullptr) std::fclose(file);
    }
};

namespace {

// Writes what arrived, counting it: the cap holds for a response that announced no length
// (chunked, or ended by closing), where curl's own size limit never looks.
std::size_t writeCapped(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<CurlDownloader::Transfer*>(user);
    const std::size_t bytes = size * count;
    if (t.received + static_cast<std::int64_t>(bytes) > t.maxBytes) {
        t.tooBig = true;
        return 0;  // anything short of `bytes` aborts the transfer
    }
    if (std::fwrite(data, 1, bytes, t.file) != bytes) return 0;
    t.received += static_cast<std::int64_t>(bytes);
    return bytes;
}

}  // namespace

CurlDownloader::CurlDownloader(runtime::Runtime& runtime, std::int64_t maxBytes)
    : runtime_(runtime), maxBytes_(maxBytes) {}

CurlDownloader::~CurlDownloader() {
    if (transfer_ && transfer_->nextStep) runtime_.cancel(*transfer_->nextStep);
    if (transfer_) {
        std::fclose(transfer_->file);
        transfer_->file = nullptr;
        std::error_code ignored;
        std::filesystem::remove(transfer_->partial, ignored);
    }
}

bool CurlDownloader::running() const {
    return transfer_ != nullptr;
}

void CurlDownloader::start(const std::string& url, const std::filesystem::path& target,
                           Progress progress, Done done) {
    if (transfer_) return;
    auto fail = [&](std::string why) {
        runtime_.post([done, why = std::move(why)] { done(why); });
    };
    // Checked here too: whoever calls, a plain http address never goes on the wire.
    if (!isHttpsUrl(url)) return fail("the address is not an https address");
    initialiseCurl();

    auto t = std::make_unique<Transfer>();
    t->target = target;
    t->partial = target;
    t->partial += ".part";
    t->file = std::fopen(t->partial.string().c_str(), "wb");
    if (t->file == nullptr) return fail("the file " + t->partial.string() + " cannot be created");
    t->multi = curl_multi_init();
    t->easy = curl_easy_init();
    if (t->multi == nullptr || t->easy == nullptr) return fail("the network library failed");

    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Brenvale updater");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    t->maxBytes = maxBytes_;
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeCapped);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 1L);
    curl_multi_add_handle(t->multi, e);
    t->progress = std::move(progress);
    t->done = std::move(done);

    transfer_ = std::move(t);
    transfer_->nextStep = runtime_.post([this] { step(); });
}

void CurlDownloader::step() {
    Transfer& t = *transfer_;
    t.nextStep.reset();
    int stillRunning = 0;
    const CURLMcode mc = curl_multi_perform(t.multi, &stillRunning);
    if (mc != CURLM_OK) return finish(std::string(curl_multi_strerror(mc)));

    curl_off_t received = 0;
    curl_off_t total = -1;
    curl_easy_getinfo(t.easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (t.progress) t.progress(received, total < 0 ? 0 : total);

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(t.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const CURLcode rc = msg->data.result;
        if (t.tooBig || rc == CURLE_FILESIZE_EXCEEDED)
            return finish("the download is larger than " + std::to_string(t.maxBytes) + " bytes");
        if (rc != CURLE_OK)
            return finish(t.errorText[0] != '\0' ? std::string(t.errorText)
                                                 : std::string(curl_easy_strerror(rc)));
        return finish(std::nullopt);
    }
    transfer_->nextStep = runtime_.scheduleAfter(kStep, [this] { step(); });
}

void CurlDownloader::finish(std::optional<std::string> error) {
    auto t = std::move(transfer_);
    const bool closed = std::fclose(t->file) == 0;
    t->file = nullptr;
    std::error_code ec;
    if (!error && !closed) error = "the file could not be written completely";
    if (!error) {
        std::filesystem::rename(t->partial, t->target, ec);
        if (ec) error = "the file could not be put in place: " + ec.message();
    }
    if (error) std::filesystem::remove(t->partial, ec);
    const Done done = std::move(t->done);
    t.reset();
    done(error);
}

}  // namespace brenvale::online
