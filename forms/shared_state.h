#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "runtime/runtime.h"

namespace brenvale::vision {
class OcrEngine;
}

namespace brenvale::forms {

// The plain fields of the main window that every process, timer and handler shares: what is
// running, where the emulator window is, the hot-key atoms and the values one step measures for
// another. One instance for the whole run, passed by reference. The status lines and diagnostic
// edits are controls of the main form, not fields here.
struct SharedState {
    // Run and process flags.
    bool Durdur = false;  // run flag: every wait aborts the running process when it is false
    bool CastIslemi = false;
    bool DuelIslemi = false;
    bool CupDropIslemi = false;
    bool FishingBattleIslemi = false;
    // A process's start went through and no stop since; a window check or the Challenge Settings
    // "TEST" sets `Durdur` without it.
    bool ProcessRunning = false;
    bool CokluDuelloGorevleri = false;
    bool KapismaBaslatildi = false;
    bool KapismaFishingBattleBaslatildi = false;
    bool KapismaLuckyLuresBaslatildi = false;
    bool KapismaGrandTournamentBaslatildi = false;
    bool KapismaChallengeWithRadarBaslatildi = false;
    bool KapismaDuelloBaslatildi = false;
    bool KapismaKupaDusurBaslatildi = false;
    bool ProgramYoneticiOlarakCalisti = false;

    // Process names.
    std::string RestartHangiIslem;               // process to resume after a game restart
    std::string KullanicininSonBaslattigiIslem;  // process the user last started by hand

    // Emulator window.
    std::string PencereIsmi;     // full title of the emulator window in use; empty when none
    platform::Rect ChromeKonum;  // its outer rectangle in screen pixels

    // Hot-key atoms, doubling as the hot keys' identifiers.
    int HotKey1 = 0;
    int HotKey2 = 0;
    int HotKey3 = 0;
    int HotKey4 = 0;
    int HotKey5 = 0;
    int HotKey6 = 0;
    int HotKey7 = 0;

    // The OCR engine; empty until the start-up step creates it, or when creation failed.
    std::shared_ptr<vision::OcrEngine> OCR;

    // Values measured by one step and read by another.
    std::uint8_t BalikYildiz = 0;
    int BalikTutmaSayisi = 0;
    std::string BalikSinifi;
    int RadarDegeriTop = 0;
    bool SiraDisiSeckin = false;
    int FBBalikRecorDegeri = 0;
    int KapismaBalikDegeriYakalanan = 0;
    int KapismaKalanSure = 0;
    int DuelloBirinciGorev = 0;
    std::uint8_t R1PowerSayi = 0;
    std::uint8_t R2PowerSayi = 0;
    std::uint8_t R3PowerSayi = 0;
    std::uint8_t R4PowerSayi = 0;
    std::uint8_t R5PowerSayi = 0;
    bool FbRound1 = false;
    bool FbRound2 = false;
    bool FbRound3 = false;
    bool FbRound4 = false;
    bool FbRound5 = false;
    bool FbIlkRound = false;
    runtime::Instant CF_StartTime{};  // last press or release of the reel button
    runtime::Instant CF_EndTime{};    // the latest check in a reeling loop
    std::int64_t ElapsedTimeInMilliseconds = 0;
    int ChatSayisi = 0;
};

}  // namespace brenvale::forms
