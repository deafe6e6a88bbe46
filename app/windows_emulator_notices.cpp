#include "app/window_pages.h"

namespace brenvale::app::window_pages {

void buildAdminWindow(forms::Form& f) {
    f.add<Label>("messageLabel",
                 "If the emulator is run as an administrator, it needs to be run as an "
                 "administrator for the program to function.");
    button(f, "runAsAdministratorButton", "Run as administrator");
    button(f, "cancelButton", "Cancel");
}

void buildEmulatorErrorWindow(forms::Form& f) {
    f.add<Label>("headingLabel", "An error occurred while setting up the emulator.");
    f.add<Label>("settingsHeadingLabel", "****** Settings to be made ******");
    f.add<Label>("resolutionLabel",
                 "- The resolution should be set to 1280x720 in the settings of the emulator.");
    f.add<Label>("desktopLabel", "- The Windows desktop resolution must be 1360x768 or higher.");
    f.add<Label>("scalingLabel",
                 "- The \"Change the size of apps and text on the main display\" value in Windows "
                 "display settings should be 100%.");
    f.add<Label>("taskbarLabel",
                 "- If your desktop resolution is set to 1360x768, you need to enable the "
                 "automatically hide option of the windows taskbar for the processes to work "
                 "properly.");
    f.add<Label>("administratorLabel",
                 "- If the emulator is run as an administrator, it needs to be run as an "
                 "administrator for the program to function.")
        .setVisible(false);
    button(f, "runAsAdministratorButton", "Run as administrator").setVisible(false);
    button(f, "okButton", "OK");
}

void buildNoEmulatorWindow(forms::Form& f) {
    f.add<Label>("headingLabel", "No open emulator detected");
    f.add<Label>("adviceLabel",
                 "If there is an emulator open and you are getting this error, correct the "
                 "emulator names to be the example names below by using the \"Multi-Memu\" "
                 "shortcut on your desktop.");
    f.add<Label>("blueStacksLabel",
                 "- Emulator names to be set for BlueStacks (Blue1 or BlueStacks 2 or BlueStacks A "
                 "or BlueStacks B ...)");
    f.add<Label>("noxLabel",
                 "- Emulator names to set for Nox Player (NoxPlayer 1 or NoxPlayer 2 or NoxPlayer "
                 "A or NoxPlayer B ...)");
    f.add<Label>("ldPlayerLabel",
                 "- Emulator names to set for LdPlayer (LdPlayer 1 or LdPlayer 2 or LdPlayer A or "
                 "LdPlayer B ...)");
    f.add<Label>("memuLabel",
                 "- Emulator names to set for MEmu (MEmu1 or MEmu2 or MEmuA or MEmuB ...)");
    button(f, "okButton", "OK");
}

void buildAdsWindow(forms::Form& f) {
    f.add<Label>("headingLabel", "You need to turn off Ads from BlueStacks 5 settings.");
    f.add<Label>("step1Label", "- Click Options       from the shortcuts on the right");
    f.add<Label>("step2Label", "- Click on Preferences");
    f.add<Label>("step3Label", "- Turn off the option");
}

}  // namespace brenvale::app::window_pages
