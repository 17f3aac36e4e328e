/*
 * Tests that message text is prepared for display by turning carriage returns into line breaks,
 * and that InfoBox hands the converted text to whatever presenter is installed.
 * SetInfoBoxPresenter returns the previous presenter so the test can put it back.
 */
#include "InfoBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(InfoBoxTest, CarriageReturnsBreakLines)
{
    // A CR LF pair becomes one newline, while each lone CR becomes its own newline.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Entry could not be evaluated:\rinvalid expression", "Entry could not be evaluated:\ninvalid expression"},
        {"Error in Print\rNo printer", "Error in Print\nNo printer"},
        {"a\r\nb", "a\nb"},
        {"a\r\rb", "a\n\nb"},
        {"ends\r", "ends\n"},
        {"no break", "no break"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(axilo::InfoBoxText(message), shown);
}

TEST(InfoBoxTest, PresenterReceivesTheConvertedText)
{
    std::vector<std::string> shown;
    auto previous = axilo::SetInfoBoxPresenter([&](const std::string& text) { shown.push_back(text); });
    axilo::InfoBox("Computations are completed.\rPlease, check output file for results or error messages.");
    // Restored before the checks, so a failing assertion cannot leave the capturing lambda
    // installed with a dangling reference to the local vector.
    axilo::SetInfoBoxPresenter(previous);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Computations are completed.\nPlease, check output file for results or error messages.");
}

}  // namespace
