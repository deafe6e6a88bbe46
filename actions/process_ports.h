#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actions/game_actions.h"
#include "runtime/runtime.h"

// The ports a process is given: what it asks of the other parts of the program. The composition
// root wires them to the number readers, emulator discovery, the Fish Records window and the
// service client.
namespace brenvale::actions {

// The catch card and radar readers.
class CastReaders {
public:
    virtual ~CastReaders() = default;
    // Stars and class of the catch card into `BalikYildiz` and `BalikSinifi`.
    virtual void CatchStarClassRead() = 0;
    // The catch card's score as digits; "0" when no card shows.
    [[nodiscard]] virtual std::string CatchScoreRead() = 0;
    // The radar list: sets `RadarDegeriTop` and `SiraDisiSeckin`.
    virtual void BalikRadarDegeriYeni() = 0;
};

// Finding the emulator window and where it is; both stop the process themselves when there is
// no usable window.
class EmulatorDiscovery {
public:
    virtual ~EmulatorDiscovery() = default;
    virtual void PencereKontrolu(bool Boyutlandir) = 0;
    virtual void ChromeKonumYakala() = 0;
};

// One row of the catch list of the Fish Records window.
struct CatchRow {
    int Score = 0;
    runtime::Instant Saat{};  // when the cast went out
    std::uint8_t Yildiz = 0;
    std::string BalikSinifi;
    long long OltaZaman = 0;
    friend bool operator==(const CatchRow&, const CatchRow&) = default;
};

// The Fish Records window and the fish-star screenshots.
class CatchRecords {
public:
    virtual ~CatchRecords() = default;
    // Appends, posts and shows the last row.
    virtual void appendCatch(const CatchRow& row) = 0;
    // Adds one to the "n star : " counter label (n = 11 … 15).
    virtual void countStar(int stars) = 0;
    // "Capture n star fish screenshots" is checked (n = 12 … 15).
    [[nodiscard]] virtual bool screenshotWanted(int stars) const = 0;
    virtual void BalikYildizResimKaydet(std::string_view kind, std::string_view fishClass,
                                        int stars) = 0;
};

// The service calls Cast makes. Errors are exceptions; Cast ignores those the program always
// ignored (the version check at the start button, usage counts, screen uploads).
class ServiceHooks {
public:
    virtual ~ServiceHooks() = default;
    virtual void VersionCheck() = 0;
    virtual void CatchCountIncrease(int count) = 0;
    virtual void KullaniciResimGonder(std::string_view process) = 0;
    virtual void UserRecordLoad() = 0;
    virtual void TemplateDownload() = 0;
    // The start's one attempt at the pictures the start-up could not fetch (its errors ignored:
    // the pack's own pictures may serve), then those among `bindings`, the pictures the starting
    // process binds, that are still missing: in binding order, each once. None: the process has
    // every picture it needs.
    [[nodiscard]] virtual std::vector<std::string> missingPictures(
        std::span<const SlotBinding> bindings) = 0;
};

}  // namespace brenvale::actions
