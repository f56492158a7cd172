/*
 * Supplies the message label's fitting with the reserved rule text, computed once, and the
 * player's chosen font size.
 */
#include "table/NoticeText.h"

#include "engine/RuleMessages.h"

const QString& Notice_RuleReserved() {
    static const QString rule = Rules_MessageText(kRuleSequence, true);
    return rule;
}

double Notice_ChosenFontSize(const platform::Label& message, const TableState& state) {
    const double shown = message.Font().pointSizeF();
    // The chosen size counts only while the label still shows the size recorded with it.
    return state.NoticeFont.chosen > 0 && shown == state.NoticeFont.shown ? state.NoticeFont.chosen : shown;
}
