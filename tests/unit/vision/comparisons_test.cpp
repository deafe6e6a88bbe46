#include "vision/comparisons.h"

#include <gtest/gtest.h>

namespace brenvale::vision {
namespace {

TEST(WithoutFirst, RemovesTheFirstOccurrenceCaseSensitively) {
    EXPECT_EQ(withoutFirst("ImageEnView100", "ImageEn"), "View100");
    EXPECT_EQ(withoutFirst("ImageEnView100", "ImageEnView"), "100");
    EXPECT_EQ(withoutFirst("ImageEnV_CastAl", "ImageEn"), "V_CastAl");
    EXPECT_EQ(withoutFirst("ImageEnV_CastAl", "ImageEnView"), "ImageEnV_CastAl");
    EXPECT_EQ(withoutFirst("imageenView5", "ImageEn"), "imageenView5");
    EXPECT_EQ(withoutFirst("xImageEnImageEn1", "ImageEn"), "xImageEn1");
}

}  // namespace
}  // namespace brenvale::vision
