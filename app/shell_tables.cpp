#include "app/shell_tables.h"

#include "app/windows.h"

namespace brenvale::app {

std::string_view startButtonName(StartButton b) {
    namespace mc = main_controls;
    switch (b) {
        case StartButton::Cast:
            return mc::CastStart;
        case StartButton::Duel:
            return mc::DuelStart;
        case StartButton::MultipleDuel:
            return mc::MultipleDuelStart;
        case StartButton::FishingBattle:
            return mc::FishingBattleStart;
        case StartButton::CupDrop:
            return mc::CupDropStart;
        case StartButton::LuckyLures:
            return mc::LuckyLuresStart;
        case StartButton::GrandTournament:
            return mc::GrandTournamentStart;
        case StartButton::ChallengeRadar:
            return mc::ChallengeRadarStart;
        case StartButton::BossHunt:
            return mc::HuntStart;
    }
    return {};
}

std::string notAvailableText(StartButton b) {
    for (const auto& row : kProcessesInThisVersion)
        if (row.start == b) return std::string(row.process) + " is not available in this version.";
    return "This process is not available in this version.";
}

std::string_view toString(SettingsMenu m) {
    switch (m) {
        case SettingsMenu::None:
            return "none";
        case SettingsMenu::Cast:
            return "Cast";
        case SettingsMenu::ChallengeRadar:
            return "Challenge with Radar";
        case SettingsMenu::Duel:
            return "Duel";
        case SettingsMenu::MultipleDuel:
            return "Multiple Duel";
        case SettingsMenu::FishingBattle:
            return "Fishing Battle";
        case SettingsMenu::GrandTournament:
            return "Grand Tournament";
    }
    return "?";
}

std::optional<SettingsMenu> settingsMenuFor(std::string_view pageControl, int enteringIndex,
                                            int castInnerIndex, int duelInnerIndex) {
    namespace mc = main_controls;
    if (pageControl == mc::PageControl) {
        switch (enteringIndex) {
            case 0:
                return castInnerIndex == 1 ? SettingsMenu::ChallengeRadar : SettingsMenu::Cast;
            case 1:
                return duelInnerIndex == 1 ? SettingsMenu::MultipleDuel : SettingsMenu::Duel;
            case 2:
                return SettingsMenu::FishingBattle;
            case 3:
                return SettingsMenu::GrandTournament;
            default:
                return SettingsMenu::None;  // settings and developer pages
        }
    }
    if (pageControl == mc::CastPages)
        return enteringIndex == 1 ? SettingsMenu::ChallengeRadar : SettingsMenu::Cast;
    if (pageControl == mc::DuelPages)
        return enteringIndex == 1 ? SettingsMenu::MultipleDuel : SettingsMenu::Duel;
    if (pageControl == mc::EventPages) {
        if (enteringIndex == 0) return SettingsMenu::GrandTournament;
        if (enteringIndex == 1) return SettingsMenu::None;
        return std::nullopt;  // "Boss Hunt" keeps the menu that was showing
    }
    return std::nullopt;
}

const SettingsMenuRow* settingsMenuRow(SettingsMenu m) {
    for (const auto& row : kSettingsMenus)
        if (row.menu == m) return &row;
    return nullptr;
}

}  // namespace brenvale::app
