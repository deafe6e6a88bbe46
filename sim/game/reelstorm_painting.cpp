#include "sim/game/reelstorm_game.h"

#include <algorithm>
#include <string>

#include "sim/game/reelstorm_game_detail.h"

namespace brenvale::sim {

using namespace reelstorm_detail;
using base::Image;
using base::Region;
using base::Rgb;
using platform::Point;

// --- painting --------------------------------------------------------------------------------

void ReelstormGame::showScene(bool on) {
    if (on == (scene_ != nullptr)) return;
    scene_ = on ? std::make_unique<ScenePainter>(sea_) : nullptr;
    painted_.clear();  // nothing painted before compares with the new look
    changed();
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
    r = base::clipRegion(r, img.width(), img.height());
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

    // A battle and a duel show their own power bar; a duel its own bait button too.
    const bool duel = duel_->inMatch();
    const bool event = battle ? battle_->eventLayout() : eventLayout_;
    const int layout = event ? 1 : 0;
    const auto& xs = slotXs();
    const int slotY = slotRow();
    if (battle && event) {
        blit(img, pic("cxImageP_FBPowerEtkinlik"), battle_layout::kEventMark.x,
             battle_layout::kEventMark.y);
    } else if (duel && event) {
        blit(img, pic("cxImageP_DuelPowerEtkinlik"), duel_layout::kEventMark.x,
             duel_layout::kEventMark.y);
    } else if (event) {
        blit(img, pic("cxImageP_CastPowerEtkinlik"), 870, 401);
    }
    for (int s = 0; s < 6; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const std::string on = battle ? (event ? "cxImageP_FBEPower" : "cxImageC_PowerBattle")
                               : duel ? (event ? "cxImageP_DuelEPower" : "cxImageC_PowerDuel")
                                      : (event ? "cxImageP_CastEPower" : "cxImageC_PowerCast");
        const Image& off = battle ? colours_->battlePowerOff[layout][i]
                           : duel ? colours_->duelPowerOff[layout][i]
                                  : colours_->powerOff[layout][i];
        blit(img, powers_[i] ? pic(on + std::to_string(s + 1)) : off, xs[i], slotY);
    }

    const BaitLayout& bait = baitLayoutOf(duel);
    blit(img, pic("cxImageT_TuzakSiyahCizgi"), bait.line.x, bait.line.y);
    if (baitOn_)
        fillArea(img, bait.button,
                 scenario_.baitLook == BaitLook::White ? colours_->baitWhite : colours_->baitGrey);
    if (baitListOpen_) {
        for (std::size_t i = 0; i < bait.entries.size(); ++i) {
            const bool lit = baitOn_ && static_cast<int>(i) == scenario_.baitEntry;
            fillArea(img, bait.entries[i], lit ? colours_->baitYellow : colours_->panel);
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
