#pragma once

#include <QPointer>

#include <filesystem>
#include <string>

#include "ui/dev/capture_window_view.h"
#include "ui/dev/dev_dialog.h"
#include "vision/template_library.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace brenvale::ui {

class ImageCanvas;
class LiveCutDialog;

// The developer window of the template window `TFmResimler`: every picture of both template
// windows (name, stored size, size and state now, the slots it goes into, marked when bound) and
// the selected picture enlarged, pixel for pixel.
class TemplateWindowView final : public DevDialog {
public:
    TemplateWindowView(forms::Form& form, Dispatch dispatch, const vision::TemplateLibrary& library,
                       QWidget* owner);

    // Reads the library again (pictures arrive from the service or a pack after start-up).
    void refresh();
    // Selects a picture by name; false when the list has no such picture.
    bool select(const std::string& picture);
    [[nodiscard]] std::string selectedPicture() const;

    // Where "Cut from the live screen" takes its capture from and saves its cuts to.
    void setLiveScreen(CaptureWindowProvider source, std::filesystem::path packFolder);
    // Opens "Cut from the live screen" (its button does the same); null without a capture.
    LiveCutDialog* openLiveCut();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showSelected();
    void applyFilter(const QString& text);

    const vision::TemplateLibrary& library_;
    QLineEdit* filter_ = nullptr;
    QTreeWidget* list_ = nullptr;
    ImageCanvas* preview_ = nullptr;
    QLabel* previewInfo_ = nullptr;
    CaptureWindowProvider liveSource_;
    std::filesystem::path packFolder_;
    QPointer<LiveCutDialog> liveCut_;
};

}  // namespace brenvale::ui
