// The processes' ports over the real pieces.

#include <string>

#include "actions/process_start.h"
#include "emulator/window_search.h"
#include "engine/engine_private.h"

namespace brenvale::engine {

void Engine::Adapters::Readers::CatchStarClassRead() {
    readers.CatchStarClassRead();
}

std::string Engine::Adapters::Readers::CatchScoreRead() {
    std::string score;
    readers.CatchScoreRead(score);
    return score;
}

void Engine::Adapters::Readers::BalikRadarDegeriYeni() {
    readers.BalikRadarDegeriYeni();
}

void Engine::Adapters::Emulator::PencereKontrolu(bool Boyutlandir) {
    discovery.PencereKontrolu(Boyutlandir);
}

void Engine::Adapters::Emulator::ChromeKonumYakala() {
    emulator::ChromeKonumYakala(windows, state);
}

void Engine::Adapters::Records::appendCatch(const actions::CatchRow& row) {
    records.appendFishRecord({timeOfDayAt(row.Saat), row.Score, static_cast<int>(row.OltaZaman),
                              row.Yildiz, row.BalikSinifi});
}

void Engine::Adapters::Records::countStar(int stars) {
    records.increaseStarCounter(stars);
}

bool Engine::Adapters::Records::screenshotWanted(int stars) const {
    return records.screenshotOptionChecked(stars);
}

void Engine::Adapters::Records::BalikYildizResimKaydet(std::string_view kind,
                                                       std::string_view fishClass, int stars) {
    records.BalikYildizResimKaydet(std::string(kind), std::string(fishClass), stars);
}

void Engine::Adapters::Service::VersionCheck() {
    online.update().VersionCheck();
}

void Engine::Adapters::Service::CatchCountIncrease(int count) {
    online.catchRecords().CatchCountIncrease(static_cast<online::CatchProcess>(count));
}

void Engine::Adapters::Service::KullaniciResimGonder(std::string_view process) {
    online.catchRecords().KullaniciResimGonder(process);
}

void Engine::Adapters::Service::UserRecordLoad() {
    online.userRecord().UserRecordLoad();
}

void Engine::Adapters::Service::TemplateDownload() {
    online.templates().TemplateDownload();
}

// The start's one attempt at the service, its errors ignored: when the service is out of reach
// the pack's own pictures may serve.
std::vector<std::string> Engine::Adapters::Service::missingPictures(
    std::span<const actions::SlotBinding> bindings) {
    online.serviceStepAtProcessStart();
    return actions::missingPictures(library, bindings);
}

}  // namespace brenvale::engine
