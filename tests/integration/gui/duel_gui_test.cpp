// Duel in the desktop program over the simulated game, under Qt's offscreen platform: the fish
// order window opened from the Duel page, the Duel settings menu, and duels played from the
// start button and the F8 key until F9, in virtual time.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/windows.h"
#include "sim/world/simulated_reelstorm.h"
#include "testbed/temp_folder.h"
#include "tests/integration/gui/qt_suite.h"
#include "ui/binders.h"
#include "ui/duel/fish_order_view.h"
#include "ui/program.h"
#include "ui/sim_viewer.h"

namespace brenvale::ui {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
namespace mc = app::main_controls;

class DuelGui : public QtSuite {
protected:
    void TearDown() override {
        viewer_.reset();
        program_.reset();
        world_.reset();
        runtime_.reset();
    }

    // The program on a simulated desktop whose game plays short duels in a calm game.
    void make(QtRuntime::Clock clock) {
        sim::Scenario s;
        s.seed = 5;
        s.fightWeights = {6.0, 3.0, 0.0, 0.0, 0.0};
        s.multiHookChance = 0.0;
        s.duel.matchLength = 90s;
        runtime_ = std::make_unique<QtRuntime>(clock);
        world_ =
            std::make_unique<sim::SimulatedReelstorm>(*runtime_, BRENVALE_TEMPLATE_PACK_DIR, s);
        platform_ = world_->platform();
        ProgramOptions options;
        options.dataFolder = folder_.path();
        options.templatePack = BRENVALE_TEMPLATE_PACK_DIR;
        options.servicePictures = &sim::SimulatedReelstorm::deliverServicePictures;
        options.tray = false;
        program_ = std::make_unique<Program>(*runtime_, platform_, options);
        ASSERT_TRUE(program_->start());
        ASSERT_NE(program_->engine(), nullptr);
        viewer_ = std::make_unique<SimViewer>(world_->desktop(), world_->window());
        settle();
    }
    void settle() { runtime_->pumpFor(30ms); }

    MainWindow& window() { return program_->mainWindow(); }
    app::Application& app() { return program_->application(); }
    template <typename W>
    W* find(std::string_view name) {
        return window().findChild<W*>(qs(std::string(name)));
    }
    QPushButton* buttonCaptioned(const QString& caption) {
        for (auto* b : window().findChildren<QPushButton*>())
            if (b->text() == caption) return b;
        return nullptr;
    }
    void showDuelPage() {
        auto* pages = find<QTabWidget>(mc::PageControl);
        pages->setCurrentIndex(1);
        settle();
    }
    // A right click on the Duel page; the settings menu it offers.
    QMenu* duelSettingsMenu() {
        showDuelPage();
        QWidget* onThePage = find<QWidget>("cxCheckBox12");
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(4, 4),
                                     onThePage->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(onThePage, &rightClick);
        settle();
        return window().findChild<QMenu*>(QStringLiteral("settingsMenu"));
    }
    [[nodiscard]] std::string fileText(std::string_view name) const {
        return testbed::readBytes(folder_ / name);
    }
    // What the game saw of the duels: won, lost and forfeit results.
    [[nodiscard]] int duelsEnded() const {
        int n = 0;
        for (const auto& e : world_->game().duel().events())
            n += e.kind == sim::DuelEventKind::Won || e.kind == sim::DuelEventKind::Lost ||
                 e.kind == sim::DuelEventKind::Forfeit;
        return n;
    }
    [[nodiscard]] int duelsWon() const {
        int n = 0;
        for (const auto& e : world_->game().duel().events()) n += e.kind == sim::DuelEventKind::Won;
        return n;
    }
    [[nodiscard]] std::string status() {
        return app().mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    }

    testbed::TempFolder folder_{"duel-gui"};
    std::unique_ptr<QtRuntime> runtime_;
    std::unique_ptr<sim::SimulatedReelstorm> world_;
    platform::Platform platform_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<SimViewer> viewer_;
};

TEST_F(DuelGui, TheFishOrderWindowMovesAFishUpAndTheDuelSettingsSaveIt) {
    make(QtRuntime::Clock::Real);
    showDuelPage();
    auto* open = find<QPushButton>("cxButton18");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isEnabled());

    // The window is modal: the user's clicks come while it shows.
    FishOrderDialog* shown = nullptr;
    QStringList before;
    QStringList after;
    QPoint placedAt;
    QTimer user;
    user.setInterval(20);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* d = dynamic_cast<FishOrderDialog*>(QApplication::activeModalWidget());
        if (d == nullptr || !d->isVisible()) return;
        if (shown == nullptr) {
            shown = d;
            placedAt = d->pos();
            for (int r = 0; r < d->grid().rowCount(); ++r)
                before << d->grid().item(r, 0)->text() + " " + d->grid().item(r, 1)->text();
            d->grid().setCurrentCell(1, 1);                                    // "EPIC"
            d->findChild<QPushButton*>(QStringLiteral("cxButton1"))->click();  // up
            return;
        }
        if (d->grid().item(0, 1)->text() != QStringLiteral("EPIC")) return;
        for (int r = 0; r < d->grid().rowCount(); ++r)
            after << d->grid().item(r, 0)->text() + " " + d->grid().item(r, 1)->text();
        user.stop();
        d->close();
    });
    user.start();
    open->click();
    for (int i = 0; i < 300 && (shown == nullptr || user.isActive()); ++i) runtime_->pumpFor(20ms);
    settle();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "         FISH SELECTION ORDER");
    EXPECT_EQ(shown->grid().horizontalHeaderItem(1)->text(), "FISH CLASS");
    EXPECT_EQ(placedAt, window().pos() + QPoint(200, 150));
    EXPECT_EQ(before, (QStringList{"1 MYTHICAL", "2 EPIC", "3 RARE", "4 COMMON", "5 LEGENDARY"}));
    EXPECT_EQ(after, (QStringList{"1 EPIC", "2 MYTHICAL", "3 RARE", "4 COMMON", "5 LEGENDARY"}));
    EXPECT_FALSE(app().form("TFmBalikSiralama").visible());

    QMenu* menu = duelSettingsMenu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (auto* a : menu->actions()) entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    ASSERT_EQ(entries,
              (QStringList{"Save Duel settings", "Load Duel settings", "-", "Reset settings"}));
    menu->actions().front()->trigger();
    settle();
    EXPECT_EQ(
        fileText("FishOrderData.txt"),
        "Sira\tBalikSinifi\r\n1\tEPIC\r\n2\tMYTHICAL\r\n3\tRARE\r\n4\tCOMMON\r\n5\tLEGENDARY\r\n");
    EXPECT_FALSE(fileText("DuelSettings.txt").empty());
}

TEST_F(DuelGui, TheDuelSettingsMenuResetsAndLoadsThePair) {
    make(QtRuntime::Clock::Real);
    auto& firstFish = app().mainForm().get<forms::CheckBox>("cxCheckBox12");
    firstFish.setChecked(true);
    duelSettingsMenu()->actions().front()->trigger();  // save
    settle();
    duelSettingsMenu()->actions().back()->trigger();  // reset
    settle();
    EXPECT_FALSE(firstFish.checked());
    duelSettingsMenu()->actions().at(1)->trigger();  // load
    settle();
    EXPECT_TRUE(firstFish.checked());
}

TEST_F(DuelGui, DuelStartAndF8PlayDuelsInVirtualTimeUntilF9) {
    make(QtRuntime::Clock::Virtual);
    for (const char* off : {"cxCheckBoxBaitDuel", "cxCheckBox59"})
        app().mainForm().get<forms::CheckBox>(off).setChecked(false);
    auto* start = buttonCaptioned(QStringLiteral("DUEL Start (F8)"));
    ASSERT_NE(start, nullptr);

    struct Way {
        const char* name;
        std::function<void()> press;
    };
    const Way ways[] = {
        {"the button", [start] { start->click(); }},
        {"F8", [this] { QTest::keyClick(viewer_.get(), Qt::Key_F8); }},
    };
    int ended = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // F9 after eight minutes, once the game is back on its fishing screen between duels
        // (a start from a duel's own screen would not find the game).
        std::string whilePlaying;
        bool stopped = false;
        std::function<void()> stopBetweenDuels = [&] {
            const auto& game = world_->game();
            if (game.duel().ownScreen() || game.duel().inMatch() ||
                game.screen() != sim::Screen::Fishing) {
                runtime_->scheduleAfter(250ms, stopBetweenDuels);
                return;
            }
            whilePlaying = status();
            stopped = true;
            QTest::keyClick(viewer_.get(), Qt::Key_F9);
        };
        runtime_->scheduleAfter(8min, stopBetweenDuels);
        way.press();
        const auto t0 = runtime_->now();
        runtime_->pumpFor(12min);
        EXPECT_GE(runtime_->now() - t0, 12min);
        ASSERT_TRUE(stopped);
        EXPECT_EQ(whilePlaying, "DUEL is running");
        EXPECT_EQ(status(), "READY");
        // A duel lasts about two minutes here: at least three in eight minutes.
        EXPECT_GE(duelsEnded() - ended, 3);
        EXPECT_FALSE(platform_.input->leftButtonPressed().valueOr(true));
        // Stopped: the game is left alone.
        const int after = duelsEnded();
        runtime_->pumpFor(3min);
        EXPECT_EQ(duelsEnded(), after);
        ended = duelsEnded();
    }
    EXPECT_EQ(app().mainForm().get("cxLabel5").caption(),
              "Won duel : " + std::to_string(duelsWon()));
}

// ---- the Multiple Dueling Task page and the Cup Drop window ---------------------------------

TEST_F(DuelGui, AddTaskFillsTheGridWhoseFinishedRowsShowGreenAndTheMenuIsTheTasksOwn) {
    make(QtRuntime::Clock::Real);
    showDuelPage();
    find<QTabWidget>(mc::DuelPages)->setCurrentIndex(1);
    settle();
    auto* add = find<QPushButton>("cxButton22");
    auto* grid = find<QTableWidget>(mc::MultipleDuelGrid);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(grid, nullptr);
    add->click();
    settle();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Duel Win");
    EXPECT_EQ(grid->item(0, 0)->text(), "Task -1-");
    EXPECT_EQ(grid->item(0, 1)->text(), "1");
    EXPECT_EQ(grid->item(0, 2)->text(), "0");
    EXPECT_EQ(grid->item(0, 3)->checkState(), Qt::Checked);
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    const QColor ordinary = grid->item(0, 0)->foreground().color();

    // "Duel Win" typed down to the count: the row is finished and drawn green.
    grid->item(0, 1)->setText(QStringLiteral("0"));
    settle();
    const auto& tasks = app().mainForm().get<forms::TableGrid>(mc::MultipleDuelGrid).table();
    EXPECT_EQ(tasks.integer(0, "WonDuel"), 0);
    EXPECT_EQ(grid->item(0, 0)->foreground().color(), QColor(0, 128, 0));
    EXPECT_NE(ordinary, QColor(0, 128, 0));
    // A value the field does not take is refused and shown back as it was.
    grid->item(0, 1)->setText(QStringLiteral("lots"));
    settle();
    EXPECT_EQ(grid->item(0, 1)->text(), "0");

    QWidget* onThePage = find<QWidget>("cxCheckBox35");
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(4, 4),
                                 onThePage->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(onThePage, &rightClick);
    settle();
    auto* menu = window().findChild<QMenu*>(QStringLiteral("settingsMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (auto* a : menu->actions()) entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(entries, (QStringList{"Multiple Duel settings save", "Load Multiple Duel settgins",
                                    "-", "Reset settings"}));
    menu->actions().front()->trigger();
    settle();
    EXPECT_EQ(fileText("MultipleDuelData.txt"),
              "EventTask\tWonDuel\tWin\tSil\tFirstFish\r\nTask -1-\t0\t0\t\tTrue\r\n");
}

TEST_F(DuelGui, TheCupDropSettingsOpenBesideTheMainWindow) {
    make(QtRuntime::Clock::Real);
    showDuelPage();
    find<QPushButton>("cxButton6")->click();
    settle();
    QWidget* shown = nullptr;
    for (auto* w : QApplication::topLevelWidgets())
        if (w->objectName() == "TFmCupDrop" && w->isVisible()) shown = w;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Cup Drop Settins");
    EXPECT_EQ(shown->pos(), window().pos() + QPoint(210, 10));
}

}  // namespace
}  // namespace brenvale::ui
