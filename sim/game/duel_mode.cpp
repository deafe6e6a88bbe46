#include "sim/game/duel_mode.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sim/game_surface.h"
#include "sim/game/palette.h"

namespace brenvale::sim {

using base::Image;
using base::Region;
using base::Rgb;
using platform::Point;

namespace {

constexpr int kEscape = 27;
constexpr Point kDuelEntry{106, 704};
constexpr Point kResultNext{1154, 704};
constexpr Point kFishSwitch{1171, 562};
constexpr Point kLeave{639, 68};
constexpr Point kConfirm{791, 531};
constexpr std::array<Point, 3> kCardPress{{{380, 430}, {650, 430}, {910, 430}}};
constexpr std::array<int, 3> kCardStripX{320, 580, 850};
constexpr std::array<int, 3> kCardLicenceX{420, 690, 950};
constexpr std::array<int, 7> kNarrowRows{12, 109, 207, 303, 406, 507, 602};
constexpr std::array<int, 7> kWideRows{12, 142, 272, 402, 532, 507, 602};

namespace duel_boxes {
constexpr vision::HsvBox kTaskRow{36, 40, 78, 82, 98, 100};
constexpr vision::HsvBox kWideSign{201, 205, 61, 65, 87, 91};
constexpr vision::HsvBox kTaskDone{86, 92, 68, 76, 85, 92};
constexpr vision::HsvBox kTopRed{6, 12, 96, 100, 98, 103};
constexpr vision::HsvBox kHook{72, 76, 85, 89, 82, 86};
constexpr vision::HsvBox kConfirm{86, 92, 78, 84, 68, 74};
constexpr vision::HsvBox kLicence{207, 207, 93, 97, 24, 28};
// The selection screen's class colours, COMMON … LEGENDARY.
constexpr std::array<vision::HsvBox, 5> kCardClass{{
    {45, 49, 29, 33, 84, 88},
    {187, 201, 91, 95, 98, 102},
    {83, 87, 75, 79, 98, 102},
    {286, 290, 83, 87, 98, 102},
    {48, 52, 93, 97, 95, 99},
}};
}  // namespace duel_boxes

bool near(Point game, Point windowPoint, int tolerance = 8) {
    const Point aim = platform::sim::gameFromWorking(windowPoint);
    return std::abs(game.x - aim.x) <= tolerance && std::abs(game.y - aim.y) <= tolerance;
}

Image patterned(std::string_view name, int w, int h) {
    std::uint64_t seed = 0xCBF29CE484222325ULL;
    for (const char c : name) seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    Dice dice(seed);
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, dice.chance(0.5) ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
    return img;
}

std::string_view upperName(FishClass c) {
    switch (c) {
        case FishClass::Common:
            return "COMMON";
        case FishClass::Rare:
            return "RARE";
        case FishClass::Epic:
            return "EPIC";
        case FishClass::Mythical:
            return "MYTHICAL";
        case FishClass::Legendary:
            return "LEGENDARY";
        case FishClass::Special:
            break;
    }
    return "";
}

}  // namespace

void provideDuelPictures(vision::TemplateLibrary& library) {
    struct Made {
        std::string_view name;
        int w;
        int h;
    };
    // The game paints the first four. The rest are bound by Duel and the Fishing Battle (the star
    // pictures) and Cup Drop (the needle, catch, give-up and info pictures) but the game never
    // shows them: patterns it never paints.
    for (const Made& m : {Made{"cxImage_Duello", 10, 10}, Made{"cxImage_BalikSec", 50, 30},
                          Made{"cxImage_DuelloSerisi", 20, 20}, Made{"cxImage_Vazgec", 20, 20},
                          Made{"cxImage_11Yildiz", 20, 20}, Made{"cxImage_12Yildiz", 20, 20},
                          Made{"cxImage_Ibre", 20, 20}, Made{"cxImage_Ibre2", 20, 20},
                          Made{"cxImage_Al", 20, 20}, Made{"cxImage_AlDuello", 20, 20},
                          Made{"cxImage_Vazgec2", 20, 20}, Made{"cxImage_Bilgi", 20, 20}})
        if (library.picture(m.name).empty())
            library.setPicture(m.name, patterned(m.name, m.w, m.h));
}

DuelMode::DuelMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                   DuelScenario scenario, std::uint64_t seed, Host host)
    : runtime_(runtime),
      library_(library),
      scenario_(std::move(scenario)),
      dice_(seed ^ 0xD0E1D0E1ULL),
      host_(std::move(host)),
      alive_(std::make_shared<int>(0)),
      trophies_(scenario_.trophies) {
    if (scenario_.startOnEventPage) state_ = State::EventPage;
}

DuelMode::~DuelMode() = default;

Millis DuelMode::now() const {
    return std::chrono::duration_cast<Millis>(runtime_.now().time_since_epoch());
}

Millis DuelMode::elapsed() const {
    return std::chrono::duration_cast<Millis>(runtime_.now() - matchStart_);
}

bool DuelMode::endPhase() const {
    return inMatch() && elapsed() >= scenario_.matchLength - scenario_.endPhase;
}

bool DuelMode::losing() const {
    return inMatch() && (!playerWins_ || catches_ == 0) && elapsed() >= scenario_.matchLength / 2;
}

int DuelMode::taskRow(int task) const {
    const auto& rows = scenario_.wideLayout ? kWideRows : kNarrowRows;
    return scenario_.firstTaskRow + rows[static_cast<std::size_t>(task - 1)];
}

void DuelMode::after(Millis delay, std::function<void()> action) {
    const std::weak_ptr<int> alive = alive_;
    runtime_.scheduleAfter(delay, [this, alive, gen = generation_, action = std::move(action)] {
        if (alive.expired() || gen != generation_) return;
        action();
        host_.changed();
    });
}

void DuelMode::note(DuelEventKind kind, int card, std::string fishClass) {
    events_.push_back(DuelEvent{now(), kind, card, std::move(fishClass), trophies_});
}

bool DuelMode::ownScreen() const {
    return state_ != State::Idle && state_ != State::Match;
}

void DuelMode::reset() {
    ++generation_;
    state_ = State::Idle;
    giveUp_ = false;
}

bool DuelMode::keyDown(int virtualKey) {
    if (virtualKey != kEscape || !ownScreen()) return false;
    if (state_ == State::EventPage || state_ == State::TaskStart) {
        state_ = State::Idle;
        host_.changed();
    }
    return true;
}

bool DuelMode::pointerDown(Point p, bool fishingReady) {
    switch (state_) {
        case State::Idle:
            if (!fishingReady || !near(p, kDuelEntry)) return false;
            task_ = 0;
            state_ = State::Matchmaking;
            afterMatchmaking();
            break;
        case State::EventPage:
            for (int t = 1; t <= 7; ++t) {
                if (!near(p, {140, taskRow(t)}, 10)) continue;
                task_ = t;
                state_ = State::TaskStart;
                break;
            }
            break;
        case State::TaskStart:
            if (std::abs(p.x - platform::sim::gameFromWorking({140, 0}).x) > 10) break;
            state_ = State::Matchmaking;
            afterMatchmaking();
            break;
        case State::FishSelect:
            for (std::size_t k = 0; k < kCardPress.size(); ++k) {
                if (!near(p, kCardPress[k], 30)) continue;
                state_ = State::Chosen;
                note(DuelEventKind::FishChosen, static_cast<int>(k + 1),
                     std::string(upperName(cards_[k].fishClass)));
                after(Millis{1500}, [this] { startMatch(); });
                break;
            }
            break;
        case State::Match:
            if (giveUp_) {
                if (near(p, kConfirm)) endMatch(true);
                return true;
            }
            if (endPhase() && near(p, kLeave)) {
                giveUp_ = true;
                break;
            }
            if (fishingReady && near(p, kFishSwitch)) {
                note(DuelEventKind::FishSwitched);
                break;
            }
            return false;
        case State::Result:
            // The result animates in: a tap meant for the duel does not skip it.
            if (!near(p, kResultNext) || runtime_.now() - resultShown_ < Millis{1500}) break;
            state_ = task_ > 0 ? State::EventPage : State::Idle;
            break;
        case State::Matchmaking:
        case State::Chosen:
            break;
    }
    host_.changed();
    return true;
}

// The fish cards after matchmaking: the planned ones first (a task duel's too), then draws.
void DuelMode::afterMatchmaking() {
    after(scenario_.matchmaking, [this] {
        if (state_ != State::Matchmaking) return;
        state_ = State::FishSelect;
        if (!scenario_.cards.empty()) {
            cards_ = scenario_.cards.front();
            scenario_.cards.pop_front();
            return;
        }
        for (auto& c : cards_)
            c = DuelCard{static_cast<FishClass>(dice_.pick(scenario_.classWeights)),
                         dice_.chance(scenario_.licenceChance)};
    });
}

void DuelMode::startMatch() {
    if (state_ != State::Chosen) return;
    state_ = State::Match;
    giveUp_ = false;
    catches_ = 0;
    matchStart_ = runtime_.now();
    if (!scenario_.results.empty()) {
        playerWins_ = scenario_.results.front();
        scenario_.results.pop_front();
    } else {
        playerWins_ = dice_.chance(scenario_.winChance);
    }
    trophiesReadable_ = scenario_.trophiesReadable;
    if (!scenario_.trophiesReadableByDuel.empty()) {
        trophiesReadable_ = scenario_.trophiesReadableByDuel.front();
        scenario_.trophiesReadableByDuel.pop_front();
    } else if (scenario_.trophiesUnreadableChance > 0 && trophiesReadable_) {
        trophiesReadable_ = !dice_.chance(scenario_.trophiesUnreadableChance);
    }
    note(DuelEventKind::MatchStarted, task_);
    host_.resetFishing();
    // The opponent's marks and the end phase change the picture by themselves.
    after(scenario_.matchLength / 2, [] {});
    after(scenario_.matchLength - scenario_.endPhase, [] {});
    const unsigned gen = generation_;
    after(scenario_.matchLength, [this, gen] {
        if (gen == generation_ && state_ == State::Match) endMatch(false);
    });
}

void DuelMode::endMatch(bool forfeit) {
    ++generation_;  // the match's own timers end here
    won_ = !forfeit && playerWins_ && catches_ > 0;
    trophies_ = std::max(0, trophies_ + (won_ ? 30 : -30));
    giveUp_ = false;
    state_ = State::Result;
    resultShown_ = runtime_.now();
    note(won_ ? DuelEventKind::Won : forfeit ? DuelEventKind::Forfeit : DuelEventKind::Lost, task_);
    if (won_ && task_ > 0) {
        auto& wins = taskWins_[static_cast<std::size_t>(task_ - 1)];
        if (++wins == scenario_.taskWinsNeeded[static_cast<std::size_t>(task_ - 1)])
            note(DuelEventKind::TaskDone, task_);
    }
    host_.resetFishing();
    host_.changed();
}

// ---- painting ---------------------------------------------------------------------------------

void DuelMode::paintHome(const ModeCanvas& c) const {
    c.blit(pic("cxImage_Duello"), 183, 714);
}

void DuelMode::paintScreen(const ModeCanvas& c) const {
    switch (state_) {
        case State::EventPage: {
            c.blit(pic("cxImageC_GorevlerSayfasi"), 1200, 100);
            // The corner by which the program knows the event page for a game screen.
            c.blit(pic("cxImageC_TaskCozunurlukKontrolu"), 1240, 62);
            const int first = scenario_.firstTaskRow;
            c.fill({115, first + 18, 135, first + 20}, colourIn(duel_boxes::kTaskRow));
            if (scenario_.wideLayout) c.fill({800, 400, 803, 403}, colourIn(duel_boxes::kWideSign));
            for (int t = 1; t <= 7; ++t) {
                const auto i = static_cast<std::size_t>(t - 1);
                if (taskWins_[i] >= scenario_.taskWinsNeeded[i]) {
                    const int y = taskRow(t);
                    c.fill({600, y - 2, 604, y + 2}, colourIn(duel_boxes::kTaskDone));
                }
            }
            break;
        }
        case State::TaskStart:
            c.blit(pic("cxImageC_DuelloGorevEkrani"), 1215, 64);
            break;
        case State::FishSelect:
            c.blit(pic("cxImage_BalikSec"), 460, 150);
            for (std::size_t k = 0; k < cards_.size(); ++k) {
                const auto cls = static_cast<std::size_t>(cards_[k].fishClass);
                if (cls < duel_boxes::kCardClass.size())
                    c.fill({kCardStripX[k], 530, kCardStripX[k] + 20, 535},
                           colourIn(duel_boxes::kCardClass[cls]));
                if (cards_[k].licensed)
                    c.fill({kCardLicenceX[k], 235, kCardLicenceX[k] + 4, 239},
                           colourIn(duel_boxes::kLicence));
            }
            break;
        case State::Result:
            c.blit(pic("cxImage_BittiDuello"), 800, 680);
            if (won_) c.blit(pic("cxImage_DuelloSerisi"), 960, 630);
            break;
        default:
            break;
    }
}

void DuelMode::paintMatch(const ModeCanvas& c, bool ready) const {
    if (ready && !giveUp_) c.blit(pic("cxImage_CastDuelloYeni"), 1073, 698);
    if (trophiesReadable_) c.number({1063, 75, 1120, 94}, trophies_);
    if (losing()) c.blit(pic("cxImageC_DuelloYeniliyor"), 1026, 92);
    if (endPhase()) {
        c.fill({630, 60, 650, 70}, colourIn(duel_boxes::kTopRed));
        if (scenario_.hookInEndPhase) c.fill({1170, 160, 1180, 170}, colourIn(duel_boxes::kHook));
    }
    if (giveUp_) {
        c.blit(pic("cxImage_Vazgec3"), 572, 84);
        c.blit(pic("cxImage_Vazgec"), 735, 90);
        c.fill({705, 515, 720, 525}, colourIn(duel_boxes::kConfirm));
    }
}

}  // namespace brenvale::sim
