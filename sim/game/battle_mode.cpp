#include "sim/game/battle_mode.h"

#include <cstdlib>
#include <string>

#include "platform/sim/game_surface.h"
#include "sim/game/palette.h"

namespace brenvale::sim {

using base::Image;
using base::Region;
using base::Rgb;
using platform::Point;
namespace bl = battle_layout;

namespace {

constexpr vision::HsvBox kRedTop{0, 10, 90, 100, 90, 100};
// The class colours under the battle fish's name, in FishClass order (not the catch card's).
constexpr std::array<vision::HsvBox, 6> kBattleFishClass{{
    {45, 49, 28, 34, 84, 88},
    {187, 191, 91, 95, 97, 102},
    {82, 87, 74, 79, 98, 102},
    {286, 300, 83, 87, 98, 102},
    {48, 52, 93, 97, 95, 99},
    {348, 352, 88, 92, 98, 102},
}};
constexpr vision::HsvBox kWonButton{86, 92, 78, 84, 66, 72};
constexpr vision::HsvBox kLostButton{186, 191, 75, 81, 69, 73};
constexpr Rgb kClock{40, 44, 120};

bool near(Point game, Point windowPoint, int tolerance = 8) {
    const Point aim = platform::sim::gameFromWorking(windowPoint);
    return std::abs(game.x - aim.x) <= tolerance && std::abs(game.y - aim.y) <= tolerance;
}

// Black and white cells that differ from round to round, so that the round bar changes with the
// round and with nothing else.
Image roundBar(int round) {
    Dice dice(0xB477E7ULL + static_cast<std::uint64_t>(round) * 7919U);
    Image img(bl::kRoundBar.width(), bl::kRoundBar.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, dice.chance(0.5) ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
    return img;
}

}  // namespace

BattleMode::BattleMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                       BattleScenario scenario, std::uint64_t seed, Host host)
    : runtime_(runtime),
      library_(library),
      scenario_(std::move(scenario)),
      dice_(seed ^ 0xBA771EULL),
      host_(std::move(host)),
      alive_(std::make_shared<int>(0)) {
    for (int r = 0; r < 6; ++r) roundBars_[static_cast<std::size_t>(r)] = roundBar(r);
    // The opponents' rows: the winning mark's picture turned to its negative.
    opponentMark_ = pic("cxImage_BattleKazaniyor");
    for (int y = 0; y < opponentMark_.height(); ++y)
        for (int x = 0; x < opponentMark_.width(); ++x) {
            const Rgb c = opponentMark_.pixel(x, y);
            opponentMark_.setPixel(
                x, y,
                Rgb{static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
                    static_cast<std::uint8_t>(255 - c.b)});
        }
}

BattleMode::~BattleMode() = default;

Millis BattleMode::now() const {
    return std::chrono::duration_cast<Millis>(runtime_.now().time_since_epoch());
}

void BattleMode::after(Millis delay, std::function<void()> action) {
    const std::weak_ptr<int> alive = alive_;
    runtime_.scheduleAfter(delay, [this, alive, gen = generation_, action = std::move(action)] {
        if (alive.expired() || gen != generation_) return;
        action();
        host_.changed();
    });
}

void BattleMode::note(BattleEvent event) {
    event.at = now();
    events_.push_back(event);
}

bool BattleMode::ownScreen() const {
    return state_ == State::Matchmaking || state_ == State::Reward || state_ == State::Buttons;
}

void BattleMode::reset() {
    ++generation_;
    state_ = State::Idle;
    round_ = 0;
}

void BattleMode::catchKept() {
    if (state_ != State::Round) return;
    ++roundCatches_;
    ++battleCatches_;
}

bool BattleMode::pointerDown(Point p, bool fishingReady) {
    switch (state_) {
        case State::Idle:
            if (!scenario_.lobby || !fishingReady || !near(p, bl::kStartBattle)) return false;
            state_ = State::Matchmaking;
            if (!scenario_.places.empty()) {
                plannedPlace_ = scenario_.places.front();
                scenario_.places.pop_front();
            } else {
                const std::size_t k = dice_.pick(scenario_.placeWeights);
                plannedPlace_ = k < 3 ? static_cast<int>(k) + 1 : 0;
            }
            battleCatches_ = 0;
            note({{}, BattleEventKind::Started});
            after(scenario_.matchmaking, [this] {
                if (state_ == State::Matchmaking) startRound(1);
            });
            break;
        case State::Round:
            return false;
        case State::Break:
            // No cast between rounds; the other presses of the fishing screen still work.
            return fishingReady && near(p, {1154, 704});
        case State::Reward:
            if (!near(p, bl::kRewardPress, 12)) break;
            state_ = State::Buttons;
            break;
        case State::Buttons:
            if (!near(p, resultButton())) break;
            note({{}, BattleEventKind::Claimed, 0, {}, 0, 0, place_});
            state_ = State::Idle;
            break;
        case State::Matchmaking:
            break;
    }
    host_.changed();
    return true;
}

void BattleMode::startRound(int n) {
    round_ = n;
    state_ = State::Round;
    roundStart_ = runtime_.now();
    rerolls_ = 0;
    roundCatches_ = 0;
    standing_ =
        dice_.chance(scenario_.winningChance) ? static_cast<int>(dice_.between({0, 4})) : -1;
    host_.resetFishing();
    // The clock bar shortens every ten seconds.
    for (Millis t{10000}; t < scenario_.roundLength; t += Millis{10000}) after(t, [] {});
    // A round its clock ended early (`clockRunsOut`) leaves this one's end to the next round.
    after(scenario_.roundLength, [this, start = roundStart_] {
        if (roundStart_ == start) endRound();
    });
}

void BattleMode::endRound(bool waitForCast) {
    if (state_ != State::Round) return;
    // The clock has run out, but the cast under way still counts: the round ends when it does.
    if (waitForCast && host_.lineOut && host_.lineOut()) {
        after(Millis{500}, [this] { endRound(); });
        return;
    }
    note({{},
          BattleEventKind::RoundEnded,
          round_,
          host_.powers ? host_.powers() : std::array<bool, 6>{},
          rerolls_,
          roundCatches_,
          0});
    host_.resetFishing();
    if (round_ < 5) {
        state_ = State::Break;
        after(scenario_.roundBreak, [this, next = round_ + 1] {
            if (state_ == State::Break) startRound(next);
        });
        return;
    }
    ++generation_;  // the battle's own timers end here
    place_ = battleCatches_ > 0 ? plannedPlace_ : 0;
    withScore_ = dice_.chance(scenario_.scoreChance);
    large_ = place_ == 0 && dice_.chance(scenario_.largeRewardChance);
    state_ = State::Reward;
    round_ = 0;
    note({{}, BattleEventKind::Ended, 0, {}, 0, battleCatches_, place_});
    host_.changed();
}

Point BattleMode::resultButton() const {
    if (!withScore_) return {715, 701};
    return place_ == 1 ? Point{345, 701} : Point{450, 701};
}

std::string_view BattleMode::resultPicture() const {
    if (place_ == 0)
        return withScore_ ? "cxImageC_BattleWinYenilgi" : "cxImageC_BattleWinYenilgiNoScore";
    if (!withScore_) return "cxImageC_BattleWin2NoScore";
    return place_ == 1 ? "cxImageC_BattleWin1" : "cxImageC_BattleWin2";
}

// ---- painting ---------------------------------------------------------------------------------

void BattleMode::paintLobby(const ModeCanvas& c) const {
    if (scenario_.lobby && state_ == State::Idle)
        c.blit(pic("cxImage_FishingBattle"), bl::kBattleButton.x, bl::kBattleButton.y);
}

void BattleMode::paintScreen(const ModeCanvas& c) const {
    if (state_ == State::Matchmaking) {
        c.fill({560, 330, 720, 390}, Rgb{30, 40, 60});
        return;
    }
    if (state_ != State::Reward && state_ != State::Buttons) return;
    if (large_)
        c.blit(pic("cxImageC_FishingBattleOdulEkraniBuyuk"), bl::kRewardMarkLarge.x,
               bl::kRewardMarkLarge.y);
    else
        c.blit(pic("cxImageC_FishingBattleOdulEkrani"), bl::kRewardMark.x, bl::kRewardMark.y);
    if (place_ > 0)
        c.blit(pic("cxImageC_FishingBattleWin" + std::to_string(place_)), bl::kPlace.x,
               bl::kPlace.y);
    if (state_ == State::Reward) {
        c.fill(bl::kRewardButton, colourIn(boxes::kBlueBar));
        return;
    }
    const Point press = resultButton();
    const int x = press.x == 345 ? 340 : press.x == 450 ? 450 : 710;
    c.fill({x, 681, x + 20, 691}, colourIn(place_ == 0 ? kLostButton : kWonButton));
    c.blit(pic(resultPicture()), x, 681);
    c.blit(pic("cxImageC_BattleShare"), bl::kShare.x, bl::kShare.y);
}

void BattleMode::paintRound(const ModeCanvas& c, bool ready, bool lineOut) const {
    const int shown = state_ == State::Round ? round_ : state_ == State::Break ? round_ : 0;
    c.blit(roundBars_[static_cast<std::size_t>(shown)], bl::kRoundBar.x, bl::kRoundBar.y);
    if (state_ == State::Round) {
        if (ready) c.blit(pic("cxImage_CastDuelloYeni"), 1073, 698);
        if (ready && scenario_.fishClass)
            c.fill(bl::kFishClass,
                   colourIn(kBattleFishClass[static_cast<std::size_t>(*scenario_.fishClass)]));
        if (lineOut) c.fill(bl::kRedTopMark, colourIn(kRedTop));
        const auto left = scenario_.roundLength - (runtime_.now() - roundStart_);
        const long long width = bl::kClockBar.width() *
                                std::chrono::duration_cast<Millis>(left).count() /
                                std::max<long long>(1, scenario_.roundLength.count());
        if (width > 0)
            c.fill({bl::kClockBar.x, bl::kClockBar.y,
                    bl::kClockBar.x +
                        static_cast<int>(std::min<long long>(width, bl::kClockBar.width())),
                    bl::kClockBar.y1},
                   kClock);
    }
    for (int row = 0; row < 5; ++row)
        c.blit(row == standing_ && state_ == State::Round ? pic("cxImage_BattleKazaniyor")
                                                          : opponentMark_,
               bl::kStandingX, bl::kStandingRows[static_cast<std::size_t>(row)]);
    if (scenario_.basicRod) c.blit(pic("cxImage_TemelOlta"), bl::kBasicRod.x, bl::kBasicRod.y);
}

}  // namespace brenvale::sim
