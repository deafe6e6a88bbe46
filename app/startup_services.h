#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace brenvale::vision {
class OcrEngine;
}

namespace brenvale::app {

// The link to the remote data service as the start-up step sees it.
class ServiceConnection {
public:
    enum class State { NotConfigured, Closed, Open };
    virtual ~ServiceConnection() = default;
    [[nodiscard]] virtual State state() const = 0;
};

// The start-up calls that need the service. Errors are exceptions; the start-up step shows them
// in the default error box and ends.
class UserRecord {
public:
    virtual ~UserRecord() = default;
    virtual void UserRecordLoad() = 0;
};

class VersionChecker {
public:
    virtual ~VersionChecker() = default;
    virtual void VersionCheck() = 0;
};

class TemplateDownloader {
public:
    virtual ~TemplateDownloader() = default;
    virtual void TemplateDownload() = 0;
};

// Makes the OCR engine that reads one short line of digits. May throw or return nothing; the
// start-up step then leaves the OCR field empty.
class OcrEngineFactory {
public:
    virtual ~OcrEngineFactory() = default;
    virtual std::shared_ptr<vision::OcrEngine> create(const std::string& language,
                                                      const std::filesystem::path& dataFolder,
                                                      int engineMode) = 0;
};

// What the start-up step works with. Until the service and OCR land, `notConfigured()` stands in.
struct StartupServices {
    std::unique_ptr<ServiceConnection> connection;
    std::unique_ptr<UserRecord> userRecord;
    std::unique_ptr<VersionChecker> versionChecker;
    std::unique_ptr<TemplateDownloader> templates;
    std::unique_ptr<OcrEngineFactory> ocr;

    // Every part reports "not configured": no service, no OCR engine.
    [[nodiscard]] static StartupServices notConfigured();
    // Fills every empty part with its not-configured stand-in.
    void completeWithDefaults();
};

}  // namespace brenvale::app
