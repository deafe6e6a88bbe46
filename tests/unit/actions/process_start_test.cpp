// The pictures check of a process start: which of the start's bindings have no picture, and what
// the user is told about them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/process_start.h"

namespace brenvale::actions {
namespace {

struct MissingCase {
    const char* what;
    std::vector<SlotBinding> bindings;
    std::vector<std::string> blank;  // the pictures the library holds empty
    std::vector<std::string> missing;
};

TEST(MissingPictures, NamesTheEmptyPicturesOfTheBindingsInOrderEachOnce) {
    // Every picture the cases bind, there until a case blanks it.
    const std::vector<std::string> pictures = {"cxImage_Cast",          "cxImage_Duello",
                                               "cxImage_BalikSec",      "cxImage_Vazgec",
                                               "cxImageC_KapismaBitti", "cxImageP_DuelEPower1"};
    const std::vector<MissingCase> cases = {
        {"nothing bound", {}, {"cxImage_Cast"}, {}},
        {"every picture there",
         {{"ImageEnView10", "cxImage_Cast"}, {"ImageEnV_KapismaBitti", ""}},
         {},
         {}},
        {"a named picture missing",
         {{"ImageEnView10", "cxImage_Cast"}, {"ImageEnView15", "cxImage_Duello"}},
         {"cxImage_Duello"},
         {"cxImage_Duello"}},
        // A slot without a picture of its own takes the catalogue's name for it.
        {"a named slot's picture missing",
         {{"ImageEnV_KapismaBitti", ""}, {"ImageEnP_DuelEPower1", ""}},
         {"cxImageC_KapismaBitti"},
         {"cxImageC_KapismaBitti"}},
        {"in binding order",
         {{"ImageEnView21", "cxImage_Vazgec"},
          {"ImageEnView15", "cxImage_Duello"},
          {"ImageEnView19", "cxImage_BalikSec"}},
         {"cxImage_BalikSec", "cxImage_Duello", "cxImage_Vazgec"},
         {"cxImage_Vazgec", "cxImage_Duello", "cxImage_BalikSec"}},
        {"one picture in two slots",
         {{"ImageEnView21", "cxImage_Vazgec"}, {"ImageEnView23", "cxImage_Vazgec"}},
         {"cxImage_Vazgec"},
         {"cxImage_Vazgec"}},
        // Neither the pack nor the service provides this one: it is empty for good.
        {"a picture empty for good", {{"ImageEnView16", "cxImage_CastDuello"}}, {}, {}},
        // A slot the catalogue names no picture for asks for none.
        {"a slot without a picture", {{"ImageEnView99", ""}}, {}, {}},
        // A picture no binding here asks for (another process's) does not count.
        {"another process's picture missing",
         {{"ImageEnView15", "cxImage_Duello"}},
         {"cxImage_Cast"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vision::TemplateLibrary library;
        for (const auto& name : pictures) library.setPicture(name, base::Image(4, 4));
        for (const auto& name : c.blank) library.setPicture(name, base::Image{});
        EXPECT_EQ(missingPictures(library, c.bindings), c.missing);
    }
}

TEST(MissingPictures, TheMessageNamesTheProcessAndEveryMissingPicture) {
    const std::vector<std::string> one = {"cxImage_Duello"};
    EXPECT_EQ(missingPicturesMessage("Duel", one),
              "Duel cannot start: neither the remote data service nor the template pack provides "
              "these pictures: cxImage_Duello.");
    const std::vector<std::string> two = {"cxImage_Vazgec", "cxImage_DuelloSerisi"};
    EXPECT_EQ(missingPicturesMessage("Duel", two),
              "Duel cannot start: neither the remote data service nor the template pack provides "
              "these pictures: cxImage_Vazgec, cxImage_DuelloSerisi.");
}

}  // namespace
}  // namespace brenvale::actions
