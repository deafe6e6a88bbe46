#include "ui/dev/live_cut_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/binders.h"

namespace brenvale::ui {
namespace {

enum Column { Name, Place, Similarity, ColumnCount };

QString regionText(const base::Region& r) {
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(r.x).arg(r.y).arg(r.x1).arg(r.y1);
}

QString similarityText(const pack::RegionCheck& c) {
    return c.similarity ? QString::number(*c.similarity, 'f', 4) : QStringLiteral("\u2014");
}

}  // namespace

std::vector<CanvasMark> screenMarks(const std::vector<pack::RegionCheck>& checks) {
    std::vector<CanvasMark> marks;
    for (const pack::RegionCheck& c : checks) {
        const double s = c.similarity.value_or(0.0);
        const QColor colour = s > 0.99  ? QColor(40, 200, 80)
                              : s > 0.9 ? QColor(240, 170, 30)
                                        : QColor(230, 50, 40);
        marks.push_back({c.region, similarityText(c), colour});
    }
    return marks;
}

LiveCutDialog::LiveCutDialog(const vision::TemplateLibrary& library, CaptureWindowProvider source,
                             std::filesystem::path packFolder, QWidget* parent)
    : QDialog(parent), library_(library), source_(std::move(source)) {
    setWindowTitle(tr("Cut from the live screen"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);

    screenBox_ = new QComboBox(this);
    screenBox_->setObjectName(QStringLiteral("screenBox"));
    for (const vision::GameScreen& s : vision::gameScreens())
        screenBox_->addItem(qs(s.name) + QStringLiteral("  \u2014  ") + qs(s.what), qs(s.name));
    scoreEdit_ = new QLineEdit(this);
    scoreEdit_->setObjectName(QStringLiteral("scoreEdit"));
    scoreEdit_->setPlaceholderText(tr("score shown"));
    scoreEdit_->setMaximumWidth(110);
    auto* refreshButton = new QPushButton(tr("Capture again"), this);
    folderEdit_ = new QLineEdit(QString::fromStdString(packFolder.string()), this);
    folderEdit_->setObjectName(QStringLiteral("packFolderEdit"));
    auto* cutAllButton = new QPushButton(tr("Cut all"), this);
    auto* cutOneButton = new QPushButton(tr("Cut selected"), this);
    for (auto* b : {refreshButton, cutAllButton, cutOneButton}) b->setAutoDefault(false);

    canvas_ = new ImageCanvas(this);
    canvas_->setObjectName(QStringLiteral("liveCanvas"));
    canvas_->setMinimumSize(640, 380);
    canvas_->setPlaceholder(tr("No capture is connected."));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("cutList"));
    list_->setColumnCount(ColumnCount);
    list_->setHeaderLabels({tr("Picture"), tr("Cut at"), tr("Similarity")});
    list_->setRootIsDecorated(false);
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(Name, 240);
    list_->setColumnWidth(Place, 150);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("cutResult"));
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Screen"), this));
    top->addWidget(screenBox_, 1);
    top->addWidget(scoreEdit_);
    top->addWidget(refreshButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(tr("Pack folder"), this));
    bottom->addWidget(folderEdit_, 1);
    bottom->addWidget(cutOneButton);
    bottom->addWidget(cutAllButton);
    auto* split = new QSplitter(this);
    split->addWidget(canvas_);
    split->addWidget(list_);
    split->setStretchFactor(0, 1);
    split->setSizes({760, 360});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);
    layout->addWidget(result_);

    connect(screenBox_, &QComboBox::currentIndexChanged, this, [this] { showChecks(); });
    connect(scoreEdit_, &QLineEdit::editingFinished, this, [this] { showChecks(); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    connect(cutAllButton, &QPushButton::clicked, this, [this] { cutAll(); });
    connect(cutOneButton, &QPushButton::clicked, this, [this] { cutSelected(); });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
        const auto* item = list_->currentItem();
        for (const pack::RegionCheck& c : checks_)
            if (item != nullptr && qs(c.name) == item->text(Name)) canvas_->setRegion(c.region);
    });
    resize(1180, 640);
    refresh();
}

void LiveCutDialog::setPackFolder(const std::filesystem::path& folder) {
    folderEdit_->setText(QString::fromStdString(folder.string()));
}

const vision::GameScreen* LiveCutDialog::screen() const {
    return vision::findScreen(screenBox_->currentData().toString().toStdString());
}

std::optional<int> LiveCutDialog::score(bool required) {
    const QString text = scoreEdit_->text().trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok) return value;
    if (required) result_->setText(tr("Type the score the catch card shows."));
    return std::nullopt;
}

void LiveCutDialog::refresh() {
    if (source_) working_ = source_().working;
    canvas_->setImage(working_);
    showChecks();
}

bool LiveCutDialog::selectScreen(const std::string& name) {
    const int i = screenBox_->findData(qs(name));
    if (i < 0) return false;
    screenBox_->setCurrentIndex(i);
    showChecks();
    return true;
}

void LiveCutDialog::selectPicture(const std::string& name) {
    const auto found = list_->findItems(qs(name), Qt::MatchExactly, Name);
    if (!found.isEmpty()) list_->setCurrentItem(found.front());
}

void LiveCutDialog::showChecks() {
    const vision::GameScreen* s = screen();
    scoreEdit_->setEnabled(s != nullptr && s->showsScore);
    checks_.clear();
    if (s != nullptr && !working_.empty())
        checks_ =
            pack::checkScreen(working_, *s, library_, s->showsScore ? score(false) : std::nullopt);
    canvas_->setMarks(screenMarks(checks_));
    list_->clear();
    for (const pack::RegionCheck& c : checks_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(Name, qs(c.name));
        item->setText(Place, regionText(c.region));
        item->setText(Similarity, similarityText(c));
    }
}

void LiveCutDialog::save(const std::vector<pack::CutPicture>& pictures) {
    const std::filesystem::path folder = folderEdit_->text().trimmed().toStdString();
    if (folder.empty()) {
        result_->setText(tr("Choose the pack folder first."));
        return;
    }
    if (auto saved = pack::savePictures(folder, pictures); !saved) {
        result_->setText(qs(saved.error().message));
        return;
    }
    QStringList names;
    for (const pack::CutPicture& p : pictures) names << qs(p.name);
    result_->setText(tr("Saved %1 into %2: %3")
                         .arg(pictures.size())
                         .arg(QString::fromStdString(folder.string()), names.join(", ")));
}

void LiveCutDialog::cutAll() {
    const vision::GameScreen* s = screen();
    if (s == nullptr || working_.empty()) {
        result_->setText(tr("There is no capture to cut from."));
        return;
    }
    std::optional<int> shown;
    if (s->showsScore && !(shown = score(true))) return;
    auto cut = pack::cutScreen(working_, *s, shown);
    if (!cut) {
        result_->setText(qs(cut.error().message));
        return;
    }
    save(cut.value());
}

void LiveCutDialog::cutSelected() {
    const auto* item = list_->currentItem();
    if (item == nullptr || working_.empty()) {
        result_->setText(tr("Select a picture of the screen first."));
        return;
    }
    const std::string name = item->text(Name).toStdString();
    for (const pack::RegionCheck& c : checks_) {
        if (c.name != name) continue;
        // Digits are cut at the score's cells, so the cut goes by the listed region.
        auto cut = pack::cutPictureAt(working_, name, c.region);
        if (!cut) {
            result_->setText(qs(cut.error().message));
            return;
        }
        save({std::move(cut).value()});
        return;
    }
}

QString LiveCutDialog::result() const {
    return result_->text();
}

}  // namespace brenvale::ui
