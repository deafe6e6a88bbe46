#include "ui/dev/capture_window_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <system_error>

#include "files/image_io.h"
#include "ui/dev/calibration.h"
#include "ui/dev/image_canvas.h"
#include "ui/dev/live_cut_view.h"
#include "vision/pixel_count.h"
#include "vision/similarity.h"

namespace brenvale::ui {
namespace {

using namespace std::chrono_literals;

// Often enough to follow a process, rarely enough to cost nothing next to the captures.
constexpr auto kLiveRefresh = 250ms;

QString qsv(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* resultLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for two lines from the start, so a longer message does not get cut off.
    l->setMinimumHeight(2 * l->fontMetrics().lineSpacing());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void report(QLabel* label, const QString& text, bool ok) {
    label->setText(text);
    label->setStyleSheet(ok ? QString() : QStringLiteral("color: #b3261e;"));
}

}  // namespace

CaptureWindowView::CaptureWindowView(forms::Form& form, Dispatch dispatch,
                                     const vision::TemplateLibrary& library,
                                     std::filesystem::path dataFolder, QWidget* owner)
    : DevDialog(form, std::move(dispatch), owner),
      library_(library),
      dataFolder_(std::move(dataFolder)) {
    setWindowTitle(qs(form.caption()) + QStringLiteral(" \u2014 capture window (TFmResim)"));
    const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    // Left: the working image and what lies under the pointer.
    workingCanvas_ = new ImageCanvas(this);
    workingCanvas_->setObjectName(QStringLiteral("workingImage"));
    workingCanvas_->setMinimumSize(640, 380);
    workingCanvas_->setPlaceholder(tr("No capture window is connected."));
    workingCanvas_->onHover([this](std::optional<QPoint> px) { showPixel(px); });
    workingCanvas_->onRegionDragged([this](base::Region r) {
        regionEdit_->setText(
            QStringLiteral("%1, %2, %3, %4").arg(r.x).arg(r.y).arg(r.x1).arg(r.y1));
    });
    readout_ = resultLabel("pixelReadout", this);
    readout_->setFont(mono);
    readout_->setWordWrap(false);
    readout_->setMinimumHeight(0);
    readout_->setText(tr("Point at the picture to read a pixel; drag to mark a region."));
    imageInfo_ = resultLabel("imageInfo", this);
    imageInfo_->setWordWrap(false);
    imageInfo_->setMinimumHeight(0);
    imageInfo_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    liveBox_ = new QCheckBox(tr("Live"), this);
    liveBox_->setObjectName(QStringLiteral("liveBox"));
    liveBox_->setChecked(true);
    liveBox_->setToolTip(tr("Untick to hold the picture shown while measuring on it."));
    auto* refreshButton = button(tr("Refresh"), "refreshButton", this);

    overlayBox_ = new QComboBox(this);
    overlayBox_->setObjectName(QStringLiteral("overlayBox"));
    overlayBox_->addItem(tr("No screen overlay"), QString());
    for (const vision::GameScreen& g : vision::gameScreens())
        overlayBox_->addItem(qs(g.name), qs(g.name));
    overlayBox_->setToolTip(
        tr("Draw a screen's cut places and their similarity to the stored "
           "pictures."));

    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(imageInfo_, 1);
    infoRow->addWidget(overlayBox_);
    infoRow->addWidget(liveBox_);
    infoRow->addWidget(refreshButton);
    auto* left = new QVBoxLayout;
    left->addWidget(workingCanvas_, 1);
    left->addWidget(readout_);
    left->addLayout(infoRow);

    // Right: the last cut-out and the tools.
    auto* cutGroup = new QGroupBox(tr("Last cut-out (ImageEnView3)"), this);
    scratchCanvas_ = new ImageCanvas(cutGroup);
    scratchCanvas_->setObjectName(QStringLiteral("cutOut"));
    scratchCanvas_->setMinimumHeight(120);
    scratchCanvas_->setPlaceholder(tr("No comparison yet."));
    scratchInfo_ = resultLabel("cutOutInfo", cutGroup);
    scratchInfo_->setMinimumHeight(0);
    auto* cutLayout = new QVBoxLayout(cutGroup);
    cutLayout->addWidget(scratchCanvas_, 1);
    cutLayout->addWidget(scratchInfo_);

    auto* toolGroup = new QGroupBox(tr("Measure a region"), this);
    regionEdit_ = new QLineEdit(toolGroup);
    regionEdit_->setObjectName(QStringLiteral("regionEdit"));
    regionEdit_->setPlaceholderText(QStringLiteral("x, y, x1, y1"));
    connect(regionEdit_, &QLineEdit::textChanged, this,
            [this](const QString& t) { workingCanvas_->setRegion(parseRegion(t.toStdString())); });

    hsvEdit_ = new QLineEdit(toolGroup);
    hsvEdit_->setObjectName(QStringLiteral("hsvEdit"));
    hsvEdit_->setPlaceholderText(QStringLiteral("H1, H2, S1, S2, V1, V2"));
    const auto red = vision::kPixelSayBox;
    hsvEdit_->setText(QStringLiteral("%1, %2, %3, %4, %5, %6")
                          .arg(red.h1)
                          .arg(red.h2)
                          .arg(red.s1)
                          .arg(red.s2)
                          .arg(red.v1)
                          .arg(red.v2));
    auto* countButton = button(tr("Count"), "countButton", toolGroup);
    countResult_ = resultLabel("countResult", toolGroup);

    slotBox_ = new QComboBox(toolGroup);
    slotBox_->setObjectName(QStringLiteral("slotBox"));
    slotBox_->setEditable(true);
    slotBox_->setInsertPolicy(QComboBox::NoInsert);
    slotBox_->setMinimumContentsLength(16);
    slotBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (std::string_view s : vision::captureWindowSlots()) slotBox_->addItem(qsv(s));
    for (std::string_view s : vision::templateWindowSlots()) slotBox_->addItem(qsv(s));
    for (const auto& p : vision::cataloguePictures()) slotBox_->addItem(qsv(p.name));
    slotBox_->completer()->setFilterMode(Qt::MatchContains);
    slotBox_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    slotBox_->setToolTip(tr("A slot, or a picture of either template window."));
    auto* compareButton = button(tr("Compare"), "compareButton", toolGroup);
    compareResult_ = resultLabel("compareResult", toolGroup);

    auto* hsvRow = new QHBoxLayout;
    hsvRow->addWidget(hsvEdit_, 1);
    hsvRow->addWidget(countButton);
    auto* slotRow = new QHBoxLayout;
    slotRow->addWidget(slotBox_, 1);
    slotRow->addWidget(compareButton);
    auto* toolForm = new QFormLayout(toolGroup);
    toolForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    toolForm->addRow(tr("Region"), regionEdit_);
    toolForm->addRow(tr("HSV box"), hsvRow);
    // Results take whole rows: a refusal explains itself in a sentence.
    toolForm->addRow(countResult_);
    toolForm->addRow(tr("Slot"), slotRow);
    toolForm->addRow(compareResult_);

    auto* saveGroup = new QGroupBox(tr("Save the working image"), this);
    saveName_ = new QComboBox(saveGroup);
    saveName_->setObjectName(QStringLiteral("saveName"));
    for (std::string_view n : workingImageFileNames()) saveName_->addItem(qsv(n));
    auto* saveButton = button(tr("Save"), "saveButton", saveGroup);
    saveResult_ = resultLabel("saveResult", saveGroup);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(saveName_, 1);
    saveRow->addWidget(saveButton);
    auto* saveLayout = new QVBoxLayout(saveGroup);
    saveLayout->addLayout(saveRow);
    saveLayout->addWidget(saveResult_);

    auto* right = new QVBoxLayout;
    right->addWidget(cutGroup, 1);
    right->addWidget(toolGroup);
    right->addWidget(saveGroup);
    auto* rightBox = new QWidget(this);
    rightBox->setLayout(right);
    rightBox->setFixedWidth(380);
    right->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(left, 1);
    layout->addWidget(rightBox);

    connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    connect(overlayBox_, &QComboBox::currentIndexChanged, this,
            [this] { showScreenOverlay(overlayBox_->currentData().toString().toStdString()); });
    connect(countButton, &QPushButton::clicked, this, [this] { countPixels(); });
    connect(hsvEdit_, &QLineEdit::returnPressed, this, [this] { countPixels(); });
    connect(compareButton, &QPushButton::clicked, this, [this] { compareRegion(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { saveWorkingImage(); });
    connect(liveBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (on && isVisible()) {
            refresh();
            live_.start();
        } else {
            live_.stop();
        }
    });
    live_.setInterval(kLiveRefresh);
    connect(&live_, &QTimer::timeout, this, [this] { refresh(); });

    resize(1180, 700);
    refresh();
}

void CaptureWindowView::setSource(CaptureWindowProvider source) {
    source_ = std::move(source);
    refresh();
}

void CaptureWindowView::refresh() {
    if (!source_) {
        imageInfo_->setText(tr("Not connected to the capture window."));
        return;
    }
    const CaptureWindowState state = source_();
    working_ = state.working;
    scratch_ = state.scratch;
    workingCanvas_->setImage(working_);
    workingCanvas_->setPlaceholder(tr("The working image is empty (nothing captured yet)."));
    scratchCanvas_->setImage(scratch_);
    imageInfo_->setText(tr("Working image %1    CropX %2, CropY %3")
                            .arg(qs(sizeText(working_.width(), working_.height())))
                            .arg(state.crop.CropX)
                            .arg(state.crop.CropY));
    scratchInfo_->setText(scratch_.empty() ? tr("Empty.")
                                           : qs(sizeText(scratch_.width(), scratch_.height())));
    showScreenOverlay(overlayBox_->currentData().toString().toStdString());
}

bool CaptureWindowView::showScreenOverlay(const std::string& screen) {
    const vision::GameScreen* g = vision::findScreen(screen);
    if (g == nullptr || working_.empty()) {
        workingCanvas_->setMarks({});
        return screen.empty() || g != nullptr;
    }
    const int i = overlayBox_->findData(qs(screen));
    if (i != overlayBox_->currentIndex()) {
        overlayBox_->setCurrentIndex(i);  // shows the overlay through its signal
        return true;
    }
    workingCanvas_->setMarks(screenMarks(pack::checkScreen(working_, *g, library_)));
    return true;
}

void CaptureWindowView::showPixel(std::optional<QPoint> px) {
    if (!px) return;
    readout_->setText(qs(describePixel(working_, px->x(), px->y())));
}

std::optional<base::Region> CaptureWindowView::typedRegion(QLabel* reportTo) {
    const auto region = parseRegion(regionEdit_->text().toStdString());
    if (!region) {
        report(reportTo, tr("Type the region as x, y, x1, y1 (x1 > x, y1 > y) or drag it out."),
               false);
        return std::nullopt;
    }
    if (working_.empty()) {
        report(reportTo, tr("There is no working image to measure."), false);
        return std::nullopt;
    }
    return region;
}

void CaptureWindowView::countPixels() {
    const auto region = typedRegion(countResult_);
    if (!region) return;
    const auto box = parseHsvBox(hsvEdit_->text().toStdString());
    if (!box) {
        report(countResult_, tr("Type the box as H1, H2, S1, S2, V1, V2, each low \u2264 high."),
               false);
        return;
    }
    const auto clipped = base::clipRegion(*region, working_.width(), working_.height());
    const int n = vision::countHsv(working_, *region, *box);
    report(countResult_, tr("%1 of %2 pixels").arg(n).arg(clipped.width() * clipped.height()),
           true);
}

void CaptureWindowView::compareRegion() {
    const auto region = typedRegion(compareResult_);
    if (!region) return;
    const std::string name = slotBox_->currentText().trimmed().toStdString();
    const base::Image* tmpl = nullptr;
    if (library_.hasSlot(name)) {
        tmpl = library_.slot(name);
        if (tmpl == nullptr) {
            report(compareResult_,
                   tr("%1 is not bound yet (a process binds it at its start); compare with its "
                      "picture instead.")
                       .arg(qs(name)),
                   false);
            return;
        }
    } else if (vision::findPicture(name) != nullptr) {
        tmpl = &library_.picture(name);
    } else {
        report(compareResult_,
               tr("There is no slot or picture named \u201c%1\u201d.").arg(qs(name)), false);
        return;
    }
    if (tmpl->empty()) {
        report(compareResult_, tr("%1 is empty: nothing to compare.").arg(qs(name)), false);
        return;
    }
    const auto cut = vision::cutOut(working_, *region);
    char value[32];
    std::snprintf(value, sizeof value, "%.6f", vision::similarity(*tmpl, cut));
    report(compareResult_,
           tr("Similarity %1  (template %2, region %3)")
               .arg(QString::fromLatin1(value))
               .arg(qs(sizeText(tmpl->width(), tmpl->height())))
               .arg(qs(sizeText(cut.width(), cut.height()))),
           true);
}

void CaptureWindowView::saveWorkingImage() {
    if (working_.empty()) {
        report(saveResult_, tr("There is no working image to save."), false);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataFolder_, ec);
    const auto file = dataFolder_ / saveName_->currentText().toStdString();
    if (const auto error = files::writePng(file, working_)) {
        report(saveResult_, tr("Not saved: %1").arg(qs(error->message)), false);
        return;
    }
    report(saveResult_, tr("Saved %1").arg(QString::fromStdString(file.string())), true);
}

void CaptureWindowView::showEvent(QShowEvent* e) {
    DevDialog::showEvent(e);
    refresh();
    if (liveBox_->isChecked()) live_.start();
}

void CaptureWindowView::hideEvent(QHideEvent* e) {
    live_.stop();
    DevDialog::hideEvent(e);
}

}  // namespace brenvale::ui
