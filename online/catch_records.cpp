#include "online/catch_records.h"

#include <chrono>
#include <ctime>
#include <exception>

#include "files/atomic_file.h"
#include "files/image_io.h"
#include "online/machine_ids.h"
#include "online/online_controls.h"
#include "online/online_windows.h"
#include "vision/bmp_io.h"
#include "vision/similarity.h"

namespace brenvale::online {

namespace {

namespace rc = records_controls;
namespace sc = screenshots_controls;
constexpr int kJpegQuality = 90;

std::string counterPrefix(int star) {
    return std::to_string(star) + " star : ";
}

}  // namespace

std::string wallClockTimeOfDay() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // One thread asks, so the shared result of localtime is safe here.
    const std::tm* local = std::localtime(&now);
    char text[9] = "00:00:00";
    if (local != nullptr) std::strftime(text, sizeof text, "%H:%M:%S", local);
    return text;
}

std::filesystem::path withJpgExtension(const std::filesystem::path& chosen) {
    std::string ext = chosen.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".jpg") return chosen;
    auto out = chosen;
    out += ".jpg";
    return out;
}

CatchRecords::CatchRecords(app::Application& app, service::ServiceClient& client,
                           platform::SystemInfo& system, RestoreFlag& restoring,
                           CaptureEmulator capture, TimeOfDay timeOfDay,
                           CaptureOwnSurface ownSurface, platform::UserStore* store)
    : app_(app),
      client_(client),
      system_(system),
      restoring_(restoring),
      capture_(std::move(capture)),
      timeOfDay_(std::move(timeOfDay)),
      ownSurface_(std::move(ownSurface)) {
    if (auto* optIn = app_.mainForm().find<forms::CheckBox>(kUploadOption); optIn && store) {
        if (const auto kept = store->read(std::string(kUploadOptionKey)); kept && *kept)
            optIn->setChecked(**kept == "1");
        optIn->propertiesChanged.connect([optIn, store] {
            (void)store->write(std::string(kUploadOptionKey), optIn->checked() ? "1" : "0");
        });
    }
    auto& records = app_.form(rc::Window);
    records.get<forms::Button>(rc::ResetTable).clicked.connect([&records] {
        records.get<TableGrid>(rc::Grid).edit([](forms::Table& t) { t.clear(); });
    });
    records.get<forms::Button>(rc::ResetCounters).clicked.connect([&records] {
        for (std::size_t i = 0; i < rc::StarLabels.size(); ++i)
            records.get<forms::Label>(rc::StarLabels[i])
                .setCaption(counterPrefix(static_cast<int>(11 + i)) + "0");
    });

    auto& shots = app_.form(sc::Window);
    shots.get<TableGrid>(sc::Grid).rowFocused.connect(
        [this](int row) { screenshotRowFocused(row); });
    shots.get<forms::Button>(sc::SaveImageAs).clicked.connect([this] { saveImageAsClick(); });
    for (auto name : sc::Options)
        shots.get<forms::CheckBox>(name).propertiesChanged.connect([this] {
            if (!restoring_.active) screenshotOptionsChanged();
        });

    if (auto* b = app_.mainForm().find<forms::Button>("fishStarsButton"))
        b->clicked.connect([this] { app_.form(sc::Window).show(); });
    if (auto* b = app_.mainForm().find<forms::Button>("cxButton17"))
        b->clicked.connect([this] { app_.form(rc::Window).show(); });
}

void CatchRecords::appendFishRecord(const FishRecord& r) {
    auto& grid = app_.form(rc::Window).get<TableGrid>(rc::Grid);
    grid.edit([&r](forms::Table& t) {
        const auto i = t.append();
        t.set(i, "Saat", forms::Value{r.Saat.substr(0, 8)});
        t.set(i, "Score", forms::Value{std::int64_t{r.Score}});
        t.set(i, "OltaZaman", forms::Value{std::int64_t{r.OltaZaman}});
        t.set(i, "Yildiz", forms::Value{std::int64_t{r.Yildiz < 0 ? 0 : r.Yildiz % 256}});
        t.set(i, "BalikSinifi", forms::Value{firstCodePoints(r.BalikSinifi, 20)});
    });
    grid.focusRow(static_cast<int>(grid.table().recordCount()) - 1);
}

int CatchRecords::starCount(int star) const {
    if (star < 11 || star > 15) return 0;
    const auto& label = app_.form(rc::Window)
                            .get<forms::Label>(rc::StarLabels[static_cast<std::size_t>(star - 11)]);
    const std::string prefix = counterPrefix(star);
    const std::string& text = label.caption();
    try {
        return std::stoi(text.substr(std::min(prefix.size(), text.size())));
    } catch (const std::exception&) {
        return 0;
    }
}

void CatchRecords::increaseStarCounter(int star) {
    if (star < 11 || star > 15) return;
    const int next = starCount(star) + 1;
    app_.form(rc::Window)
        .get<forms::Label>(rc::StarLabels[static_cast<std::size_t>(star - 11)])
        .setCaption(counterPrefix(star) + std::to_string(next));
}

bool CatchRecords::screenshotOptionChecked(int star) const {
    if (star < 12 || star > 15) return false;
    return app_.form(sc::Window)
        .get<forms::CheckBox>(sc::Options[static_cast<std::size_t>(star - 12)])
        .checked();
}

void CatchRecords::BalikYildizResimKaydet(const std::string& HangiIslem,
                                          const std::string& BalikTuru, int BalikYildiz) {
    auto& shots = app_.form(sc::Window);
    const base::Image screen = capture_ ? capture_() : base::Image{};
    auto jpeg = files::encodeJpeg(screen, kJpegQuality);
    if (!jpeg) throw std::runtime_error("The screenshot could not be kept: " + jpeg.error());
    shots.get<PictureView>(sc::Preview).setImage(screen);
    auto& grid = shots.get<TableGrid>(sc::Grid);
    const std::string time = timeOfDay_();
    grid.edit([&](forms::Table& t) {
        const auto i = t.append();
        t.set(i, "HangiIslem", forms::Value{firstCodePoints(HangiIslem, 20)});
        t.set(i, "BalisTuru", forms::Value{firstCodePoints(BalikTuru, 30)});
        t.set(i, "BalikYildiz", forms::Value{std::int64_t{BalikYildiz}});
        t.set(i, "BalikYakalamaSaat", forms::Value{time.substr(0, 8)});
    });
    previewJpeg_ = jpeg.value();
    pictures_.push_back(std::move(jpeg).value());
}

void CatchRecords::screenshotRowFocused(int row) {
    if (row < 0 || row >= static_cast<int>(pictures_.size())) return;
    const auto& bytes = pictures_[static_cast<std::size_t>(row)];
    auto image = files::decodeJpeg(bytes);
    if (!image) return;
    previewJpeg_ = bytes;
    app_.form(sc::Window).get<PictureView>(sc::Preview).setImage(std::move(image).value());
}

void CatchRecords::saveImageAsClick() {
    auto chosen = app_.dialogs().saveFile(
        {"Save image as", "JPEG graphics from DevExpress (*.jpg)|*.jpg", ""});
    if (!chosen || previewJpeg_.empty()) return;
    const auto& bytes = previewJpeg_;
    const auto written = files::writeFileAtomically(
        withJpgExtension(*chosen),
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), fileFaults());
    if (!written) throw std::runtime_error(written.error->message);
}

void CatchRecords::screenshotOptionsChanged() {
    // A short pause that neither aborts nor touches the run flag: forcing `Durdur` on here could
    // undo a stop the user had just asked for.
    app_.waits().pumpWithoutAbort(std::chrono::milliseconds(100));
    const auto ids = currentMachineIds(system_);
    auto& shots = app_.form(sc::Window);
    auto flag = [&shots](std::size_t i) {
        return shots.get<forms::CheckBox>(sc::Options[i]).checked() ? 1 : 0;
    };
    client_.oniki_onuc_yildiz_kaydet({ids.d_makine_kodu_yeni, flag(0), flag(1), flag(2), flag(3)});
}

void CatchRecords::CatchCountIncrease(CatchProcess code) {
    ++unsentCounts_.at(static_cast<std::size_t>(code) - 1);
    const auto now = app_.runtime().now();
    if (countsPausedUntil_ && now < *countsPausedUntil_) return;
    countsPausedUntil_.reset();
    try {
        const auto ids = currentMachineIds(system_);
        service::BalikSayisiArttirParams p;
        p.d_makine_kodu_yeni = ids.d_makine_kodu_yeni;
        p.d_emilator = "duzenle";
        int sent = 0;
        for (std::size_t i = 0; i < unsentCounts_.size(); ++i) {
            p.arttirilacak_islem = static_cast<int>(i) + 1;
            for (; unsentCounts_[i] > 0 && sent < kCountsPerCatch; ++sent) {
                app_.state().ChatSayisi = client_.balik_sayisi_arttir(p).o_chat_varmi;
                --unsentCounts_[i];
            }
        }
    } catch (const std::exception&) {
        // A usage count is not worth disturbing a process for.
        countsPausedUntil_ = now + kCountRetryPause;
    }
}

int CatchRecords::unsentCatchCounts() const {
    int n = 0;
    for (int c : unsentCounts_) n += c;
    return n;
}

void CatchRecords::KullaniciResimGonder(std::string_view GondermeTuru) {
    upload_.clear();
    const auto* optIn = app_.mainForm().find<forms::CheckBox>(kUploadOption);
    if (optIn == nullptr || !optIn->checked() || !ownSurface_) return;
    try {
        const base::Region region = GondermeTuru == "duel" ? base::Region{930, 100, 1230, 125}
                                                           : base::Region{17, 45, 107, 132};
        const auto crop = ownSurface_(region);
        if (!crop) return;  // no emulator window of our own to read: nothing is sent
        upload_ = vision::encodeBmp(*crop);
        const auto ids = currentMachineIds(system_);
        service::KullaniciResimGonderParams p;
        p.d_makine_kodu = ids.d_makine_kodu;
        if (GondermeTuru == "duel")
            p.d_duel_resim = upload_;
        else if (GondermeTuru == "battle")
            p.d_fishing_battle_resim = upload_;
        else
            p.d_cast_resim = upload_;
        client_.kullanici_resim_gonder(p);
    } catch (const std::exception&) {
        // An upload never disturbs the process that asked for it.
    }
}

}  // namespace brenvale::online
