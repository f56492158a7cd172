#pragma once
// What shows where no face does: the card back, the empty card place and the edges
// of the side stacks.
#include <QImage>
#include <QSize>
#include <QtGlobal>

namespace cardart {

// The classic built-in card back, filled with the deck colour (0x00BBGGRR).
QImage Back(QSize size, quint32 deckColourBGR, qreal dpr = 1.0);

// Empty card place on the table; style 0 is the first look, any other value the
// second look.
QImage Placeholder(QSize size, int style, qreal dpr = 1.0);

// The visible edge of one face-down card under a side pile.
QImage StackEdge(QSize size, quint32 deckColourBGR, qreal dpr = 1.0);

} // namespace cardart
