// Where the message label's notice is fitted among the table's places.
#include "layout/Design.h"
#include "layout/KeepClear.h"

#include <gtest/gtest.h>

#include <array>

// The notice fitted in a high room and then in a lower one lies where a fit made afresh in the
// lower room puts it, in the same font: from a room that holds it whole down to one that holds it
// only smaller or cut.
TEST(NoticeFitTest, ALowerRoomGivesWhatAFreshFitThereGives) {
    QFont font = design::TableFont();
    font.setPointSizeF(10);
    font.setBold(true);
    // Any message as long as the longest rule message: the fitting reads only its words.
    const NoticeReserve rule{QStringLiteral("Piles are built up from the lowest card to the highest one in turn. "
                                            "That card cannot go on that pile yet."),
                             QStringLiteral("Oskrel")};
    NoticeKeepOff keepOff;
    for (int i = 0; i < 7; ++i)
        keepOff.all.emplace_back(10 + 85 * i, 150, 71, 96);
    keepOff.all.emplace_back(300, 20, 71, 96);
    keepOff.essentials = {keepOff.all.front(), keepOff.all.back()};
    const QRectF line(100, 170, 150, 40);
    auto fit = [&](double bottom, double width) {
        return Notice_FitAmong(line, font, keepOff, bottom, width, rule);
    };
    for (const double high : {480.0, 330.0, 250.0, 190.0})
        for (double low = high; low >= 100; low -= 9) {
            SCOPED_TRACE(testing::Message() << high << " then " << low);
            fit(high, 640);
            const NoticeFitted after = fit(low, 640);
            // Fits of other widths push both out of what the fitting keeps.
            for (int width = 600; width < 640; width += 10)
                fit(low, width);
            const NoticeFitted fresh = fit(low, 640);
            auto exactly = [](const QRectF& r) { return std::array{r.x(), r.y(), r.width(), r.height()}; };
            EXPECT_EQ(exactly(after.box), exactly(fresh.box));
            EXPECT_EQ(after.fontSize, fresh.fontSize);
        }
}
