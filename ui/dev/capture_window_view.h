#pragma once

#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

#include "base/image.h"
#include "ui/dev/dev_dialog.h"
#include "vision/capture_source.h"
#include "vision/template_library.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace brenvale::ui {

class ImageCanvas;

// What the capture window holds right now. The references are read at once and not kept.
struct CaptureWindowState {
    const base::Image& working;  // ImageEnView1
    const base::Image& scratch;  // ImageEnView3, the cut-out of the last comparison
    vision::CropOffsets crop;
};
using CaptureWindowProvider = std::function<CaptureWindowState()>;

// The developer window of the capture window `TFmResim`: the working image with the pixel under
// the pointer, the last cut-out, the crop offsets, and the calibration tools (count an HSV box or
// compare a slot over a typed or dragged region; save the working image into the data folder).
// The tools work on the picture shown, so untick "Live" to hold one capture while measuring.
class CaptureWindowView final : public DevDialog {
public:
    CaptureWindowView(forms::Form& form, Dispatch dispatch, const vision::TemplateLibrary& library,
                      std::filesystem::path dataFolder, QWidget* owner);

    // Where the pictures come from; until it is set the window says that nothing is connected.
    void setSource(CaptureWindowProvider source);

    // Takes a new copy of the capture window's pictures (the live timer calls it too).
    void refresh();
    // The calibration tools, as their buttons run them; each also shows its result.
    void countPixels();
    void compareRegion();
    void saveWorkingImage();

    [[nodiscard]] const base::Image& shownWorkingImage() const { return working_; }
    // Draws a screen's cut places over the working image, as "Cut from the live screen" does;
    // an empty name draws none. False for a screen the list does not have.
    bool showScreenOverlay(const std::string& screen);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void showPixel(std::optional<QPoint> px);
    [[nodiscard]] std::optional<base::Region> typedRegion(QLabel* reportTo);

    const vision::TemplateLibrary& library_;
    std::filesystem::path dataFolder_;
    CaptureWindowProvider source_;
    base::Image working_;
    base::Image scratch_;
    QTimer live_;

    ImageCanvas* workingCanvas_ = nullptr;
    ImageCanvas* scratchCanvas_ = nullptr;
    QLabel* readout_ = nullptr;
    QLabel* imageInfo_ = nullptr;
    QLabel* scratchInfo_ = nullptr;
    QCheckBox* liveBox_ = nullptr;
    QLineEdit* regionEdit_ = nullptr;
    QLineEdit* hsvEdit_ = nullptr;
    QLabel* countResult_ = nullptr;
    QComboBox* slotBox_ = nullptr;
    QComboBox* overlayBox_ = nullptr;
    QLabel* compareResult_ = nullptr;
    QComboBox* saveName_ = nullptr;
    QLabel* saveResult_ = nullptr;
};

}  // namespace brenvale::ui
