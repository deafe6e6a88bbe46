#pragma once

#include <string>
#include <vector>

#include "app/startup_services.h"
#include "platform/platform.h"
#include "service/service_client.h"
#include "vision/bmp_io.h"
#include "vision/template_library.h"

namespace brenvale::online {

// A service picture that was refused; the stored picture stays.
struct RefusedPicture {
    int row = 0;
    std::string picture;
    std::string reason;
};

// Decodes one service picture: a BMP (or a PNG) within the size limits, or why not.
[[nodiscard]] files::ImageFileResult<base::Image> decodeServicePicture(
    const service::Bytes& bytes, const vision::BmpLimits& limits = {});

// The template pictures the service delivers (`resim_cagir_yeni`), put into the library.
class TemplateDownloadFeature final : public app::TemplateDownloader {
public:
    TemplateDownloadFeature(service::ServiceClient& client, platform::SystemInfo& system,
                            vision::TemplateLibrary& library);

    // Ten rows or fewer replace nothing. Each picture is decoded and checked before it replaces
    // the stored one; `TemplatesLoaded` becomes true only when every picture of the table was
    // assigned. Service errors propagate.
    void TemplateDownload() override;

    [[nodiscard]] bool TemplatesLoaded() const { return loaded_; }
    [[nodiscard]] const std::vector<RefusedPicture>& refused() const { return refused_; }

private:
    service::ServiceClient& client_;
    platform::SystemInfo& system_;
    vision::TemplateLibrary& library_;
    bool loaded_ = false;
    std::vector<RefusedPicture> refused_;
};

}  // namespace brenvale::online
