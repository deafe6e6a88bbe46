#include "simulated_run/simulated_run.h"

#include <charconv>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "app/windows.h"
#include "emulator/restart_presets.h"
#include "forms/controls.h"
#include "online/online_windows.h"
#include "sim/game/trouble_keys.h"

namespace brenvale::simulated_run {

namespace mc = app::main_controls;
using namespace std::chrono_literals;

std::filesystem::path defaultTemplatePack() {
    return BRENVALE_DEFAULT_PACK_DIR;
}

std::optional<runtime::Duration> parseDuration(std::string_view text) {
    return sim::parseGameDuration(text);
}

namespace {

std::string jsonText(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string head(long long t, std::string_view event) {
    return "{\"t\":" + std::to_string(t) + ",\"event\":" + jsonText(event);
}

std::filesystem::path freshDataDir() {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        auto dir = std::filesystem::temp_directory_path() /
                   ("brenvale-run-" + std::to_string(rd() % 100000000u));
        std::error_code ec;
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    throw std::runtime_error("could not make a data folder under the temporary folder");
}

// "CONTROL" on whichever window has it, or "WINDOW.CONTROL" (TFmKapisma.cxMaskEdit2) on that
// window, for the names several windows share.
forms::Control* findControl(const app::Application& app, std::string_view name) {
    const auto dot = name.find('.');
    const std::string_view window = dot == std::string_view::npos ? "" : name.substr(0, dot);
    const std::string_view control = dot == std::string_view::npos ? name : name.substr(dot + 1);
    for (const auto& w : app.windows())
        if (window.empty() || w->name() == window)
            if (auto* c = w->find<forms::Control>(control)) return c;
    return nullptr;
}

template <typename N>
std::string countText(std::optional<N> n) {
    return n ? std::to_string(*n) : std::string("null");
}

std::string_view taskNoteEvent(processes::TaskNote::Kind kind) {
    switch (kind) {
        case processes::TaskNote::Kind::Advance:
            return "task_advance";
        case processes::TaskNote::Kind::Win:
            return "task_win";
        case processes::TaskNote::Kind::Finished:
            return "task_done";
        case processes::TaskNote::Kind::AllDone:
            break;
    }
    return "tasks_done";
}

}  // namespace

// The program's dialogs, headless, with each message and modal window told to the run.
class SimulatedRun::WatchedDialogs final : public forms::Dialogs {
public:
    WatchedDialogs(SimulatedRun& run, forms::HeadlessDialogs& inner) : run_(run), inner_(inner) {}
    forms::ModalResult messageBox(const forms::MessageBoxRequest& request) override {
        if (run_.quietDialogs_) return inner_.messageBox(request);
        run_.emit(head(run_.ms(), "message") + ",\"text\":" + jsonText(request.text) +
                  ",\"caption\":" + jsonText(request.caption) + "}");
        if (run_.onNote) run_.onNote("message: " + request.text);
        return inner_.messageBox(request);
    }
    forms::ModalResult showModal(forms::Form& form) override {
        run_.emit(head(run_.ms(), "window") + ",\"name\":" + jsonText(form.name()) +
                  ",\"caption\":" + jsonText(form.caption()) + "}");
        if (run_.onNote) run_.onNote("window shown: " + form.caption());
        return inner_.showModal(form);
    }
    std::optional<std::filesystem::path> saveFile(const forms::SaveFileRequest& request) override {
        return inner_.saveFile(request);
    }

private:
    SimulatedRun& run_;
    forms::HeadlessDialogs& inner_;
};

SimulatedRun::SimulatedRun(Options options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        dataDir_ = freshDataDir();
        ownDataDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
        std::filesystem::create_directories(dataDir_);
    }
    dialogs_ = std::make_unique<WatchedDialogs>(*this, headless_);
    world_ = std::make_unique<sim::SimulatedReelstorm>(runtime_, options_.pack,
                                                       std::move(options_.scenario));
    platform_ = world_->platform();
    app_ = std::make_unique<app::Application>(app::Application::Dependencies{
        runtime_, *dialogs_, *platform_.hotKeys, *platform_.system, *platform_.shell,
        engine::offlineStartupServices(), dataDir_});
    // Each trophy reading of Cup Drop, a count or none, for the run's log.
    processes::CupDropHooks cupDropHooks;
    cupDropHooks.trophiesRead = [this](std::optional<int> count) {
        emit(head(ms(), "trophies") + ",\"process\":\"cup_drop\",\"read\":" + countText(count) +
             "}");
    };
    engine_ = std::make_unique<engine::Engine>(engine::EngineParts{
        .app = *app_,
        .platform = platform_,
        .runtime = runtime_,
        .dataFolder = dataDir_,
        .templatePack = options_.programPack ? std::filesystem::path{} : options_.pack,
        .servicePictures = &sim::SimulatedReelstorm::deliverServicePictures,
        .serviceClient = options_.serviceClient,
        // Virtual time reads as the time of day since midnight.
        .timeOfDayAt =
            [](runtime::Instant at) {
                const auto s =
                    std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch())
                        .count() %
                    86400;
                char text[16];
                std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld",
                              static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                              static_cast<long long>(s % 60));
                return std::string(text);
            },
        .castHooks = options_.hooks,
        .userPack = options_.programPack.value_or(std::filesystem::path{}),
        .duelHooks = options_.duelHooks,
        .eventHooks = options_.eventHooks,
        .cupDropHooks = std::move(cupDropHooks)});

    auto& main = app_->mainForm();
    main.get<forms::StatusBar>(mc::StatusLine).changed.connect([this] {
        const auto& text = app_->mainForm().get<forms::StatusBar>(mc::StatusLine).text();
        emit(head(ms(), "status") + ",\"text\":" + jsonText(text) + "}");
    });
    app_->form(online::records_controls::Window)
        .get<online::TableGrid>(online::records_controls::Grid)
        .changed.connect([this] { onRecordsChanged(); });

    engine_->onHandOver = [this](std::string_view from, std::string_view to) {
        emit(head(ms(), "handover") + ",\"from\":" + jsonText(std::string(from)) +
             ",\"to\":" + jsonText(std::string(to)) + ",\"reason\":\"challenge\"}");
    };
    app_->stoppedFor.connect([this](const std::string& reason, bool) {
        // What the window fault's stop ended may have been sent just before it: drain first.
        if (world_->windowFaultAt() && !stoppedSinceWindowFault_) {
            drainInput();
            stoppedSinceWindowFault_ = true;
            emit(head(ms(), "window_fault") + ",\"at\":" +
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    world_->windowFaultAt()->time_since_epoch())
                                    .count()) +
                 "}");
        }
        ++totals_.stops;
        ++totals_.stopReasons[reason];
        if (world_->game().frozen()) ++totals_.freezesCaught;
        // The stop arms TmRestart before it stops: the watchdog, the schedule, no progress.
        if (app_->timer("TmRestart").enabled()) ++totals_.watchdogStops;
        emit(head(ms(), "stop") + ",\"reason\":" + jsonText(reason) + "}");
    });
    engine_->recovery().recoveryStarted.connect([this] {
        ++totals_.restarts;
        const auto& page = app_->mainForm();
        emit(head(ms(), "restart") +
             ",\"emulator\":" + jsonText(page.get<forms::MaskEdit>("cxMaskEdit45").text()) +
             ",\"icon\":" + jsonText(page.get<forms::MaskEdit>("cxMaskEdit46").text()) + "}");
    });
    engine_->recovery().resuming.connect([this](const std::string& process) {
        ++totals_.resumes;
        emit(head(ms(), "resume") + ",\"process\":" + jsonText(process) + "}");
    });
    engine_->handedOver.connect([this](const processes::Handover& h) {
        ++totals_.handovers;
        emit(head(ms(), "handover") + ",\"from\":" + jsonText(h.from) +
             ",\"to\":" + jsonText(h.to) + ",\"trophies\":" + countText(h.trophies) + "}");
        if (onNote)
            onNote("hand-over from " + h.from + " to " + h.to + " at " + countText(h.trophies) +
                   " trophies");
    });
    engine_->multipleDuel().noted.connect([this](const processes::TaskNote& n) {
        std::string line = head(ms(), taskNoteEvent(n.kind));
        if (n.kind != processes::TaskNote::Kind::AllDone)
            line += ",\"task\":" + jsonText(n.task) + ",\"wins\":" + std::to_string(n.wins) +
                    ",\"wanted\":" + std::to_string(n.wanted);
        emit(line + "}");
    });
    engine_->runLog().onLine = [this](const std::string& line) {
        if (onNote) onNote("run log: " + line);
    };
}

std::optional<std::string> SimulatedRun::loadPreset(std::string_view emulatorAndPlace,
                                                    PresetBy by) {
    const auto colon = emulatorAndPlace.rfind(':');
    const std::string_view name = emulatorAndPlace.substr(0, colon);
    int place = 0;
    if (colon != std::string_view::npos) {
        const auto digits = emulatorAndPlace.substr(colon + 1);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
        if (ec != std::errc{} || end != digits.data() + digits.size()) place = 0;
    }
    const auto presets = emulator::restartPresets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (presets[i].row->emulator != name || presets[i].place != place) continue;
        quietDialogs_ = by == PresetBy::Setup;
        struct Quiet {
            bool& on;
            ~Quiet() { on = false; }
        } quiet{quietDialogs_};
        engine_->restartPage().loadPreset(i);
        return std::nullopt;
    }
    std::string known;
    for (const auto& row : emulator::restartPresetRows()) {
        if (!known.empty()) known += ", ";
        known += row.emulator;
    }
    return "a preset is EMULATOR:PLACE with PLACE 1 … 5 and EMULATOR one of " + known + ", not '" +
           std::string(emulatorAndPlace) + "'";
}

SimulatedRun::~SimulatedRun() {
    engine_.reset();
    app_.reset();
    if (ownDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

long long SimulatedRun::ms() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(runtime_.now().time_since_epoch())
        .count();
}

void SimulatedRun::startUp() {
    app_->FormCreate();
    // The start-up step runs a second after the window is made.
    runtime_.pumpFor(2s);
}

std::optional<std::string> SimulatedRun::setControl(std::string_view name, std::string_view value) {
    forms::Control* c = findControl(*app_, name);
    if (c == nullptr) return "there is no control " + std::string(name);
    const std::string v(value);
    if (auto* box = dynamic_cast<forms::CheckBox*>(c)) {
        if (v != "0" && v != "1") return std::string(name) + " is a check box: give 1 or 0";
        box->setChecked(v == "1");
        return std::nullopt;
    }
    if (auto* radio = dynamic_cast<forms::RadioButton*>(c)) {
        if (v != "1") return std::string(name) + " is a radio button: give 1 to select it";
        radio->setChecked(true);
        return std::nullopt;
    }
    if (auto* list = dynamic_cast<forms::ComboBox*>(c)) {
        int index = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
        if (ec != std::errc{} || end != v.data() + v.size() || index < -1 ||
            index >= static_cast<int>(list->items().size()))
            return std::string(name) + " is a list of " + std::to_string(list->items().size()) +
                   " items: give an item index, not '" + v + "'";
        list->setItemIndex(index);
        return std::nullopt;
    }
    if (auto* edit = dynamic_cast<forms::MaskEdit*>(c)) {
        if (!edit->setText(v)) return std::string(name) + " takes digits only, not '" + v + "'";
        return std::nullopt;
    }
    return std::string(name) + " is not a check box, list or edit";
}

std::optional<std::string> SimulatedRun::controlValue(std::string_view name) const {
    const forms::Control* c = findControl(*app_, name);
    if (c == nullptr) return std::nullopt;
    if (auto* box = dynamic_cast<const forms::CheckBox*>(c)) return box->checked() ? "1" : "0";
    if (auto* radio = dynamic_cast<const forms::RadioButton*>(c))
        return radio->checked() ? "1" : "0";
    if (auto* list = dynamic_cast<const forms::ComboBox*>(c))
        return std::to_string(list->itemIndex());
    if (auto* edit = dynamic_cast<const forms::MaskEdit*>(c)) return edit->text();
    if (auto* bar = dynamic_cast<const forms::StatusBar*>(c)) return bar->text();
    return c->caption();
}

void SimulatedRun::onRecordsChanged() {
    const forms::Table& t = engine_->fishRecords();
    if (t.recordCount() < recordsSeen_) recordsSeen_ = 0;  // the table was reset
    for (; recordsSeen_ < t.recordCount(); ++recordsSeen_) {
        const std::size_t r = recordsSeen_;
        CatchSeen c;
        c.t = runtime::Duration{ms()};
        c.stars = static_cast<int>(t.integer(r, "Yildiz").value_or(0));
        c.fishClass = t.text(r, "BalikSinifi").value_or("");
        c.score = static_cast<int>(t.integer(r, "Score").value_or(0));
        ++totals_.catches;
        emit(head(ms(), "catch") + ",\"stars\":" + std::to_string(c.stars) +
             ",\"class\":" + jsonText(c.fishClass) + ",\"score\":" + std::to_string(c.score) + "}");
        if (onCatch) onCatch(c);
    }
}

void SimulatedRun::drainInput() {
    auto& desktop = world_->desktop();
    const auto& log = desktop.inputLog();
    if (const auto went = world_->windowFaultAt(); went && !stoppedSinceWindowFault_) {
        for (const auto& r : log) {
            const bool acts = r.kind == platform::sim::InputKind::LeftDown ||
                              r.kind == platform::sim::InputKind::KeyDown;
            if (!acts || r.at <= *went || r.target == world_->window()) continue;
            ++totals_.inputsAfterWindowFault;
            emit(head(std::chrono::duration_cast<std::chrono::milliseconds>(r.at.time_since_epoch())
                          .count(),
                      "input_after_window_fault") +
                 "}");
        }
    }
    if (!onJson) {
        desktop.clearInputLog();
        press_.reset();
        return;
    }
    const platform::Point origin{app_->state().ChromeKonum.left, app_->state().ChromeKonum.top};
    auto local = [&](platform::Point p) { return platform::Point{p.x - origin.x, p.y - origin.y}; };
    for (const auto& r : log) {
        const long long t =
            std::chrono::duration_cast<std::chrono::milliseconds>(r.at.time_since_epoch()).count();
        switch (r.kind) {
            case platform::sim::InputKind::LeftDown:
                press_ = Press{t, local(r.screen), local(r.screen), false};
                break;
            case platform::sim::InputKind::Move:
                if (press_) {
                    press_->to = local(r.screen);
                    press_->moved = press_->moved || press_->to != press_->from;
                }
                break;
            case platform::sim::InputKind::LeftUp:
                if (press_) {
                    const long long hold = t - press_->t;
                    if (press_->moved)
                        emit(head(press_->t, "drag") + ",\"x\":" + std::to_string(press_->from.x) +
                             ",\"y\":" + std::to_string(press_->from.y) +
                             ",\"x1\":" + std::to_string(press_->to.x) +
                             ",\"y1\":" + std::to_string(press_->to.y) +
                             ",\"hold\":" + std::to_string(hold) + "}");
                    else
                        emit(head(press_->t, "click") + ",\"x\":" + std::to_string(press_->from.x) +
                             ",\"y\":" + std::to_string(press_->from.y) +
                             ",\"hold\":" + std::to_string(hold) + "}");
                    press_.reset();
                }
                break;
            case platform::sim::InputKind::KeyDown:
                emit(head(t, "key") + ",\"vk\":" + std::to_string(r.virtualKey) + "}");
                break;
            case platform::sim::InputKind::KeyUp:
                break;
        }
    }
    desktop.clearInputLog();
}

void SimulatedRun::drainGame() {
    auto& log = world_->game().log();
    for (const auto& e : log.events()) {
        ++gameCounts_[static_cast<std::size_t>(e.kind)];
        switch (e.kind) {
            case sim::GameEventKind::CatchShown:
                catchCardOpen_ = true;
                break;
            case sim::GameEventKind::CatchKept:
                if (e.fish) kept_.push_back(*e.fish);
                ++totals_.keptByGame;
                catchCardOpen_ = false;
                emit(head(ms(), "kept") + "}");
                break;
            case sim::GameEventKind::AppClosed:
                cardLost();
                break;
            case sim::GameEventKind::Cast:
                ++totals_.casts;
                break;
            case sim::GameEventKind::PopupClosed:
            case sim::GameEventKind::GreenPackOpened:
                ++totals_.popupsClosed;
                break;
            case sim::GameEventKind::Freeze:
                ++totals_.freezes;
                emit(head(ms(), "freeze") + "}");
                break;
            case sim::GameEventKind::Unfreeze:
                ++totals_.thawed;
                cardLost();  // a thawed game comes back on its fishing screen
                break;
            case sim::GameEventKind::Crash:
                ++totals_.crashes;
                emit(head(ms(), "crash") + "}");
                cardLost();
                break;
            default:
                break;
        }
    }
    log.clear();
    auto& challenge = world_->game().challenge();
    for (const auto& e : challenge.events()) {
        const long long t = e.at.count();
        switch (e.kind) {
            case sim::ChallengeEventKind::Ended:
                ++totals_.challengeEnds;
                emit(head(t, "challenge_end") + ",\"place\":" + std::to_string(e.place) + "}");
                break;
            case sim::ChallengeEventKind::Placed:
                ++totals_.challengePlaces;
                emit(head(t, "place") + ",\"place\":" + std::to_string(e.place) + "}");
                break;
            case sim::ChallengeEventKind::Entered:
                ++totals_.challengeEntries;
                emit(head(t, "entry") + ",\"fish\":" + std::to_string(e.fish) +
                     ",\"mystery\":" + (e.mystery ? "true" : "false") + "}");
                break;
            default:
                break;
        }
    }
    challenge.clearEvents();
}

void SimulatedRun::cardLost() {
    if (!catchCardOpen_) return;
    catchCardOpen_ = false;
    ++totals_.cardsLost;
    emit(head(ms(), "card_lost") + "}");
}

void SimulatedRun::drain() {
    drainInput();
    drainGame();
    headless_.clearRecords();
}

CastRunSummary SimulatedRun::play(runtime::Duration length, bool recover) {
    const runtime::Instant start = runtime_.now();
    const runtime::Instant deadline = start + length;
    bool timeUp = false;
    auto alive = std::make_shared<bool>(true);
    const auto stopAt = runtime_.schedule(deadline, [this, &timeUp] {
        timeUp = true;
        app_->button(mc::StopAll).click();
    });
    // Take in the logs every virtual second, so nothing grows over a long run.
    std::function<void()> tick = [this, alive, &tick] {
        if (!*alive) return;
        drain();
        runtime_.scheduleAfter(1s, tick);
    };
    runtime_.scheduleAfter(1s, tick);

    // A user starts Cast from the fishing screen. An earlier play() may have stopped Cast in the
    // middle of a catch; discovery then finds no screen it knows and ends Cast at once. So the
    // runner takes the fish off its card or closes the broken-line message, as the user would,
    // and lets a fish on the line get away by itself.
    auto tap = [this](platform::Point at) {
        auto& input = *platform_.input;
        const auto& chrome = app_->state().ChromeKonum;
        (void)input.setCursorPos({chrome.left + at.x, chrome.top + at.y});
        (void)input.leftButtonDown();
        runtime_.pumpFor(100ms);
        (void)input.leftButtonUp();
    };
    for (int i = 0; i < 120 && world_->game().screen() != sim::Screen::Fishing; ++i) {
        if (world_->game().screen() == sim::Screen::CatchCard) tap({328, 690});
        if (world_->game().screen() == sim::Screen::BrokenLine) tap({1249, 76});
        runtime_.pumpFor(1s);
    }

    auto& restartTimer = app_->timer("TmRestart");
    auto end = [this] {
        drain();
        emit(head(ms(), "end") + ",\"process\":\"cast\",\"status\":" +
             jsonText(app_->mainForm().get<forms::StatusBar>(mc::StatusLine).text()) +
             ",\"restartArmed\":" + (app_->timer("TmRestart").enabled() ? "true" : "false") + "}");
    };
    app_->startButton(app::StartButton::Cast).click();
    end();
    // Each stop that armed TmRestart: its recovery, and the process it resumes, run inside this
    // pump until the next stop.
    while (!timeUp && recover && restartTimer.enabled()) {
        runtime_.pumpFor(restartTimer.interval() + 500ms);
        end();
    }
    const std::string endedBy = timeUp ? "time" : "process";
    *alive = false;
    runtime_.cancel(stopAt);
    drain();
    totals_.cardUpAtEnd = catchCardOpen_;
    if (catchCardOpen_) emit(head(ms(), "card_up") + "}");
    totals_.played = std::chrono::duration_cast<runtime::Duration>(runtime_.now() - start);
    totals_.statusLine = app_->mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    totals_.endedBy = endedBy;
    return totals_;
}

}  // namespace brenvale::simulated_run
