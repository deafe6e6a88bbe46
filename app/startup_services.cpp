#include "app/startup_services.h"

#include <stdexcept>

namespace brenvale::app {

namespace {

class NoConnection final : public ServiceConnection {
public:
    [[nodiscard]] State state() const override { return State::NotConfigured; }
};

class NoService final : public UserRecord, public VersionChecker, public TemplateDownloader {
public:
    void UserRecordLoad() override { fail(); }
    void VersionCheck() override { fail(); }
    void TemplateDownload() override { fail(); }

private:
    [[noreturn]] static void fail() {
        throw std::runtime_error("The remote data service is not configured.");
    }
};

class NoOcr final : public OcrEngineFactory {
public:
    std::shared_ptr<vision::OcrEngine> create(const std::string&, const std::filesystem::path&,
                                              int) override {
        throw std::runtime_error("No OCR engine is configured.");
    }
};

}  // namespace

StartupServices StartupServices::notConfigured() {
    StartupServices s;
    s.completeWithDefaults();
    return s;
}

void StartupServices::completeWithDefaults() {
    if (!connection) connection = std::make_unique<NoConnection>();
    if (!userRecord) userRecord = std::make_unique<NoService>();
    if (!versionChecker) versionChecker = std::make_unique<NoService>();
    if (!templates) templates = std::make_unique<NoService>();
    if (!ocr) ocr = std::make_unique<NoOcr>();
}

}  // namespace brenvale::app
