#pragma once

#include <string>
#include <vector>

namespace brenvale::emulator {

// The windows emulator discovery shows, and the stop it performs. The program wires it to the
// advice windows and the main window's stop button; tests record.
class DiscoveryUi {
public:
    virtual ~DiscoveryUi() = default;
    // The emulator error window `TFmHataIleti`, modally ("An error occurred while setting up the
    // emulator."). With the administrator line, its hidden line "- If the emulator is run as an
    // administrator, ..." and its button "Run as administrator" are made visible first.
    virtual void showEmulatorError(bool withAdministratorLine) = 0;
    // The no-emulator window `TFmHataIleti2`, modally ("No open emulator detected").
    virtual void showNoEmulator() = 0;
    // The BlueStacks advertisement window `TFmBlueStacksReklamKapat`, modally.
    virtual void showBlueStacksAdvert() = 0;
    // A plain message box.
    virtual void showMessage(const std::string& text) = 0;
    // Performs the click of "STOP All Catching (F9)".
    virtual void stopAllCatching() = 0;
};

// Writes down what was shown, one line each: "emulator error", "emulator error +admin",
// "no emulator", "advert", "message: <text>", "stop".
class RecordingDiscoveryUi final : public DiscoveryUi {
public:
    void showEmulatorError(bool withAdministratorLine) override {
        shown.push_back(withAdministratorLine ? "emulator error +admin" : "emulator error");
    }
    void showNoEmulator() override { shown.emplace_back("no emulator"); }
    void showBlueStacksAdvert() override { shown.emplace_back("advert"); }
    void showMessage(const std::string& text) override { shown.push_back("message: " + text); }
    void stopAllCatching() override { shown.emplace_back("stop"); }

    std::vector<std::string> shown;
};

}  // namespace brenvale::emulator
