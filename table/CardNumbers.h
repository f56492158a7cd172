#pragma once
// The five number-only decks.
#include <QImage>
#include <QSize>
#include <QtGlobal>

namespace cardart {

// Number-only decks: deckStyle 1..5 (others are clamped), rank 1..13; ranks above
// 13 count modulo 13 like a card number. Rank 13 is the wild card.
QImage NumberFace(int deckStyle, int rank, QSize size, qreal dpr = 1.0);

} // namespace cardart
