#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace brenvale::ui {

// The base of the GUI tests' fixtures: one QApplication per test suite, on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another.
class QtSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        qapp_ = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { qapp_.reset(); }

private:
    static inline std::unique_ptr<QApplication> qapp_;
};

}  // namespace brenvale::ui
