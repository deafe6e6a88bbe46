#include "sim/game/scenario.h"

#include <algorithm>

namespace brenvale::sim {

std::string_view nameOf(FightKind kind) {
    switch (kind) {
        case FightKind::HoldReel:
            return "hold reel";
        case FightKind::SwipeReel:
            return "swipe reel";
        case FightKind::InstantOffer:
            return "instant offer";
        case FightKind::LineBreak:
            return "line break";
        case FightKind::Escape:
            return "escape";
    }
    return "?";
}

std::string_view nameOf(FishClass fishClass) {
    switch (fishClass) {
        case FishClass::Common:
            return "Common";
        case FishClass::Rare:
            return "Rare";
        case FishClass::Epic:
            return "Epic";
        case FishClass::Mythical:
            return "Mythical";
        case FishClass::Legendary:
            return "Legendary";
        case FishClass::Special:
            return "Special";
    }
    return "-";
}

std::string_view nameOf(PopupKind kind) {
    switch (kind) {
        case PopupKind::Gift:
            return "gift";
        case PopupKind::Offer:
            return "offer";
        case PopupKind::RedCornerOffer:
            return "red corner offer";
        case PopupKind::BossFight:
            return "boss fight";
        case PopupKind::GreenBar:
            return "green bar";
        case PopupKind::FirstOpen:
            return "first-open";
        case PopupKind::QuickClaim:
            return "quick claim";
        case PopupKind::QuickClaimBlueBar:
            return "quick claim with blue bar";
        case PopupKind::ClaimAll:
            return "claim all";
        case PopupKind::GreenPanel:
            return "green panel";
        case PopupKind::BlueStrip:
            return "blue strip";
        case PopupKind::DarkStrip:
            return "dark strip";
        case PopupKind::YellowBanner:
            return "yellow banner";
        case PopupKind::TakeButton:
            return "take button";
        case PopupKind::ChainOffer:
            return "chain offer";
        case PopupKind::LifetimeOffer:
            return "lifetime offer";
        case PopupKind::EventMessage:
            return "event message";
        case PopupKind::News:
            return "news";
        case PopupKind::FinishedDuel:
            return "finished duel";
        case PopupKind::BattleWin:
            return "battle won";
        case PopupKind::BattleLoss:
            return "battle lost";
    }
    return "?";
}

std::string_view nameOf(GameEventKind kind) {
    switch (kind) {
        case GameEventKind::Cast:
            return "cast";
        case GameEventKind::CastFailed:
            return "cast failed";
        case GameEventKind::RadarShown:
            return "radar shown";
        case GameEventKind::RadarReroll:
            return "radar reroll";
        case GameEventKind::Bite:
            return "bite";
        case GameEventKind::Strike:
            return "strike";
        case GameEventKind::InstantCatch:
            return "instant catch";
        case GameEventKind::FightStarted:
            return "fight started";
        case GameEventKind::FightWon:
            return "fight won";
        case GameEventKind::LineBroke:
            return "line broke";
        case GameEventKind::FishEscaped:
            return "fish escaped";
        case GameEventKind::CatchShown:
            return "catch shown";
        case GameEventKind::CatchKept:
            return "catch kept";
        case GameEventKind::PopupShown:
            return "popup shown";
        case GameEventKind::PopupClosed:
            return "popup closed";
        case GameEventKind::PowerToggled:
            return "power toggled";
        case GameEventKind::BaitListOpened:
            return "bait list opened";
        case GameEventKind::BaitRemoved:
            return "bait removed";
        case GameEventKind::GreenPackOpened:
            return "green pack opened";
        case GameEventKind::ResourcesCollected:
            return "resources collected";
        case GameEventKind::Built:
            return "built";
        case GameEventKind::Freeze:
            return "freeze";
        case GameEventKind::Unfreeze:
            return "unfreeze";
        case GameEventKind::Crash:
            return "crash";
        case GameEventKind::Relaunch:
            return "relaunch";
        case GameEventKind::AppClosed:
            return "app closed";
    }
    return "?";
}

std::uint64_t Dice::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Dice::between(IntRange range) {
    const int lo = std::min(range.min, range.max);
    const int hi = std::max(range.min, range.max);
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return lo + static_cast<int>(next() % span);
}

double Dice::unit() {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

CatchPlan drawCatch(Scenario& scenario, Dice& dice) {
    if (!scenario.script.empty()) {
        CatchPlan plan = scenario.script.front();
        scenario.script.pop_front();
        return plan;
    }
    CatchPlan plan;
    plan.fight = static_cast<FightKind>(dice.pick(scenario.fightWeights));
    const std::array<double, 2> reels{scenario.fightWeights[0], scenario.fightWeights[1]};
    plan.reel = dice.pick(reels) == 0 ? FightKind::HoldReel : FightKind::SwipeReel;
    if (plan.fight == FightKind::HoldReel || plan.fight == FightKind::SwipeReel)
        plan.reel = plan.fight;
    plan.stars = static_cast<int>(dice.pick(scenario.starWeights)) + 1;
    plan.fishClass = static_cast<FishClass>(dice.pick(scenario.classWeights));
    plan.score = dice.between(scenario.score);
    plan.biteDelay = Millis{dice.between(scenario.biteDelayMs)};
    plan.multiHook = dice.chance(scenario.multiHookChance);
    return plan;
}

std::vector<RadarRow> drawRadar(Scenario& scenario, Dice& dice) {
    if (!scenario.radarScript.empty()) {
        auto rows = scenario.radarScript.front();
        scenario.radarScript.pop_front();
        return rows;
    }
    const int n = std::clamp(dice.between(scenario.radarRows), 1, 3);
    std::vector<RadarRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({dice.between(scenario.radarValue), dice.chance(scenario.variantChance)});
    // The list is sorted best first.
    std::sort(rows.begin(), rows.end(),
              [](const RadarRow& a, const RadarRow& b) { return a.value > b.value; });
    return rows;
}

int GameLog::count(GameEventKind kind) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [kind](const GameEvent& e) { return e.kind == kind; }));
}

std::vector<LandedFish> GameLog::kept() const {
    std::vector<LandedFish> fish;
    for (const GameEvent& e : events_)
        if (e.kind == GameEventKind::CatchKept && e.fish) fish.push_back(*e.fish);
    return fish;
}

namespace {

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
            continue;
        }
        out += c;
    }
    out += '"';
}

}  // namespace

std::string jsonLine(const GameEvent& event) {
    std::string line = "{\"t\":" + std::to_string(event.at.count()) + ",\"event\":";
    appendJsonString(line, nameOf(event.kind));
    if (!event.detail.empty()) {
        line += ",\"detail\":";
        appendJsonString(line, event.detail);
    }
    if (event.fish) {
        line += ",\"stars\":" + std::to_string(event.fish->stars) + ",\"class\":";
        appendJsonString(line, nameOf(event.fish->fishClass));
        line += ",\"score\":" + std::to_string(event.fish->score);
    }
    line += '}';
    return line;
}

std::string GameLog::jsonLines() const {
    std::string out;
    for (const GameEvent& e : events_) {
        out += jsonLine(e);
        out += '\n';
    }
    return out;
}

}  // namespace brenvale::sim
