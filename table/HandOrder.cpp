/*
 * Moves a card within a hand's slots 2 to 6, and turns the opponents' hand cards over for peeking.
 * Unless the peer is old, Hand_Sort plays the sort sound, flies the card on seats other than 1,
 * shifts the cards between the two slots by one and drops the moved card in its new slot. Redraw
 * then repaints each slot of that span, with a pause between steps. Peek shows or hides the faces
 * of the hand cards of seats 2 to 4, as Com.PeekOn says.
 */
#include "table/HandOrder.h"
#include "common/Pace.h"
#include "common/Shared.h"
#include "common/SoundFiles.h"
#include "engine/GameOnTable.h"
#include "engine/Model.h"
#include "engine/SeatTable.h"
#include "engine/Seats.h"
#include "layout/TableCodes.h"
#include "platform/Services.h"
#include "table/Animate.h"
#include "table/Paint.h"

#include <algorithm>

namespace {

// The sound plays without waiting, and Tbl.SoundBusy keeps what the player returns.
void SortSound() {
    if (Com.SoundMode != kSoundsOff)
        Tbl.SoundBusy = platform::Svc().sound->PlayAsync(Com.DataPath + QLatin1String(kSoundDealHands));
}

void TakeCard(BArray<int, 2>& cards, int to, int from) {
    cards(0, to) = cards(0, from);
    cards(1, to) = cards(1, from);
}

// A table laid out anew between the steps may have taken the places away.
PauseAnswer Redraw(BArray<int, 2>& cards, Places& places, int from, int to, const GameOnTable& mine) {
    // Only the span from lo to hi changed, so only that span is drawn again. A slot whose row 1 is
    // zero is empty and gets hidden.
    const int lo = std::min(from, to), hi = std::max(from, to);
    for (int k = lo; k <= hi; ++k) {
        PictureBox& place = places(k);
        if (cards(1, k) != 0) {
            if (!place.Visible()) place.SetVisible(true);
            // Faces show when Com.Pturn is 1 or peeking is on; otherwise the back (card 0) is
            // shown.
            const bool faceUp = Com.Pturn == 1 || Com.PeekOn;
            Card_Show(places, k, faceUp ? cards(0, k) : 0, kShowSilent);
        } else {
            place.SetPicture(QImage());
            place.SetVisible(false);
        }
        if (const PauseAnswer on = mine.Pause(kPaceStep); !on) return on;
    }
    places(hi).Refresh();
    return mine.Answer();
}

} // namespace

PauseAnswer Hand_Sort(BArray<int, 2>& cards, Places& places, int from, int to, const GameOnTable& mine) {
    // Any slot outside 2 to 6 leaves the hand as it is.
    if (from < 2 || from > 6 || to < 2 || to > 6) return mine.Answer();
    if (!Com.OldPeer) {
        const int keptCard = cards(0, from), keptRank = cards(1, from);
        SortSound();
        // A failed flight returns before any card moves.
        if (SeatOf(places).seat != 1) {
            if (const PauseAnswer flew = Card_Animate(places, from, places, to, mine); !flew) return flew;
        }
        if (from > to) {
            // From 5 to 2: slot 5 takes 4, 4 takes 3 and 3 takes 2, then slot 2 gets the kept
            // card.
            for (int k = from; k >= to + 1; --k)
                TakeCard(cards, k, k - 1);
        } else {
            for (int k = from; k <= to - 1; ++k)
                TakeCard(cards, k, k + 1);
        }
        cards(0, to) = keptCard;
        cards(1, to) = keptRank;
    }
    // With an old peer the cards are not moved here, but the span is still redrawn.
    return Redraw(cards, places, from, to, mine);
}

void Peek() {
    GoUpdateOpponents();
    TableForm& f = frmGrulm();
    struct SeatPlaces {
        int seat;
        Places* places;
        bool present;
    } seats[] = {
        {2, &f.Picture1, true}, {3, &f.Picture2, Tbl.Seat3Loaded}, {4, &f.Picture3, Tbl.Seat4Loaded}};
    // Goes slot by slot across the seats, so each slot turns on every opponent before the next
    // slot does. Seats 3 and 4 take part only when loaded.
    for (int s = 2; s <= 6; ++s) {
        for (const auto& sp : seats) {
            if (!sp.present || !sp.places->Exists(s)) continue;
            const SeatRecord& rec = SeatRecordOf(sp.seat);
            // Empty slots are left as they are.
            if (rec.RecCards(1, s) == 0) continue;
            if (Com.PeekOn) {
                Card_Show(*sp.places, s, rec.RecCards(0, s), kShowTurnedOver);
                (*sp.places)(s).ZOrder(0);
            } else {
                Card_Show(*sp.places, s, 0, kShowTurnedOver);
            }
        }
    }
    SortSound();
}
