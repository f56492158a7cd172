#pragma once
// The court cards of the sheet deck: the Jack and Queen busts and the wild King.
#include "table/CardDraw.h"

namespace cardart {

// Jack (11) and Queen (12): a framed, double-ended bust of our own design.
void drawCourt(QPainter& p, const Frame& f, int rank, Suit suit);
// The King is the wild card: gold panel, crown, suit and a "WILD" ribbon.
void drawKing(QPainter& p, const Frame& f, Suit suit);

} // namespace cardart
