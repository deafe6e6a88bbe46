#pragma once

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack/pack.h"
#include "ui/dev/capture_window_view.h"
#include "ui/dev/image_canvas.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace brenvale::ui {

// A screen's cut places as marks over a capture: green where the screen there matches the stored
// picture (above 0.99), amber where it is close, red where it differs or cannot be compared.
[[nodiscard]] std::vector<CanvasMark> screenMarks(const std::vector<pack::RegionCheck>& checks);

// "Cut from the live screen": a screen of the screen list over the current capture, each
// picture's region with its similarity to the stored picture, and the cut of all of them or of
// the one selected into the pack folder (each file written whole or not at all).
class LiveCutDialog final : public QDialog {
public:
    LiveCutDialog(const vision::TemplateLibrary& library, CaptureWindowProvider source,
                  std::filesystem::path packFolder, QWidget* parent);

    // Takes the capture window's working image again and redraws the marks.
    void refresh();
    bool selectScreen(const std::string& name);
    void selectPicture(const std::string& name);
    // The cuts, as their buttons run them; each says what it wrote in the result line.
    void cutAll();
    void cutSelected();

    [[nodiscard]] const std::vector<pack::RegionCheck>& checks() const { return checks_; }
    [[nodiscard]] QString result() const;
    void setPackFolder(const std::filesystem::path& folder);

private:
    void showChecks();
    [[nodiscard]] const vision::GameScreen* screen() const;
    [[nodiscard]] std::optional<int> score(bool required);
    void save(const std::vector<pack::CutPicture>& pictures);

    const vision::TemplateLibrary& library_;
    CaptureWindowProvider source_;
    base::Image working_;
    std::vector<pack::RegionCheck> checks_;

    QComboBox* screenBox_ = nullptr;
    QLineEdit* scoreEdit_ = nullptr;
    QLineEdit* folderEdit_ = nullptr;
    ImageCanvas* canvas_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* result_ = nullptr;
};

}  // namespace brenvale::ui
