#include "ui/dev/template_window_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/dev/calibration.h"
#include "ui/dev/image_canvas.h"
#include "ui/dev/live_cut_view.h"

namespace brenvale::ui {
namespace {

enum Column { Name, Stored, Now, State, Slots, ColumnCount };

QString qsv(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString slotsText(std::string_view picture, const vision::TemplateLibrary& library) {
    QStringList parts;
    for (std::string_view slot : slotsOfPicture(picture))
        parts << (library.slot(slot) != nullptr ? qsv(slot) + QStringLiteral(" (bound)")
                                                : qsv(slot));
    return parts.join(QStringLiteral(", "));
}

}  // namespace

TemplateWindowView::TemplateWindowView(forms::Form& form, Dispatch dispatch,
                                       const vision::TemplateLibrary& library, QWidget* owner)
    : DevDialog(form, std::move(dispatch), owner), library_(library) {
    setWindowTitle(qs(form.caption()) + QStringLiteral(" \u2014 template pictures (TFmResimler)"));

    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("filterEdit"));
    filter_->setPlaceholderText(tr("Filter by picture or slot name"));
    filter_->setClearButtonEnabled(true);
    auto* refreshButton = new QPushButton(tr("Refresh"), this);
    refreshButton->setAutoDefault(false);
    auto* liveCutButton = new QPushButton(tr("Cut from the live screen"), this);
    liveCutButton->setObjectName(QStringLiteral("liveCutButton"));
    liveCutButton->setAutoDefault(false);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("pictureList"));
    list_->setColumnCount(ColumnCount);
    list_->setHeaderLabels({tr("Picture"), tr("Stored"), tr("Now"), tr("State"), tr("Slots")});
    list_->setRootIsDecorated(true);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(Name, 260);
    list_->setIndentation(12);
    list_->setColumnWidth(Stored, 70);
    list_->setColumnWidth(Now, 70);
    list_->setColumnWidth(State, 64);
    for (const auto window : {vision::TemplateWindow::Capture, vision::TemplateWindow::Templates}) {
        auto* group = new QTreeWidgetItem(list_);
        int count = 0;
        for (const auto& p : vision::cataloguePictures()) {
            if (p.window != window) continue;
            auto* item = new QTreeWidgetItem(group);
            item->setText(Name, qsv(p.name));
            item->setText(Stored, p.storedSize
                                      ? qs(sizeText(p.storedSize->width, p.storedSize->height))
                                      : tr("service"));
            ++count;
        }
        group->setText(Name, qsv(vision::windowName(window)) + QStringLiteral(" (%1)").arg(count));
        group->setFirstColumnSpanned(true);
        group->setFlags(Qt::ItemIsEnabled);
        group->setExpanded(true);
    }

    preview_ = new ImageCanvas(this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setMinimumSize(280, 240);
    preview_->setPlaceholder(tr("Select a picture."));
    previewInfo_ = new QLabel(this);
    previewInfo_->setObjectName(QStringLiteral("previewInfo"));
    previewInfo_->setWordWrap(true);
    previewInfo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    preview_->onHover([this](std::optional<QPoint> px) {
        const auto name = selectedPicture();
        if (!px || name.empty()) return;
        const auto& picture = library_.picture(name);
        previewInfo_->setText(qs(name) + QStringLiteral("\n") +
                              qs(describePixel(picture, px->x(), px->y())));
    });

    auto* top = new QHBoxLayout;
    top->addWidget(filter_, 1);
    top->addWidget(refreshButton);
    top->addWidget(liveCutButton);
    auto* leftBox = new QWidget(this);
    auto* left = new QVBoxLayout(leftBox);
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(top);
    left->addWidget(list_, 1);
    auto* rightBox = new QWidget(this);
    auto* right = new QVBoxLayout(rightBox);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(preview_, 1);
    right->addWidget(previewInfo_);
    auto* split = new QSplitter(this);
    split->addWidget(leftBox);
    split->addWidget(rightBox);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({780, 320});
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(split);

    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showSelected(); });
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& t) { applyFilter(t); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    connect(liveCutButton, &QPushButton::clicked, this, [this] { openLiveCut(); });

    resize(1100, 640);
    refresh();
    list_->setCurrentItem(list_->topLevelItem(0)->child(0));
}

void TemplateWindowView::refresh() {
    for (int g = 0; g < list_->topLevelItemCount(); ++g) {
        auto* group = list_->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            auto* item = group->child(i);
            const auto name = item->text(Name).toStdString();
            const auto& picture = library_.picture(name);
            const auto state = pictureState(picture);
            item->setText(Now, qs(sizeText(picture.width(), picture.height())));
            item->setText(State, qsv(stateText(state)));
            item->setForeground(State, state == PictureState::Loaded
                                           ? palette().color(QPalette::Text)
                                           : QColor(0xb3, 0x26, 0x1e));
            item->setText(Slots, slotsText(name, library_));
        }
    }
    showSelected();
}

bool TemplateWindowView::select(const std::string& picture) {
    const auto found = list_->findItems(qs(picture), Qt::MatchExactly | Qt::MatchRecursive, Name);
    if (found.isEmpty()) return false;
    list_->setCurrentItem(found.front());
    return true;
}

std::string TemplateWindowView::selectedPicture() const {
    const auto* item = list_->currentItem();
    if (item == nullptr || item->parent() == nullptr) return {};
    return item->text(Name).toStdString();
}

void TemplateWindowView::showSelected() {
    const auto name = selectedPicture();
    if (name.empty()) {
        preview_->setImage({});
        previewInfo_->clear();
        return;
    }
    const auto& picture = library_.picture(name);
    preview_->setImage(picture);
    preview_->setPlaceholder(tr("%1 is empty.").arg(qs(name)));
    const auto* item = list_->currentItem();
    previewInfo_->setText(qs(name) + QStringLiteral("   ") +
                          qs(sizeText(picture.width(), picture.height())) + QStringLiteral("   ") +
                          item->text(State) + QStringLiteral("\n") +
                          (item->text(Slots).isEmpty() ? tr("Bound to no slot.")
                                                       : tr("Slots: ") + item->text(Slots)));
}

void TemplateWindowView::applyFilter(const QString& text) {
    for (int g = 0; g < list_->topLevelItemCount(); ++g) {
        auto* group = list_->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            auto* item = group->child(i);
            const bool match = text.isEmpty() ||
                               item->text(Name).contains(text, Qt::CaseInsensitive) ||
                               item->text(Slots).contains(text, Qt::CaseInsensitive);
            item->setHidden(!match);
        }
    }
}

void TemplateWindowView::setLiveScreen(CaptureWindowProvider source,
                                       std::filesystem::path packFolder) {
    liveSource_ = std::move(source);
    packFolder_ = std::move(packFolder);
    if (liveCut_) liveCut_->setPackFolder(packFolder_);
}

LiveCutDialog* TemplateWindowView::openLiveCut() {
    if (!liveSource_) {
        previewInfo_->setText(tr("No capture is connected: there is no live screen to cut from."));
        return nullptr;
    }
    if (!liveCut_) liveCut_ = new LiveCutDialog(library_, liveSource_, packFolder_, this);
    liveCut_->refresh();
    liveCut_->show();
    liveCut_->raise();
    return liveCut_.data();
}

void TemplateWindowView::showEvent(QShowEvent* e) {
    DevDialog::showEvent(e);
    refresh();
}

}  // namespace brenvale::ui
