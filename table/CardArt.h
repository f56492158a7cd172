#pragma once
// Card pictures drawn entirely in code: the built-in sheet deck, the five
// number-only decks, the classic back, the empty place-holders and the edges of
// the side stacks. Every picture is a QImage in Format_ARGB32_Premultiplied whose
// device pixel ratio is set, so a 71 x 96 card at dpr 2 has 142 x 192 pixels and
// stays sharp on high-density screens. Parts outside a card's rounded corners are
// transparent. Painting text needs a Q(Gui)Application.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include "table/CardBacks.h"
#include "table/CardNumbers.h"

namespace cardart {

constexpr int kLargeW = 71, kLargeH = 96, kSmallW = 59, kSmallH = 80;
constexpr int kSheetCols = 13, kSheetRows = 4;

// Sheet deck face of card number 1..52 (rows: 1 clubs, 2 diamonds, 3 hearts,
// 4 spades; column = rank, 1 Ace .. 13 King) at any logical size. Numbers above 52
// show the face of the same card of the first pack (60 shows 8); numbers below 1
// give a fully transparent picture.
QImage SheetFace(int card, QSize size, qreal dpr = 1.0);

// Logical rectangle of card n's 71 x 96 cell in BuiltinSheet() (numbers above 52
// wrap as in SheetFace; an empty rect for numbers below 1).
QRect SheetCell(int card);

// The built-in picture deck: 13 x 4 cells of 71 x 96 (923 x 384 logical pixels),
// the cell of card n at SheetCell(n).
QImage BuiltinSheet(qreal dpr = 1.0);

// A colour stored as 0x00BBGGRR.
QColor FromBGR(quint32 bgr);

} // namespace cardart
