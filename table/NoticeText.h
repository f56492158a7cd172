#pragma once
// What the message label's fitting reads from the game and the window.
#include "platform/Controls.h"
#include "table/TableState.h"

#include <QString>

// The longest rule message, whose room the message label keeps.
const QString& Notice_RuleReserved();
// The font size the player chose for the message label, which a small screen may show smaller.
double Notice_ChosenFontSize(const platform::Label& message, const TableState& state);
