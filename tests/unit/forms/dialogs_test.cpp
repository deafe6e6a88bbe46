#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/form.h"
#include "forms/headless_dialogs.h"

namespace brenvale::forms {
namespace {

TEST(HeadlessDialogs, MessageBoxWithoutScriptAnswersItsFirstButton) {
    struct Case {
        MessageButtons buttons;
        ModalResult expected;
    };
    for (const Case& k : {Case{MessageButtons::Ok, ModalResult::Ok},
                          Case{MessageButtons::OkCancel, ModalResult::Ok},
                          Case{MessageButtons::YesNo, ModalResult::Yes},
                          Case{MessageButtons::YesNoCancel, ModalResult::Yes},
                          Case{MessageButtons::RetryCancel, ModalResult::Retry},
                          Case{MessageButtons::AbortRetryIgnore, ModalResult::Abort}}) {
        HeadlessDialogs dialogs;
        EXPECT_EQ(dialogs.message("text", "caption", MessageIcon::Question, k.buttons), k.expected);
    }
}

TEST(HeadlessDialogs, RecordsEveryDialogInOrderWithItsAnswer) {
    HeadlessDialogs dialogs;
    Form advice("TFmBluestacksUyari", "Advice");
    dialogs.answer(ModalResult::No);
    dialogs.answer(ModalResult::Ok);
    dialogs.answerSaveFile(std::filesystem::path("shot.jpg"));

    EXPECT_EQ(dialogs.message("Stop?", "Brenvale", MessageIcon::Warning, MessageButtons::YesNo),
              ModalResult::No);
    EXPECT_EQ(advice.showModal(dialogs), ModalResult::Ok);
    EXPECT_EQ(dialogs.saveFile({"Save picture", "JPEG (*.jpg)|*.jpg", "fish.jpg"}),
              std::filesystem::path("shot.jpg"));
    EXPECT_EQ(dialogs.saveFile({"Save again", "", "x"}), std::nullopt) << "empty script cancels";
    EXPECT_EQ(dialogs.pendingAnswers(), 0U);

    ASSERT_EQ(dialogs.records().size(), 4U);
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].request, (MessageBoxRequest{"Stop?", "Brenvale", MessageIcon::Warning,
                                                      MessageButtons::YesNo}));
    EXPECT_EQ(messages[0].result, ModalResult::No);
    const auto modals = dialogs.modals();
    ASSERT_EQ(modals.size(), 1U);
    EXPECT_EQ(modals[0].formName, "TFmBluestacksUyari");
    EXPECT_EQ(modals[0].caption, "Advice");
    const auto saves = dialogs.saveFiles();
    ASSERT_EQ(saves.size(), 2U);
    EXPECT_EQ(saves[0].request.defaultName, "fish.jpg");
    EXPECT_FALSE(saves[1].result.has_value());
}

TEST(HeadlessDialogs, ModalWindowShowsWhileOpenAndAnswersItsDefaultUnscripted) {
    HeadlessDialogs dialogs;
    Form window("TFmAdvice");
    window.setDefaultModalResult(ModalResult::Close);
    int shown = 0;
    window.shown.connect([&] {
        ++shown;
        EXPECT_TRUE(window.visible());
    });
    EXPECT_EQ(window.showModal(dialogs), ModalResult::Close);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(window.visible());
}

TEST(HeadlessDialogs, ScriptedActionClicksAButtonOfTheWindow) {
    HeadlessDialogs dialogs;
    Form window("TFmYonetici");
    Button& yes = window.add<Button>("cxButton1", "Run as administrator");
    yes.clicked.connect([&] { window.setModalResult(ModalResult::Yes); });
    dialogs.answerModal([](Form& f) {
        EXPECT_TRUE(f.visible());
        f.get<Button>("cxButton1").click();
        return ModalResult::None;  // let the button's result stand
    });
    EXPECT_EQ(window.showModal(dialogs), ModalResult::Yes);
    EXPECT_EQ(dialogs.modals().at(0).result, ModalResult::Yes);
}

TEST(HeadlessDialogs, AbortInsideAModalWindowStillClosesIt) {
    HeadlessDialogs dialogs;
    Form window("TFmChat");
    dialogs.answerModal([](Form&) -> ModalResult { throw std::runtime_error("abort"); });
    EXPECT_THROW(window.showModal(dialogs), std::runtime_error);
    EXPECT_FALSE(window.visible());
}

TEST(HeadlessDialogs, AnswerOfTheWrongKindIsAScriptError) {
    HeadlessDialogs dialogs;
    Form window("TFmChat");
    dialogs.answerSaveFile(std::nullopt);
    EXPECT_THROW(dialogs.message("hello"), std::logic_error);
    dialogs.answerSaveFile(std::nullopt);
    EXPECT_THROW(window.showModal(dialogs), std::logic_error);
    dialogs.answer(ModalResult::Ok);
    EXPECT_THROW(dialogs.saveFile({}), std::logic_error);
}

}  // namespace
}  // namespace brenvale::forms
