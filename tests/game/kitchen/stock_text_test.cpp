/*
 * Checks that stock text survives writing and reading in its given order, and that malformed text
 * yields no stock at all, not even its valid pairs.
 */
#include "game/kitchen/stock_text.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(StockText, KeepsOrderAndNegativeCounts) {
    const std::string text = WriteStockText({{18, -1}, {1, 3}, {-4, 0}});
    EXPECT_EQ(text, R"({"18":-1,"1":3,"-4":0})");
    EXPECT_EQ(WriteStockText(ReadStockText(text)), text);
    EXPECT_EQ(WriteStockText({}), "{}");
}

TEST(StockText, AnythingButAnObjectOfIntegersIsAnEmptyStock) {
    // Brackets nested 200,000 deep could exhaust the stack of a reader that recursed once for
    // each.
    const std::string deep = R"({"1":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"2":1})";
    for (const std::string& text : std::vector<std::string>{
             "", "null", "7", "[1]", R"({"1":3)", R"({"1":3,"x":1})", R"({"1":3,"2x":1})", R"({"1":3,"2":1.5})",
             R"({"1":"3"})", R"({"1":{"2":3}})", R"({"99999999999":1})", R"({"1":99999999999})", deep}) {
        EXPECT_TRUE(ReadStockText(text).empty()) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace ember
