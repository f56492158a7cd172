// The table's text labels hold the longest texts the game shows in them.
#include "engine/Discard.h"
#include "engine/RuleMessages.h"
#include "engine/SeatTable.h"
#include "layout/KeepClear.h"
#include "layout/TableCodes.h"
#include "layout/TextWrap.h"
#include "shell/ProfileTable.h"
#include "table/Layout.h"
#include "table/LayoutApply.h"
#include "tests/table/test_layout_support.h"

#include <QFontMetricsF>
#include <QRectF>
#include <array>

namespace {

using LabelFitTest = LayoutTest;

// The height `text` needs wrapped in the label's width, in the label's font.
double Needed(platform::Label& l, const QString& text, int flags) {
    return QFontMetricsF(l.Font()).boundingRect(QRectF(0, 0, l.WidthPx(), 1e6), flags, text).height();
}

TEST_F(LabelFitTest, NoticesNamesAndMessagesHoldTheirLongestTexts) {
    const QString winner =
        QStringLiteral("That was your LAST CARD! OK, so you won!!!  You beat Grulm by one card! "
                       "I DEMAND a rematch!\n(Grulm had 1 cards left.)");
    const QString longName = QStringLiteral("Maximiliane_Bergmann"); // a login name at its 20 characters
    struct Case {
        int players, centers, twips, mode;
    };
    for (Case c : {Case{2, 3, 12000, 0}, Case{2, 3, 12000, 2}, Case{2, 3, 15360, 0}, Case{3, 4, 12000, 0},
                   Case{4, 4, 12000, 0}, Case{4, 4, 12800, 2}, Case{4, 4, 15360, 0}}) {
        SCOPED_TRACE(testing::Message() << c.players << " players, " << c.twips << " twips, mode " << c.mode);
        TearDown(); // a fresh table each time
        SetUp();
        Com.NumPlayers = 2;
        Com.NumCenters = 3;
        Table(c.players, c.centers, c.twips, c.mode);
        FrmGrulm& f = *form;
        f.SetScaleMode(platform::vbPixels);
        platform::Label &notice = f.Label9(0), &message = f.Label9(1);
        EXPECT_GE(notice.HeightPx(), Needed(notice, QStringLiteral("Opponent\nALERTED"), Qt::TextWordWrap));
        EXPECT_GE(message.HeightPx() + 1, Needed(message, winner, Qt::TextWordWrap));
        for (int i = 3; i <= 2 + c.players; ++i)
            EXPECT_GE(f.Label9(i).WidthPx(), QFontMetricsF(f.Label9(i).Font()).horizontalAdvance(longName))
                << "name " << i;
    }
}

// Every text the game writes into the message label shows whole in its font, above the status
// bar, on every table and screen, whichever layout pass placed the labels last and after the
// player's profile put its colours and comment size on the table.
TEST_F(LabelFitTest, EveryMessageShowsWholeAboveTheStatusBar) {
    const QString name = QStringLiteral("Maximiliane_Bergman"); // an opponent's name at its longest
    QStringList texts = {
        QStringLiteral("That was the last card, ") + name +
            QStringLiteral(" WON with a margin of  60 ! Were you SLEEPING?\nYou had 20 cards left!"),
        QStringLiteral("That was your LAST CARD! OK, so you won!!!  ") + name +
            QStringLiteral(" needs more memory...\n(Your opponents had 60 cards left.)"),
        QStringLiteral("That was your LAST CARD! OK, so you won!!!  ") + name +
            QStringLiteral(" needs more memory...\n(") + name + QStringLiteral(" had 20 cards left.)"),
        QStringLiteral("That was your LAST CARD! OK, so you won!!!  You beat ") + name +
            QStringLiteral(" by one card! I DEMAND a rematch!"),
        QStringLiteral("No card is moved in this step: read it, then press Next."),
        QStringLiteral("Not that card: in this step only the card the arrow points at can be moved."),
        QStringLiteral("UNBELIEVABLY GRULMFUL!\r\nWe're out of cards.\r\nI can't deal anymore."),
        QStringLiteral("Host has ended this game. Wait for the start of a new game."),
        QString::fromLatin1(kHoldFullText),
        QStringLiteral("\r\n\r\nYOU Picked Up")};
    for (const int kind : {kRuleSequence, kRuleHoldOnly, kRuleNotTurn, kRuleSideOnly})
        texts << Rules_MessageText(kind, true) << Rules_MessageText(kind, false);
    struct Screen {
        int width, height;
    };
    // 12200 twips: the tutorial lays the table out so on a screen from 801 to 1024 pixels wide.
    for (const Screen screen : {Screen{9600, 7200}, Screen{12000, 9000}, Screen{12200, 9000},
                                Screen{12800, 9600}, Screen{15360, 11520}, Screen{19200, 14400}}) {
        for (const int players : {2, 3, 4}) {
            for (const int centers : {3, 4}) {
                for (const auto& [mode, chosen] : {std::pair{0, 0.0}, {1, 12.0}, {2, 0.0}, {3, 12.0}}) {
                    if (players > 2 && centers == 3) continue;
                    SCOPED_TRACE(testing::Message() << players << " players, " << centers << " piles, "
                                                    << screen.width << " mode " << mode << ", " << chosen);
                    svc.screen->heightTwips = Tbl.ScreenHeightTwips = screen.height;
                    Eng.Seat2Rec.RecName = Eng.Seat3Rec.RecName = Eng.Seat4Rec.RecName = name;
                    NewTable(players, centers, screen.width, mode);
                    if (chosen > 0) MessageFont_Choose(chosen); // the design's size, or one chosen
                    Layout_Relay(Layout_ModeAsked(), true);     // as the game end does before it writes
                    CommentFont_Show();                         // as a profile's options do
                    FrmGrulm& f = *form;
                    const platform::Label& message = f.Label9(kLblMessage);
                    for (const QString& text : texts)
                        EXPECT_GE(message.HeightPx() + 1,
                                  Needed(f.Label9(kLblMessage), text, Qt::TextWordWrap))
                            << text.toStdString();
                    EXPECT_LE(message.TopPx() + message.HeightPx(), f.StatusBar1.TopPx());
                }
            }
        }
    }
}

// A text shaped once and wrapped at many widths measures what the toolkit measures afresh, to the
// last fraction, for the rule messages, a notice, a return and a tab, a text of two length variants,
// and a word longer than the box.
TEST(WrappedTextTest, MeasuresAsTheToolkitAtEveryWidth) {
    QStringList texts = {
        QStringLiteral("That was your LAST CARD! OK, so you won!!!  Grulm needs more memory...\n"
                       "(Your opponents had 48 cards left.)"),
        QStringLiteral("Kings\tare wild\r\nand count as whatever the pile needs"),
        QStringLiteral("Kings are wild and count as whatever the pile needs\x9cKings are wild"), QString()};
    for (const int kind : {kRuleSequence, kRuleHoldOnly, kRuleNotTurn, kRuleSideOnly})
        texts << Rules_MessageText(kind, true) << Rules_MessageText(kind, false);
    for (double size = 6; size <= 36; size += 2.5)
        for (const bool bold : {false, true}) {
            QFont font = design::TableFont();
            font.setPointSizeF(size);
            font.setBold(bold);
            const QFontMetricsF metrics(font);
            for (const QString& text : texts) {
                WrappedText wrapped(text, font);
                for (double width = 10; width < 700; width += 6.5)
                    ASSERT_EQ(wrapped.At(width),
                              metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).size())
                        << text.toStdString() << " at " << size << " pt, " << width << " px";
            }
        }
}

// Each opponent's name is read whole: under its side pile and stack where the places leave
// room, else drawn in front of the stack's edges, never behind them.
TEST_F(LabelFitTest, AnOpponentsNameIsNotCoveredByItsSideStack) {
    auto inFront = [](const platform::Control& a, const platform::Control& b) {
        const QObjectList& order = a.Widget()->parentWidget()->children();
        return order.indexOf(a.Widget()) > order.indexOf(b.Widget());
    };
    for (const int twips : {9600, 12000, 15360}) {
        for (const int players : {2, 3, 4}) {
            for (const int mode : {0, 2}) {
                SCOPED_TRACE(testing::Message()
                             << players << " players, " << twips << " twips, mode " << mode);
                NewTable(players, players == 2 ? 3 : 4, twips, mode);
                int clear = 0;
                for (int seat = 2; seat <= players; ++seat) {
                    const platform::Label& name = form->Label9(SeatNameLabel(seat));
                    const SeatParts s = Seat(seat);
                    QRectF pile = Rect((*s.places)(1));
                    for (int e = s.firstEdge; e <= s.TopEdge(); ++e)
                        pile |= Rect(form->Stack(e));
                    if (!Rect(name).intersects(pile)) {
                        ++clear;
                        continue;
                    }
                    // Its text keeps above the hold frame's top line rather than crossed by it.
                    const double frameTop = form->Label3(seat - 1).TopPx();
                    const double textBottom = name.TopPx() + QFontMetricsF(name.Font()).height();
                    EXPECT_FALSE(frameTop > name.TopPx() && frameTop < textBottom) << seat;
                    EXPECT_TRUE(inFront(name, (*s.places)(1))) << seat;
                    for (int e = s.firstEdge; e <= s.TopEdge(); ++e)
                        EXPECT_TRUE(inFront(name, form->Stack(e))) << seat << " edge " << e;
                }
                // The two-player table has room under seat 2's stack on every screen.
                if (players == 2) {
                    EXPECT_EQ(clear, 1);
                }
            }
        }
    }
}

} // namespace
