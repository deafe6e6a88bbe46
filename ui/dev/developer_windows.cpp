#include "ui/dev/developer_windows.h"

namespace brenvale::ui {

DeveloperWindows::DeveloperWindows(app::Application& app, const vision::TemplateLibrary& library,
                                   FormWindows& windows, const Dispatch& dispatch,
                                   const std::filesystem::path& dataFolder, QWidget* owner)
    : dataFolder_(dataFolder) {
    auto& captureForm = app.form("TFmResim");
    auto& templateForm = app.form("TFmResimler");
    capture_ = new CaptureWindowView(captureForm, dispatch, library, dataFolder, owner);
    templates_ = new TemplateWindowView(templateForm, dispatch, library, owner);
    windows.adopt(captureForm, capture_.data());
    windows.adopt(templateForm, templates_.data());
}

void DeveloperWindows::connectCaptureWindow(CaptureWindowProvider source) {
    // Cuts go to the pack folder the program loads at its next start.
    if (templates_) templates_->setLiveScreen(source, dataFolder_ / "templates");
    if (capture_) capture_->setSource(std::move(source));
}

}  // namespace brenvale::ui
