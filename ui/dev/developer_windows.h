#pragma once

#include <QPointer>

#include <filesystem>

#include "app/application.h"
#include "ui/dev/capture_window_view.h"
#include "ui/dev/template_window_view.h"
#include "ui/form_windows.h"

namespace brenvale::ui {

// The developer windows shown by "Resim Sayfası": the capture window `TFmResim` and the template
// window `TFmResimler` get views of their own instead of the generic form dialog. The windows
// belong to FormWindows (closeAll destroys them); this keeps guarded pointers to reach them.
class DeveloperWindows {
public:
    DeveloperWindows(app::Application& app, const vision::TemplateLibrary& library,
                     FormWindows& windows, const Dispatch& dispatch,
                     const std::filesystem::path& dataFolder, QWidget* owner);

    // Connects the capture window's view to the capture window that holds the working image.
    void connectCaptureWindow(CaptureWindowProvider source);

    // Nothing once FormWindows has closed them.
    [[nodiscard]] CaptureWindowView* captureView() const { return capture_.data(); }
    [[nodiscard]] TemplateWindowView* templateView() const { return templates_.data(); }

private:
    std::filesystem::path dataFolder_;
    QPointer<CaptureWindowView> capture_;
    QPointer<TemplateWindowView> templates_;
};

}  // namespace brenvale::ui
