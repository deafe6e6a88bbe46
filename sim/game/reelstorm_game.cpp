#include "sim/game/reelstorm_game.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "sim/game/palette.h"

namespace brenvale::sim {

using platform::Point;
using vision::Image;
using vision::Region;
using vision::Rgb;

std::string_view nameOf(Screen screen) {
    switch (screen) {
        case Screen::Fishing:
            return "fishing";
        case Screen::Waiting:
            return "waiting";
        case Screen::Radar:
            return "radar";
        case Screen::Bite:
            return "bite";
        case Screen::HoldFight:
            return "hold fight";
        case Screen::SwipeFight:
            return "swipe fight";
        case Screen::Landing:
            return "landing";
        case Screen::CatchCard:
            return "catch card";
        case Screen::BrokenLine:
            return "broken line";
        case Screen::LooseLine:
            return "loose line";
        case Screen::RewardScreen:
            return "reward screen";
        case Screen::BuildDialog:
            return "build dialog";
        case Screen::Hunt:
            return "hunt";
        case Screen::Loading:
            return "loading";
        case Screen::Home:
            return "home";
    }
    return "?";
}

void provideGamePictures(vision::TemplateLibrary& library) {
    provideDuelPictures(library);
    if (!library.picture("cxImage_Cast").empty()) return;
    // Half black, half white in a pattern no other 10 x 10 picture of the pack uses.
    Image cast(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool white = ((x * 7 + y * 3 + (x * y) % 5) % 10) < 5;
            cast.setPixel(x, y, white ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
        }
    library.setPicture("cxImage_Cast", std::move(cast));
}

namespace {

constexpr int kEscape = 27;

// Points the program presses, in its window coordinates.
constexpr Point kCastButton{1154, 704};
constexpr Point kReelButton{1119, 628};
constexpr Point kInstantButton{933, 674};
constexpr Point kKeepButton{328, 690};
constexpr Point kReroll{172, 706};
constexpr Point kBaitOpen{1043, 468};
constexpr std::array<Point, 5> kBaitEntries{
    {{621, 471}, {701, 471}, {781, 471}, {861, 471}, {941, 471}}};
constexpr std::array<Region, 5> kBaitEntryRegions{{{595, 470, 620, 492},
                                                   {675, 470, 700, 492},
                                                   {755, 470, 780, 492},
                                                   {835, 470, 860, 492},
                                                   {915, 470, 940, 492}}};
constexpr Point kGreenPack{800, 685};
constexpr Point kResources{926, 647};
constexpr Point kBuild{561, 616};
constexpr Point kBrokenLineClose{1249, 76};
constexpr Point kLooseLineClose{70, 700};
constexpr int kSwipeColumn = 1175;
constexpr int kSwipeGrabRow = 438;

// Power slots: (x, y)-(x1, y1) per layout; the click goes to (x1, y1).
constexpr std::array<int, 6> kNormalSlotX{840, 915, 985, 1055, 1130, 1200};
constexpr std::array<int, 6> kEventSlotX{797, 870, 940, 1014, 1084, 1157};
constexpr int kNormalSlotY = 382;
constexpr int kEventSlotY = 363;

// The swipe drags: where each one ends and which way it goes (true: upwards), drag 1 … 5.
struct SwipeDrag {
    int row;
    bool up;
};
constexpr std::array<SwipeDrag, 5> kSwipeDrags{
    {{635, false}, {570, false}, {465, true}, {395, true}, {325, true}}};
constexpr std::array<int, 4> kZoneX{590, 623, 665, 700};

// A press lands within a few pixels of the point the program aims at: the click point is a
// window point, the game sits a few pixels away from where the tests see it.
bool near(Point game, Point windowPoint, int tolerance = 8) {
    const Point aim = platform::sim::gameFromWorking(windowPoint);
    return std::abs(game.x - aim.x) <= tolerance && std::abs(game.y - aim.y) <= tolerance;
}

struct PicturePlace {
    std::string_view name;
    int x = 0;
    int y = 0;
};
struct ColourArea {
    const vision::HsvBox* box = nullptr;
    Region region;
};
struct PopupLook {
    PopupKind kind;
    std::array<PicturePlace, 1> pictures;
    std::array<ColourArea, 2> areas;
    Point close;
};

// The battle result buttons a fresh start may show.
constexpr vision::HsvBox kBattleWonColour{86, 92, 78, 84, 66, 72};
constexpr vision::HsvBox kBattleLostColour{185, 191, 75, 81, 69, 75};

constexpr std::array<PopupLook, kPopupKindCount> kPopups{{
    {PopupKind::Gift, {{{"cxImage_BagisGeldi", 1080, 144}}}, {}, {1082, 146}},
    {PopupKind::Offer, {{{"cxImageC_SpecialOfferX", 1240, 67}}}, {}, {1239, 77}},
    {PopupKind::RedCornerOffer,
     {{{"cxImageC_SpecialOfferX", 1240, 67}}},
     {{{&boxes::kRedCorner, {1215, 45, 1275, 57}}, {}}},
     {1239, 77}},
    {PopupKind::BossFight, {{{"cxImage_BossFight", 550, 558}}}, {}, {641, 579}},
    {PopupKind::GreenBar, {}, {{{&boxes::kGreenBar, {1080, 75, 1200, 85}}, {}}}, {612, 330}},
    {PopupKind::FirstOpen, {{{"cxImage_IlkAcilisX", 1184, 108}}}, {}, {1189, 115}},
    {PopupKind::QuickClaim, {{{"cxImageC_QuickClaimYeni", 1050, 660}}}, {}, {1150, 647}},
    {PopupKind::QuickClaimBlueBar,
     {{{"cxImageC_QuickClaimYeni", 1050, 660}}},
     {{{&boxes::kBlueBar, {1095, 712, 1225, 728}}, {}}},
     {1133, 701}},
    {PopupKind::ClaimAll, {{{"cxImageC_QuickClaimAll", 970, 680}}}, {}, {1091, 704}},
    {PopupKind::GreenPanel, {}, {{{&boxes::kGreenPanel, {1030, 612, 1150, 645}}, {}}}, {1089, 629}},
    {PopupKind::BlueStrip, {}, {{{&boxes::kBlueStrip, {1045, 698, 1225, 710}}, {}}}, {1133, 701}},
    {PopupKind::DarkStrip, {}, {{{&boxes::kDarkStrip, {1045, 698, 1225, 710}}, {}}}, {1133, 701}},
    // Green panel B only right of panel A's region, so that only the banner's own test fires.
    {PopupKind::YellowBanner,
     {},
     {{{&boxes::kYellowBanner, {440, 70, 830, 95}}, {&boxes::kGreenPanel, {1162, 612, 1225, 652}}}},
     {1179, 636}},
    {PopupKind::TakeButton,
     {{{"cxImageC_AlTusuYeni", 710, 681}}},
     {{{&boxes::kTakeColour, {710, 686, 730, 691}}, {&boxes::kTakeColour, {720, 681, 730, 686}}}},
     {728, 705}},
    {PopupKind::ChainOffer, {{{"cxImageC_RestartZincirliTeklifX", 1212, 65}}}, {}, {1217, 68}},
    {PopupKind::LifetimeOffer, {{{"cxImageC_YasamBoyuTeklifiX", 1152, 125}}}, {}, {1162, 135}},
    {PopupKind::EventMessage, {{{"cxImageC_EventMesaj", 1072, 175}}}, {}, {1077, 182}},
    {PopupKind::News, {{{"cxImageC_YeniBilgiEkrani", 1065, 185}}}, {}, {1074, 194}},
    {PopupKind::FinishedDuel, {{{"cxImage_BittiDuello", 800, 680}}}, {}, {1154, 704}},
    {PopupKind::BattleWin,
     {{{"cxImageC_BattleWin2NoScore", 710, 681}}},
     {{{&kBattleWonColour, {710, 681, 730, 691}}, {}}},
     {715, 701}},
    {PopupKind::BattleLoss,
     {{{"cxImageC_BattleWinYenilgiNoScore", 710, 681}}},
     {{{&kBattleLostColour, {710, 681, 730, 691}}, {}}},
     {715, 701}},
}};

const PopupLook& popupLookOf(PopupKind kind) {
    return kPopups[static_cast<std::size_t>(kind)];
}

Image inverted(const Image& picture) {
    Image out = picture;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const Rgb c = out.pixel(x, y);
            out.setPixel(
                x, y,
                Rgb{static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
                    static_cast<std::uint8_t>(255 - c.b)});
        }
    return out;
}

// A calm, noisy sea: dark enough to stay out of every box the counts use, and far from the
// black-and-white template pictures.
Image makeSea() {
    Image img(platform::sim::kGameWidth, platform::sim::kGameHeight);
    std::uint32_t seed = 20240611u;
    for (int y = 0; y < img.height(); ++y) {
        Rgb* row = img.row(y);
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto n = static_cast<std::uint8_t>(seed >> 28);
            row[x] =
                Rgb{static_cast<std::uint8_t>(18 + n), static_cast<std::uint8_t>(60 + y / 24 + n),
                    static_cast<std::uint8_t>(95 + y / 12)};
        }
    }
    return img;
}

Image plain(Rgb colour, Rgb stripe) {
    Image img(platform::sim::kGameWidth, platform::sim::kGameHeight, colour);
    for (int y = 240; y < 320; ++y)
        for (int x = 100; x < 1180; x += 200)
            for (int dx = 0; dx < 80; ++dx) img.setPixel(x + dx, y, stripe);
    return img;
}

}  // namespace

struct ReelstormGame::Colours {
    Rgb strike = colourIn(boxes::kStrikeButton);
    Rgb biteSign = colourIn(boxes::kBiteSign);
    Rgb gaugeLight = colourIn(boxes::kGaugeLight);
    Rgb keep = colourIn(boxes::kKeepButton);
    Rgb baitYellow = colourIn(boxes::kBaitYellow);
    Rgb baitWhite = colourIn(boxes::kBaitWhite);
    Rgb baitGrey = colourIn(boxes::kBaitGrey);
    Rgb resourceRed = colourIn(boxes::kResourceRed);
    Rgb production = colourIn(boxes::kProductionDialog);
    Rgb radarWhite = colourIn(boxes::kRadarWhite);
    Rgb variant = colourIn(boxes::kVariantMark);
    Rgb panel{40, 44, 52};
    // The Boss Hunt bar (light grey) and its probe pixel (dark grey).
    Rgb bossBar{200, 200, 200};
    Rgb bossProbe{60, 60, 60};
    std::array<Rgb, kPopupKindCount * 2> popupAreas{};
    Image powerOff[2][6];
    Image battlePowerOff[2][6];
    Image zoneOff;
};

ReelstormGame::ReelstormGame(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                             Scenario scenario, std::shared_ptr<const NumberPainter> painter)
    : runtime_(runtime),
      library_(library),
      scenario_(std::move(scenario)),
      dice_(scenario_.seed),
      painter_(std::move(painter)),
      colours_(std::make_unique<Colours>()),
      alive_(std::make_shared<int>(0)),
      sea_(makeSea()),
      home_(plain({34, 38, 46}, {90, 120, 160})),
      loading_(plain({12, 12, 16}, {60, 60, 70})),
      scene_(std::make_unique<ScenePainter>(sea_)) {
    if (!painter_) painter_ = std::make_shared<DigitPicturePainter>(library_);
    for (std::size_t i = 0; i < kPopups.size(); ++i)
        for (std::size_t a = 0; a < 2; ++a)
            if (kPopups[i].areas[a].box)
                colours_->popupAreas[i * 2 + a] = colourIn(*kPopups[i].areas[a].box);
    for (int s = 0; s < 6; ++s) {
        colours_->powerOff[0][s] = inverted(pic("cxImageC_PowerCast" + std::to_string(s + 1)));
        colours_->powerOff[1][s] = inverted(pic("cxImageP_CastEPower" + std::to_string(s + 1)));
        colours_->battlePowerOff[0][s] =
            inverted(pic("cxImageC_PowerBattle" + std::to_string(s + 1)));
        colours_->battlePowerOff[1][s] = inverted(pic("cxImageP_FBEPower" + std::to_string(s + 1)));
    }
    colours_->zoneOff = inverted(pic("cxImageC_KaydirmaliBalikIbre"));

    hunt_ = std::make_unique<BossHuntMode>(runtime_, library_, scenario_.hunt, scenario_.seed,
                                           BossHuntMode::Host{[this] { changed(); }});
    // The modes' start and end of a match: whatever the line was doing ends.
    const auto resetFishing = [this] {
        ++fightSerial_;
        ++biteSerial_;
        backToFishing();
    };
    duel_ = std::make_unique<DuelMode>(runtime_, library_, scenario_.duel, scenario_.seed,
                                       DuelMode::Host{[this] { changed(); }, resetFishing});
    tournament_ = std::make_unique<TournamentMode>(
        runtime_, library_, scenario_.tournament, scenario_.seed,
        TournamentMode::Host{[this] { changed(); }, resetFishing,
                             [this] { showPopup(PopupKind::Offer); }});
    lucky_ =
        std::make_unique<LuckyLuresMode>(runtime_, library_, scenario_.luckyLures, scenario_.seed,
                                         LuckyLuresMode::Host{[this] { changed(); }, resetFishing});
    battle_ = std::make_unique<BattleMode>(
        runtime_, library_, scenario_.battle, scenario_.seed,
        BattleMode::Host{[this] { changed(); },
                         [this] {
                             ++fightSerial_;
                             ++biteSerial_;
                             ++radarSerial_;
                             backToFishing();
                         },
                         [this] { return powers_; },
                         [this] { return screen_ != Screen::Fishing; }});
    challenge_ = std::make_unique<ChallengeMode>(runtime_, library_, scenario_.challenge,
                                                 DuelMode::Host{[this] { changed(); }, {}});
    eventLayout_ = scenario_.eventLayout;
    powers_ = scenario_.powersOn;
    baitOn_ = scenario_.baitOn;
    if (scenario_.startOnHuntScreen) screen_ = Screen::Hunt;
    for (const PopupKind kind : scenario_.startPopups) showPopup(kind);

    const std::weak_ptr<int> alive = alive_;
    for (const Freeze& f : scenario_.freezes)
        runtime_.scheduleAfter(f.at, [this, alive, f] {
            if (!alive.expired()) freeze(f.length);
        });
    for (const Millis at : scenario_.crashes)
        runtime_.scheduleAfter(at, [this, alive] {
            if (!alive.expired()) crash();
        });
}

ReelstormGame::~ReelstormGame() = default;

const Image& ReelstormGame::pic(std::string_view name) const {
    return library_.picture(name);
}

Millis ReelstormGame::now() const {
    return std::chrono::duration_cast<Millis>(runtime_.now().time_since_epoch());
}

void ReelstormGame::note(GameEventKind kind, std::string detail, std::optional<LandedFish> fish) {
    log_.add(GameEvent{now(), kind, std::move(detail), fish});
}

// Game timers belong to the game as it is now: a freeze, crash or restart drops them all.
void ReelstormGame::after(Millis delay, std::function<void()> action) {
    const std::weak_ptr<int> alive = alive_;
    runtime_.scheduleAfter(delay, [this, alive, gen = generation_, action = std::move(action)] {
        if (alive.expired() || gen != generation_ || frozen_) return;
        action();
    });
}

std::optional<PopupKind> ReelstormGame::popup() const {
    if (popups_.empty()) return std::nullopt;
    return popups_.front();
}

// --- input -----------------------------------------------------------------------------------

void ReelstormGame::pointerDown(Point p) {
    if (frozen_) return;
    lastPointer_ = p;
    dragFrom_ = p;
    if (screen_ == Screen::Home) {
        restartApp();  // the tap on the game's icon
        return;
    }
    if (screen_ == Screen::Loading) {
        if (loaded_) startAfterLoading();  // the tap on the title screen
        return;
    }
    if (!popups_.empty()) {
        pressOnPopup(p);
        return;
    }
    if (screen_ == Screen::Hunt) {
        hunt_->pointerDown(p);
        return;
    }
    const bool ready = screen_ == Screen::Fishing && !baitListOpen_;
    if (duel_->pointerDown(p, ready)) return;
    if (!duel_->ownScreen() && !duel_->inMatch() && challenge_->pointerDown(p, ready)) return;
    const bool home =
        ready && !duel_->inMatch() && !duel_->ownScreen() && !eventMatch() && !modeScreen();
    if (!lucky_->inAttempt() && tournament_->pointerDown(p, ready, home)) return;
    if (!tournament_->inMatch() && lucky_->pointerDown(p, ready, home)) return;
    // An attempt's broken line also goes away with the tap that leaves the attempt, back to the
    // Lucky Lures screen.
    if (screen_ == Screen::BrokenLine && lucky_->inAttempt() && near(p, kKeepButton)) {
        backToFishing();
        lineOver(LuckyLuresMode::LineEnd::LineClosed);
        return;
    }
    if (battle_->pointerDown(p, ready)) return;
    switch (screen_) {
        case Screen::Fishing:
            pressOnFishing(p);
            break;
        case Screen::Radar:
            if (near(p, kReroll)) {
                note(GameEventKind::RadarReroll);
                battle_->radarRerolled();
                ++radarSerial_;
                screen_ = Screen::Waiting;
                changed();
                after(Millis{1000}, [this] { showRadar(); });
            }
            break;
        case Screen::Bite:
            if (plan_.fight == FightKind::InstantOffer && near(p, kInstantButton)) {
                instantCatch();
            } else if (plan_.reel == FightKind::HoldReel && near(p, kReelButton, 12)) {
                strike();
            } else if (plan_.reel == FightKind::SwipeReel &&
                       std::abs(p.x - (kSwipeColumn - 1)) <= 12 &&
                       std::abs(p.y - (kSwipeGrabRow - 32)) <= 30) {
                startSwipeFight();
            }
            break;
        case Screen::HoldFight:
            if (near(p, kReelButton, 12)) {
                held_ = true;
                changed();
            }
            break;
        case Screen::CatchCard:
            if (near(p, kKeepButton)) keep();
            break;
        case Screen::BrokenLine:
            if (near(p, kBrokenLineClose)) {
                backToFishing();
                lineOver(LuckyLuresMode::LineEnd::LineClosed);
            }
            break;
        case Screen::LooseLine:
            if (near(p, kLooseLineClose)) backToFishing();
            break;
        case Screen::BuildDialog:
            if (near(p, kBuild)) {
                note(GameEventKind::Built);
                backToFishing();
            }
            break;
        default:
            break;
    }
}

void ReelstormGame::pointerMove(Point p) {
    if (frozen_) return;
    lastPointer_ = p;
}

void ReelstormGame::pointerUp(Point p) {
    if (frozen_) return;
    lastPointer_ = p;
    if (screen_ == Screen::HoldFight && held_) {
        held_ = false;
        changed();
    }
    if (screen_ == Screen::Hunt) hunt_->pointerUp();
    if (screen_ == Screen::SwipeFight && dragFrom_) judgeDrag(*dragFrom_, p);
    if (dragFrom_) challenge_->drag(*dragFrom_, p);
    dragFrom_.reset();
}

void ReelstormGame::keyDown(int virtualKey) {
    if (frozen_ || virtualKey != kEscape) return;
    if (popups_.empty() && duel_->keyDown(virtualKey)) return;
    if (popups_.empty() && challenge_->keyDown(virtualKey)) return;
    // The event screens do not go back with the back key.
    if (popups_.empty() && modeScreen()) return;
    // Escape is the phone's back key: it closes what is in front.
    if (!popups_.empty()) {
        closePopup();
    } else if (screen_ == Screen::CatchCard) {
        keep();
    } else if (screen_ == Screen::BrokenLine) {
        backToFishing();
        lineOver(LuckyLuresMode::LineEnd::LineClosed);
    } else if (screen_ == Screen::Hunt || screen_ == Screen::LooseLine ||
               screen_ == Screen::BuildDialog) {
        backToFishing();
    } else if (baitListOpen_) {
        baitListOpen_ = false;
        changed();
    }
}

void ReelstormGame::pressOnPopup(Point p) {
    if (near(p, popupLookOf(popups_.front()).close)) closePopup();
}

void ReelstormGame::closePopup() {
    note(GameEventKind::PopupClosed, std::string(nameOf(popups_.front())));
    popups_.pop_front();
    if (!popups_.empty()) note(GameEventKind::PopupShown, std::string(nameOf(popups_.front())));
    if (popups_.empty() && screen_ == Screen::RewardScreen) screen_ = Screen::Fishing;
    changed();
}

void ReelstormGame::pressOnFishing(Point p) {
    if (baitListOpen_) {
        for (std::size_t i = 0; i < kBaitEntries.size(); ++i) {
            if (!near(p, kBaitEntries[i], 10)) continue;
            if (baitOn_ && static_cast<int>(i) == scenario_.baitEntry) {
                baitOn_ = false;
                note(GameEventKind::BaitRemoved);
            }
            baitListOpen_ = false;
            changed();
            return;
        }
        return;
    }
    if (near(p, kCastButton)) {
        if (dice_.chance(scenario_.castFailChance)) {
            note(GameEventKind::CastFailed);
            return;
        }
        cast();
        return;
    }
    const auto& xs = slotXs();
    const int slotY = slotRow();
    for (std::size_t s = 0; s < 6; ++s) {
        if (!near(p, {xs[s] + 16, slotY + 10})) continue;
        powers_[s] = !powers_[s];
        note(GameEventKind::PowerToggled, std::to_string(s + 1) + (powers_[s] ? " on" : " off"));
        changed();
        return;
    }
    if (near(p, kBaitOpen)) {
        baitListOpen_ = true;
        note(GameEventKind::BaitListOpened);
        changed();
    } else if (greenPack_ && near(p, kGreenPack)) {
        greenPack_ = false;
        note(GameEventKind::GreenPackOpened);
        changed();
        after(Millis{1500}, [this] {
            screen_ = Screen::RewardScreen;
            showPopup(PopupKind::ClaimAll);
        });
    } else if (resourcesReady_ && near(p, kResources)) {
        resourcesReady_ = false;
        note(GameEventKind::ResourcesCollected);
        changed();
        if (scenario_.buildDialog)
            after(Millis{1000}, [this] {
                if (screen_ != Screen::Fishing) return;
                screen_ = Screen::BuildDialog;
                changed();
            });
    }
}

// --- the catch -------------------------------------------------------------------------------

void ReelstormGame::cast() {
    note(GameEventKind::Cast);
    lucky_->castMade();
    plan_ = drawCatch(scenario_, dice_);
    screen_ = Screen::Waiting;
    baitListOpen_ = false;
    changed();
    const unsigned serial = ++biteSerial_;
    // The event rounds and attempts have no radar.
    if (powers_[3] && !eventMatch()) {
        after(Millis{1500}, [this] { showRadar(); });
    } else {
        after(plan_.biteDelay, [this, serial] {
            if (serial == biteSerial_ && screen_ == Screen::Waiting) bite();
        });
    }
}

void ReelstormGame::showRadar() {
    if (screen_ != Screen::Waiting) return;
    radarRows_ = drawRadar(scenario_, dice_);
    std::string detail;
    for (const RadarRow& r : radarRows_)
        detail += (detail.empty() ? "" : " ") + std::to_string(r.value) + (r.variant ? "*" : "");
    note(GameEventKind::RadarShown, detail);
    screen_ = Screen::Radar;
    changed();
    const unsigned serial = ++radarSerial_;
    after(scenario_.radarLinger + plan_.biteDelay, [this, serial] {
        if (serial == radarSerial_ && screen_ == Screen::Radar) bite();
    });
}

void ReelstormGame::bite() {
    screen_ = Screen::Bite;
    note(GameEventKind::Bite,
         std::string(nameOf(plan_.fight)) + ", " + std::string(nameOf(plan_.reel)));
    changed();
    const unsigned serial = ++biteSerial_;
    const Millis window = plan_.fight == FightKind::Escape ? Millis{2500} : scenario_.strikeWindow;
    after(window, [this, serial] {
        if (serial == biteSerial_ && screen_ == Screen::Bite) escaped();
    });
}

void ReelstormGame::strike() {
    note(GameEventKind::Strike);
    startHoldFight();
    held_ = true;  // the strike is a press on the reel button
}

void ReelstormGame::startHoldFight() {
    screen_ = Screen::HoldFight;
    note(GameEventKind::FightStarted, "hold reel");
    const unsigned fight = ++fightSerial_;
    fightStart_ = runtime_.now();
    work_ = 0;
    workNeeded_ = dice_.between(scenario_.fightWorkMs);
    tension_ = 0;
    inZone_ = false;
    held_ = false;
    changed();
    after(Millis{dice_.between(scenario_.needleOutOfZoneMs)},
          [this, fight] { toggleNeedle(fight); });
    after(Millis{100}, [this, fight] { holdTick(fight); });
}

void ReelstormGame::toggleNeedle(unsigned fight) {
    if (fight != fightSerial_ || screen_ != Screen::HoldFight) return;
    inZone_ = !inZone_;
    if (inZone_) needleFrame_ = (needleFrame_ + 1) % 4;
    changed();
    const IntRange next = inZone_ ? scenario_.needleInZoneMs : scenario_.needleOutOfZoneMs;
    after(Millis{dice_.between(next)}, [this, fight] { toggleNeedle(fight); });
}

void ReelstormGame::holdTick(unsigned fight) {
    if (fight != fightSerial_ || screen_ != Screen::HoldFight) return;
    const bool strained = tension_ * 2 >= scenario_.lineTensionLimit.count();
    if (held_ && inZone_) work_ += 100;
    if (held_ && !inZone_) tension_ += 100;
    if (!held_) tension_ = std::max(0, tension_ - 100);
    if (strained != (tension_ * 2 >= scenario_.lineTensionLimit.count())) changed();
    const auto elapsed = runtime_.now() - fightStart_;
    if (plan_.fight == FightKind::LineBreak && elapsed >= Millis{3000}) return lineBroke();
    if (tension_ >= scenario_.lineTensionLimit.count()) return lineBroke();
    if (work_ >= workNeeded_) return fightWon();
    if (elapsed >= scenario_.fightTimeout) return escaped();
    after(Millis{100}, [this, fight] { holdTick(fight); });
}

void ReelstormGame::startSwipeFight() {
    screen_ = Screen::SwipeFight;
    note(GameEventKind::FightStarted, "swipe reel");
    const unsigned fight = ++fightSerial_;
    fightStart_ = runtime_.now();
    work_ = 0;
    workNeeded_ = dice_.between(scenario_.fightWorkMs);
    swipeLevel_ = dice_.between({0, 4});
    changed();
    after(Millis{dice_.between(scenario_.swipeShiftMs)}, [this, fight] { shiftSwipe(fight); });
    after(Millis{100}, [this, fight] { swipeTick(fight); });
}

void ReelstormGame::shiftSwipe(unsigned fight) {
    if (fight != fightSerial_ || screen_ != Screen::SwipeFight) return;
    swipeLevel_ = dice_.between({0, 4});
    changed();
    after(Millis{dice_.between(scenario_.swipeShiftMs)}, [this, fight] { shiftSwipe(fight); });
}

void ReelstormGame::swipeTick(unsigned fight) {
    if (fight != fightSerial_ || screen_ != Screen::SwipeFight) return;
    const auto elapsed = runtime_.now() - fightStart_;
    if (plan_.fight == FightKind::LineBreak && elapsed >= Millis{3000}) return lineBroke();
    if (elapsed >= scenario_.fightTimeout) return escaped();
    after(Millis{100}, [this, fight] { swipeTick(fight); });
}

void ReelstormGame::judgeDrag(Point from, Point to) {
    if (std::abs(from.y - to.y) < 8 || std::abs(to.x - (kSwipeColumn - 1)) > 12) return;
    const bool up = to.y < from.y;
    // Lit zones count from zone 4 leftwards; the right drag for k lit zones is drag k + 1.
    const SwipeDrag& right = kSwipeDrags[static_cast<std::size_t>(swipeLevel_)];
    const bool isRight = up == right.up && std::abs(to.y - (right.row - 32)) <= 20;
    const int step = static_cast<int>(scenario_.swipeDragWork.count());
    work_ = isRight ? work_ + step : std::max(0, work_ - step / 2);
    if (work_ >= workNeeded_) fightWon();
}

void ReelstormGame::fightWon() {
    note(GameEventKind::FightWon);
    ++fightSerial_;
    held_ = false;
    screen_ = Screen::Landing;
    changed();
    after(Millis{1200}, [this] { showCatch(); });
}

void ReelstormGame::instantCatch() {
    note(GameEventKind::InstantCatch);
    ++biteSerial_;
    screen_ = Screen::Landing;
    changed();
    after(Millis{450}, [this] { showCatch(); });
}

void ReelstormGame::showCatch() {
    if (screen_ != Screen::Landing) return;
    screen_ = Screen::CatchCard;
    note(GameEventKind::CatchShown, {}, LandedFish{plan_.stars, plan_.fishClass, plan_.score});
    multiHookShowing_ = plan_.multiHook;
    changed();
    if (multiHookShowing_)
        after(scenario_.multiHookShown, [this] {
            multiHookShowing_ = false;
            changed();
        });
}

void ReelstormGame::keep() {
    note(GameEventKind::CatchKept, {}, LandedFish{plan_.stars, plan_.fishClass, plan_.score});
    duel_->catchKept();
    tournament_->catchKept();
    battle_->catchKept();
    multiHookShowing_ = false;
    // What the game puts up between catches; a duel or an event keeps them for later.
    const bool match = duel_->inMatch() || eventMatch();
    backToFishing();
    lineOver(LuckyLuresMode::LineEnd::Kept);
    if (match || battle_->inRound()) return;
    for (int k = 0; k < kPopupKindCount; ++k)
        if (dice_.chance(scenario_.popupChances[static_cast<std::size_t>(k)]))
            showPopup(static_cast<PopupKind>(k));
    if (dice_.chance(scenario_.greenPackChance)) showGreenPack();
    if (dice_.chance(scenario_.resourcesChance)) showResourcesReady();
}

void ReelstormGame::lineBroke() {
    note(GameEventKind::LineBroke);
    ++fightSerial_;
    held_ = false;
    screen_ = Screen::BrokenLine;
    changed();
}

void ReelstormGame::escaped() {
    note(GameEventKind::FishEscaped);
    ++fightSerial_;
    ++biteSerial_;
    backToFishing();
    lineOver(LuckyLuresMode::LineEnd::Escaped);
}

void ReelstormGame::lineOver(LuckyLuresMode::LineEnd how) {
    lucky_->lineEnded(how);
}

bool ReelstormGame::eventMatch() const {
    return tournament_->inMatch() || lucky_->inAttempt();
}

bool ReelstormGame::modeScreen() const {
    return duel_->ownScreen() || tournament_->ownScreen() || lucky_->ownScreen() ||
           battle_->ownScreen() || challenge_->ownScreen();
}

void ReelstormGame::backToFishing() {
    screen_ = Screen::Fishing;
    held_ = false;
    dragFrom_.reset();
    changed();
}

// --- things that happen ----------------------------------------------------------------------

void ReelstormGame::showPopup(PopupKind kind) {
    popups_.push_back(kind);
    if (popups_.size() == 1) note(GameEventKind::PopupShown, std::string(nameOf(kind)));
    changed();
}

void ReelstormGame::showGreenPack() {
    greenPack_ = true;
    changed();
}

void ReelstormGame::showResourcesReady() {
    resourcesReady_ = true;
    changed();
}

void ReelstormGame::showLooseLine() {
    screen_ = Screen::LooseLine;
    changed();
}

void ReelstormGame::freeze(std::optional<Millis> length) {
    if (frozen_ || screen_ == Screen::Home) return;
    if (dirty_) paint();  // the picture stays as it is now
    frozen_ = true;
    ++generation_;
    note(GameEventKind::Freeze, length ? std::to_string(length->count()) + " ms" : "until restart");
    const unsigned serial = ++freezeSerial_;
    if (length) {
        const std::weak_ptr<int> alive = alive_;
        runtime_.scheduleAfter(*length, [this, alive, serial] {
            if (!alive.expired()) unfreeze(serial);
        });
    }
}

void ReelstormGame::unfreeze(unsigned freezeSerial) {
    if (!frozen_ || freezeSerial != freezeSerial_) return;
    frozen_ = false;
    ++generation_;
    note(GameEventKind::Unfreeze);
    // Whatever was under way is lost; the game comes back on its fishing screen.
    ++fightSerial_;
    ++biteSerial_;
    backToFishing();
    lineOver(LuckyLuresMode::LineEnd::Escaped);
}

void ReelstormGame::closeApp() {
    crash(GameEventKind::AppClosed);
}

void ReelstormGame::crash(GameEventKind how) {
    if (screen_ == Screen::Home) return;
    frozen_ = false;
    ++generation_;
    ++freezeSerial_;
    note(how);
    duel_->reset();
    hunt_->reset();
    tournament_->reset();
    lucky_->reset();
    battle_->reset();
    challenge_->reset();
    screen_ = Screen::Home;
    loaded_ = false;
    popups_.clear();
    held_ = false;
    baitListOpen_ = false;
    changed();
}

void ReelstormGame::restartApp() {
    frozen_ = false;
    ++generation_;
    ++freezeSerial_;
    ++fightSerial_;
    ++biteSerial_;
    note(GameEventKind::Relaunch);
    duel_->reset();
    hunt_->reset();
    tournament_->reset();
    lucky_->reset();
    battle_->reset();
    challenge_->reset();
    screen_ = Screen::Loading;
    loaded_ = false;
    popups_.clear();
    held_ = false;
    baitListOpen_ = false;
    changed();
    after(scenario_.loadingTime, [this] {
        if (scenario_.tapToStart)
            loaded_ = true;
        else
            startAfterLoading();
    });
}

void ReelstormGame::openHuntPage() {
    if (frozen_ || screen_ == Screen::Home || screen_ == Screen::Loading) return;
    hunt_->reset();
    screen_ = Screen::Hunt;
    changed();
}

void ReelstormGame::startAfterLoading() {
    loaded_ = false;
    screen_ = Screen::Fishing;
    showPopup(PopupKind::FirstOpen);
    for (int k = 0; k < kPopupKindCount; ++k)
        if (dice_.chance(scenario_.startupPopupChances[static_cast<std::size_t>(k)]))
            showPopup(static_cast<PopupKind>(k));
}

// --- painting --------------------------------------------------------------------------------

void ReelstormGame::showScene(bool on) {
    if (on == (scene_ != nullptr)) return;
    scene_ = on ? std::make_unique<ScenePainter>(sea_) : nullptr;
    painted_.clear();  // nothing painted before compares with the new look
    changed();
}

const std::array<int, 6>& ReelstormGame::slotXs() const {
    if (battle_->inRound() || battle_->betweenRounds())
        return battle_->eventLayout() ? battle_layout::kEventSlotX : battle_layout::kSlotX;
    return eventLayout_ ? kEventSlotX : kNormalSlotX;
}

int ReelstormGame::slotRow() const {
    if (battle_->inRound() || battle_->betweenRounds())
        return battle_->eventLayout() ? battle_layout::kEventSlotY : battle_layout::kSlotY;
    return eventLayout_ ? kEventSlotY : kNormalSlotY;
}

SceneView ReelstormGame::sceneView() const {
    SceneView v;
    v.screen = screen_;
    v.popup = popup();
    v.swipeReel = plan_.reel == FightKind::SwipeReel;
    v.instantOffer = plan_.fight == FightKind::InstantOffer;
    v.needleInZone = inZone_;
    v.strained = held_ && tension_ * 2 >= scenario_.lineTensionLimit.count();
    v.swipeLevel = swipeLevel_;
    v.stars = plan_.stars;
    v.fishClass = plan_.fishClass;
    v.score = plan_.score;
    v.eventLayout = eventLayout_;
    v.baitListOpen = baitListOpen_;
    v.greenPack = greenPack_;
    v.resourcesReady = resourcesReady_;
    return v;
}

void ReelstormGame::restore(Image& img, Region r, const SceneLayout* scene) const {
    if (scene_) return scene_->restore(img, r, scene);
    const Image& base = sea_;
    r = vision::clipRegion(r, img.width(), img.height());
    for (int y = r.y; y < r.y1; ++y)
        std::copy(base.row(y) + r.x, base.row(y) + r.x1, img.row(y) + r.x);
}

void ReelstormGame::blit(Image& img, const Image& picture, int workingX, int workingY) const {
    const Point g = platform::sim::gameFromWorking({workingX, workingY});
    painted_.back().patches.push_back(
        Region{g.x, g.y, g.x + picture.width(), g.y + picture.height()});
    blitWorking(img, picture, workingX, workingY);
}

void ReelstormGame::fillArea(Image& img, Region working, Rgb colour) const {
    const Point g = platform::sim::gameFromWorking({working.x, working.y});
    painted_.back().patches.push_back(
        Region{g.x, g.y, g.x + working.width(), g.y + working.height()});
    fillWorking(img, working, colour);
}

std::optional<std::vector<Region>> ReelstormGame::changedSince(std::uint64_t since) const {
    (void)picture();
    // The picture at `since` is the last one painted by then.
    const Painted* then = nullptr;
    for (const Painted& p : painted_)
        if (p.version <= since) then = &p;
    if (then == nullptr) return std::nullopt;
    const Painted& now = painted_.back();
    if (then == &now) return std::vector<Region>{};
    if (then->base != now.base || !then->complete || !now.complete) return std::nullopt;
    std::vector<Region> out = then->patches;
    out.insert(out.end(), now.patches.begin(), now.patches.end());
    ScenePainter::difference(then->scene, now.scene, out);
    return out;
}

const Image& ReelstormGame::picture() const {
    if (dirty_ && !frozen_) paint();
    return canvas_;
}

void ReelstormGame::paint() const {
    dirty_ = false;
    const Base base = screen_ == Screen::Home      ? Base::Home
                      : screen_ == Screen::Loading ? Base::Loading
                                                   : Base::Sea;
    // The picture is its screen's base with patches on top: going back to the base where the
    // last patches were and painting the new ones gives the same pixels as painting afresh.
    const SceneLayout* scene =
        base == Base::Sea && scene_ ? scene_->layoutFor(sceneView()) : nullptr;
    const Painted* last = painted_.empty() ? nullptr : &painted_.back();
    if (last != nullptr && last->base == base && last->complete && !canvas_.empty()) {
        std::vector<Region> stale = last->patches;
        ScenePainter::difference(last->scene, scene, stale);
        for (const Region& r : stale) restore(canvas_, r, scene);
    } else {
        canvas_ = base == Base::Home      ? home_
                  : base == Base::Loading ? loading_
                  : scene_                ? scene_->backdrop()
                                          : sea_;
        if (scene != nullptr)
            for (const ScenePiece* piece : *scene) restore(canvas_, piece->at, scene);
    }
    constexpr std::size_t kKept = 32;
    if (painted_.size() == kKept) painted_.pop_front();
    painted_.push_back(Painted{version_, base, {}, true, scene});
    if (base != Base::Sea) return;
    Image& img = canvas_;
    if (modeScreen()) {
        if (duel_->ownScreen()) duel_->paintScreen(modeCanvas(img));
        if (tournament_->ownScreen()) tournament_->paintScreen(modeCanvas(img));
        if (lucky_->ownScreen()) lucky_->paintScreen(modeCanvas(img));
        if (battle_->ownScreen()) battle_->paintScreen(modeCanvas(img));
        if (challenge_->ownScreen() && !duel_->ownScreen())
            challenge_->paintScreen(modeCanvas(img));
        if (!popups_.empty()) paintPopup(img, popups_.front());
        return;
    }
    if (scene_) scene_->paintDetails(img, sceneView(), painted_.back().patches);
    switch (screen_) {
        case Screen::Fishing:
        case Screen::Waiting:
            paintFishing(img);
            break;
        case Screen::Radar:
            paintRadar(img);
            break;
        case Screen::Bite:
            paintBite(img);
            break;
        case Screen::HoldFight:
        case Screen::SwipeFight:
            paintFight(img);
            break;
        case Screen::CatchCard:
            paintCard(img);
            break;
        case Screen::BrokenLine:
            blit(img, pic("cxImageC_IpKoptu"), 747, 636);
            break;
        case Screen::LooseLine:
            blit(img, pic("cxImageC1_SerbestBirak"), 40, 687);
            break;
        case Screen::RewardScreen:
            blit(img, pic("cxImageC_OdulAlmaEkraniBeklet"), 15, 150);
            break;
        case Screen::BuildDialog:
            fillArea(img, {560, 603, 600, 613}, colours_->production);
            break;
        case Screen::Hunt:
            hunt_->paint(modeCanvas(img));
            break;
        default:
            break;
    }
    const bool ready = screen_ == Screen::Fishing && popups_.empty();
    if (duel_->inMatch()) duel_->paintMatch(modeCanvas(img), ready);
    if (tournament_->inMatch()) tournament_->paintMatch(modeCanvas(img), ready);
    if (lucky_->inAttempt()) lucky_->paintMatch(modeCanvas(img), ready);
    if (battle_->inRound() || battle_->betweenRounds())
        battle_->paintRound(modeCanvas(img), ready, screen_ != Screen::Fishing);
    if (!popups_.empty()) paintPopup(img, popups_.front());
}

ModeCanvas ReelstormGame::modeCanvas(Image& img) const {
    return ModeCanvas{
        [this, &img](const Image& picture, int x, int y) { blit(img, picture, x, y); },
        [this, &img](Region r, Rgb colour) { fillArea(img, r, colour); },
        [this, &img](Region r, int value) {
            painted_.back().complete = false;  // the painter does not say where it paints
            painter_->paintNumber(img, r, value);
        }};
}

void ReelstormGame::paintFishing(Image& img) const {
    const bool clear = popups_.empty();
    // The corner stays while the line is out; the cast button only while ready to cast. A
    // pop-up covers both.
    const bool battle = battle_->inRound() || battle_->betweenRounds();
    const bool eventRound = eventMatch();
    const bool match = duel_->inMatch() || battle || eventRound;
    if (clear && !match) blit(img, pic("cxImageC_CastEkranKontrolu"), 1225, 58);
    if (screen_ != Screen::Fishing) return;
    if (clear && !match) {
        blit(img, pic("cxImage_Cast"), 1068, 711);
        duel_->paintHome(modeCanvas(img));
        tournament_->paintHome(modeCanvas(img));
        lucky_->paintHome(modeCanvas(img));
        battle_->paintLobby(modeCanvas(img));
        challenge_->paintHome(modeCanvas(img));
    }
    // The event rounds and attempts have their own power and bait buttons.
    if (eventRound) return;

    const bool event = battle ? battle_->eventLayout() : eventLayout_;
    const int layout = event ? 1 : 0;
    const auto& xs = slotXs();
    const int slotY = slotRow();
    if (battle && event) {
        blit(img, pic("cxImageP_FBPowerEtkinlik"), battle_layout::kEventMark.x,
             battle_layout::kEventMark.y);
    } else if (event) {
        blit(img, pic("cxImageP_CastPowerEtkinlik"), 870, 401);
    }
    for (int s = 0; s < 6; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const std::string on = battle ? (event ? "cxImageP_FBEPower" : "cxImageC_PowerBattle")
                                      : (event ? "cxImageP_CastEPower" : "cxImageC_PowerCast");
        const Image& off =
            battle ? colours_->battlePowerOff[layout][i] : colours_->powerOff[layout][i];
        blit(img, powers_[i] ? pic(on + std::to_string(s + 1)) : off, xs[i], slotY);
    }

    blit(img, pic("cxImageT_TuzakSiyahCizgi"), 1014, 495);
    if (baitOn_)
        fillArea(img, {1050, 501, 1068, 511},
                 scenario_.baitLook == BaitLook::White ? colours_->baitWhite : colours_->baitGrey);
    if (baitListOpen_) {
        for (std::size_t i = 0; i < kBaitEntryRegions.size(); ++i) {
            const Region r = kBaitEntryRegions[i];
            const bool lit = baitOn_ && static_cast<int>(i) == scenario_.baitEntry;
            fillArea(img, r, lit ? colours_->baitYellow : colours_->panel);
        }
    }
    if (greenPack_) blit(img, pic("cxImageC_YesilPaket"), 791, 675);
    if (resourcesReady_) {
        if (scenario_.resourceSign != ResourceSign::RedCount)
            blit(img, pic("cxImageF_KaynakGeldi"), 945, 645);
        if (scenario_.resourceSign != ResourceSign::Picture)
            fillArea(img, {950, 664, 966, 673}, colours_->resourceRed);
    }
}

void ReelstormGame::paintRadar(Image& img) const {
    blit(img, pic("cxImageC_RadarBirak"), 354, 690);
    // The battle shows the player's record for the fish beside the list.
    if (battle_->inRound() && battle_->recordShown()) {
        painted_.back().complete = false;
        painter_->paintFishRecord(img, battle_->record());
    }
    for (std::size_t i = 0; i < radarRows_.size() && i < 3; ++i) {
        const int top = radar::kRowTop[i];
        const std::size_t digits = std::to_string(radarRows_[i].value).size();
        // The length mark: 18 white pixels in the probe column of the value's length.
        const int column = digits <= 3 ? 109 : digits == 4 ? 127 : 145;
        fillArea(img, {column + 3, top + 8, column + 6, top + 14}, colours_->radarWhite);
        if (radarRows_[i].variant) fillArea(img, {404, top + 4, 412, top + 8}, colours_->variant);
    }
    painted_.back().complete = false;  // the painter does not say where it paints
    painter_->paintRadarValues(img, radarRows_);
}

void ReelstormGame::paintBite(Image& img) const {
    if (plan_.reel == FightKind::HoldReel) {
        // Exactly the scenario's number of strike pixels, row by row.
        const int n = std::clamp(scenario_.strikeButtonPixels, 0, 80 * 80);
        const int rows = n / 80;
        fillArea(img, {1085, 590, 1165, 590 + rows}, colours_->strike);
        fillArea(img, {1085, 590 + rows, 1085 + n % 80, 591 + rows}, colours_->strike);
    } else {
        fillArea(img, {1171, 258, 1177, 290}, colours_->biteSign);
    }
    if (plan_.fight == FightKind::InstantOffer) {
        if (plan_.reel == FightKind::HoldReel)
            blit(img, pic("cxImageC_AnindaYakalaTiklamali"), 882, 640);
        else
            blit(img, pic("cxImageC_AnindaYakalaKaydirmali"), 885, 640);
    }
}

void ReelstormGame::paintFight(Image& img) const {
    // A duel's fight shows the duel's own gauge, a battle's the battle's, and the event modes'
    // fights the event form.
    const FightLook& look = duel_->inMatch()     ? lookOf(FightModel::Duel)
                            : battle_->inRound() ? lookOf(FightModel::FishingBattle)
                            : eventMatch()       ? lookOf(FightModel::Event)
                                                 : lookOf(scenario_.fightModel);
    blit(img, pic(look.gaugePicture), look.gaugeAt.x, look.gaugeAt.y);
    if (look.light.width() > 0) fillArea(img, look.light, colours_->gaugeLight);
    if (screen_ == Screen::HoldFight) {
        if (look.bar) {
            fillArea(img, kBossBar, colours_->bossBar);
            if (inZone_)
                fillArea(img, {kBossProbe.x, kBossProbe.y, kBossProbe.x + 1, kBossProbe.y + 1},
                         colours_->bossProbe);
        } else if (inZone_) {
            blit(img, pic("cxImageC1_CastIbre" + std::to_string(needleFrame_ + 1)), 648,
                 look.needleRow);
        }
        // The reel button warns while it is held against a strained line.
        if (held_ && tension_ * 2 >= scenario_.lineTensionLimit.count())
            blit(img, pic("cxImageC_BH_CastTusuBasmaKontrolu"), 1102, 538);
        return;
    }
    for (int z = 0; z < 4; ++z) {
        const bool lit = z + 1 >= 5 - swipeLevel_;
        blit(img, lit ? pic("cxImageC_KaydirmaliBalikIbre") : colours_->zoneOff,
             kZoneX[static_cast<std::size_t>(z)], look.zoneRow);
    }
}

void ReelstormGame::paintCard(Image& img) const {
    fillArea(img, {210, 680, 340, 720}, colours_->keep);
    blit(img, pic("cxImageC_CastAlYeni5"), 360, 465);
    painted_.back().complete = false;
    painter_->paintCatchCard(img, plan_.stars, plan_.fishClass, plan_.score);
    if (multiHookShowing_) blit(img, pic("cxImageC1_MultiHookSagOkGri"), 450, 692);
}

void ReelstormGame::paintPopup(Image& img, PopupKind kind) const {
    const PopupLook& desc = popupLookOf(kind);
    const auto index = static_cast<std::size_t>(kind);
    for (std::size_t a = 0; a < desc.areas.size(); ++a)
        if (desc.areas[a].box)
            fillArea(img, desc.areas[a].region, colours_->popupAreas[index * 2 + a]);
    for (const PicturePlace& place : desc.pictures)
        if (!place.name.empty()) blit(img, pic(place.name), place.x, place.y);
}

}  // namespace brenvale::sim
