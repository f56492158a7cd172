/*
 * Converts the 6038-byte saved-game record to and from SavedGame, placing each field at the offset
 * and size its kFields entry gives, and moves positions between that record and the running game.
 * Game_Capture fills Sav.Buffer from the live game. Game_AutoSave and MoveHistory_Write encode
 * that buffer into records of the backup file or the move-history file. Game_Restore reads record
 * Sav.SaveSlot of either file, checks it, resizes and clears the table, and puts the position on
 * it. RestartTurn picks that slot for a restart or an undo, and SavedGames_Install exposes the
 * operations through the hook tables.
 */
#include "shell/SavedGames.h"
#include "common/CopyCards.h"
#include "common/NetCodes.h"
#include "common/Pace.h"
#include "common/Shared.h"
#include "common/SoundFiles.h"
#include "common/TextForm.h"
#include "engine/Flow.h"
#include "engine/GameOnTable.h"
#include "engine/Model.h"
#include "engine/Plays.h"
#include "engine/Seats.h"
#include "engine/Stats.h"
#include "engine/TableForm.h"
#include "engine/TurnOrder.h"
#include "layout/TableCodes.h"
#include "platform/Services.h"
#include "shell/GameMirror.h"
#include "shell/Profile.h"
#include "shell/SaveWarning.h"
#include "shell/SavedGameCheck.h"
#include "shell/SavedIdentity.h"
#include "shell/ShellState.h"
#include "shell/Startup.h"
#include "table/TableHooks.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

// Shared by the capture, the saves and the restores: Buffer is both what the last capture produced
// and what the last read found, even when the read was refused.
SavedGamesState Sav;

namespace {

using platform::RecordBuf;

// Record size is SavedGame::kSize once opened by TempMoves_Open; closed by TempMoves_Open(false)
// and by SavedGames_Reset.
platform::RecordFile g_moves;

// Byte offset of a field in the record, e.g. At(kDeck) is 866.
int At(SavedGame::Field f) {
    return SavedGame::kFields[f].offset;
}

// Each cell is stored as a 16-bit value, so a field of N bytes needs an array of N/2 cells; Deck's
// 836 bytes need 418 cells. A mismatch throws before any byte is read or written.
void CheckSize(SavedGame::Field f, std::size_t cells) {
    if (static_cast<int>(cells) * 2 != SavedGame::kFields[f].size)
        throw std::logic_error(std::string("saved-game field ") + SavedGame::kFields[f].name +
                               " does not match its array");
}

// Arrays are stored with the first index varying fastest.
void Put(RecordBuf& b, SavedGame::Field f, const BArray<int, 1>& a) {
    // Only the count is checked, not the bounds, so an array whose lower bounds differ but whose
    // cell count matches still fits.
    CheckSize(f, a.Count());
    int off = At(f);
    for (int i = a.LBound(1); i <= a.UBound(1); ++i, off += 2)
        b.SetI16(off, a(i));
}
// The inner loop walks the first index, so cell (i, j) lands at At(f) + 2 * ((j - LBound(2)) *
// extent(1) + (i - LBound(1))).
void Put(RecordBuf& b, SavedGame::Field f, const BArray<int, 2>& a) {
    CheckSize(f, a.Count());
    int off = At(f);
    for (int j = a.LBound(2); j <= a.UBound(2); ++j)
        for (int i = a.LBound(1); i <= a.UBound(1); ++i, off += 2)
            b.SetI16(off, a(i, j));
}
// Three-dimensional fields follow the same order, with the third index varying slowest.
void Put(RecordBuf& b, SavedGame::Field f, const BArray<int, 3>& a) {
    CheckSize(f, a.Count());
    int off = At(f);
    for (int k = a.LBound(3); k <= a.UBound(3); ++k)
        for (int j = a.LBound(2); j <= a.UBound(2); ++j)
            for (int i = a.LBound(1); i <= a.UBound(1); ++i, off += 2)
                b.SetI16(off, a(i, j, k));
}
// The Get overloads mirror the Put overloads cell for cell, so a decoded array matches what Encode
// wrote.
void Get(const RecordBuf& b, SavedGame::Field f, BArray<int, 1>& a) {
    CheckSize(f, a.Count());
    int off = At(f);
    for (int i = a.LBound(1); i <= a.UBound(1); ++i, off += 2)
        a(i) = b.I16(off);
}
void Get(const RecordBuf& b, SavedGame::Field f, BArray<int, 2>& a) {
    CheckSize(f, a.Count());
    int off = At(f);
    for (int j = a.LBound(2); j <= a.UBound(2); ++j)
        for (int i = a.LBound(1); i <= a.UBound(1); ++i, off += 2)
            a(i, j) = b.I16(off);
}
void Get(const RecordBuf& b, SavedGame::Field f, BArray<int, 3>& a) {
    CheckSize(f, a.Count());
    int off = At(f);
    for (int k = a.LBound(3); k <= a.UBound(3); ++k)
        for (int j = a.LBound(2); j <= a.UBound(2); ++j)
            for (int i = a.LBound(1); i <= a.UBound(1); ++i, off += 2)
                a(i, j, k) = b.I16(off);
}

// The header's single values, in field order.
template <typename G> auto HeaderFields(G& g) {
    // The template serves both Decode (mutable game, int pointers) and Encode (const game, const
    // int pointers), because decltype(&g.Pturn) takes on the constness of G. The 13 entries cover
    // offsets 0 to 24.
    return std::array<std::pair<SavedGame::Field, decltype(&g.Pturn)>, 13>{{
        {SavedGame::kNoWildAce, &g.NoWildAce},
        {SavedGame::kPturn, &g.Pturn},
        {SavedGame::kSeatSideCount, &g.SeatSideCount},
        {SavedGame::kPlayerSideCount, &g.PlayerSideCount},
        {SavedGame::kSeatSideStack, &g.SeatSideStack},
        {SavedGame::kPlayerSideStack, &g.PlayerSideStack},
        {SavedGame::kDeckCount, &g.DeckCount},
        {SavedGame::kUsedCount, &g.UsedCount},
        {SavedGame::kHandCount, &g.HandCount},
        {SavedGame::kSideSize, &g.SideSize},
        {SavedGame::kForcedCards, &g.ForcedCards},
        {SavedGame::kNumCenters, &g.NumCenters},
        {SavedGame::kNumPlayers, &g.NumPlayers},
    }};
}

} // namespace

// Reuses the const lookup and drops const from its result; the object reached through *this is
// itself non-const here.
BArray<int, 2>& SavedGame::Side(int seat) {
    return const_cast<BArray<int, 2>&>(static_cast<const SavedGame&>(*this).Side(seat));
}
const BArray<int, 2>& SavedGame::Side(int seat) const {
    static constexpr BArray<int, 2> SavedGame::*kSides[] = {&SavedGame::PlayerSide, &SavedGame::Seat2Side,
                                                            &SavedGame::Seat3Side, &SavedGame::Seat4Side};
    // Seat 1 maps to PlayerSide and seats 2 to 4 to Seat2Side to Seat4Side, e.g. seat 3 gives
    // index 2. Any other seat throws rather than reading past the table.
    if (seat < 1 || seat > 4) throw std::out_of_range("no side pile for seat " + std::to_string(seat));
    return this->*kSides[seat - 1];
}
BArray<int, 2>& SavedGame::Cards(int seat) {
    return const_cast<BArray<int, 2>&>(static_cast<const SavedGame&>(*this).Cards(seat));
}
const BArray<int, 2>& SavedGame::Cards(int seat) const {
    static constexpr BArray<int, 2> SavedGame::*kCards[] = {&SavedGame::PlayerCards, &SavedGame::Seat2Cards,
                                                            &SavedGame::Seat3Cards, &SavedGame::Seat4Cards};
    // Same mapping as Side, over the card-slot arrays.
    if (seat < 1 || seat > 4) throw std::out_of_range("no card slots for seat " + std::to_string(seat));
    return this->*kCards[seat - 1];
}

SavedGame SavedGame::Decode(const RecordBuf& buf) {
    // A short or long buffer throws; SavedGame_Read checks the size first and returns an empty
    // game instead.
    if (buf.Size() != kSize) throw std::invalid_argument("a saved game is 6038 bytes");
    SavedGame g;
    for (auto [field, value] : HeaderFields(g))
        *value = buf.I16(At(field));
    // Only a record carrying the mark has an identity. Otherwise GameId stays 0, and the 10 bytes
    // from the mark up to Reserved (offsets 26 to 35) are kept raw in Unmarked so that Encode can
    // write them back.
    if (buf.I16(At(kIdentityMark)) == kIdentityMarkValue) {
        g.GameId = buf.I32(At(kGameId));
        g.Recorded = buf.Bool(At(kRecorded));
        g.Ended = buf.Bool(At(kEnded));
    } else {
        g.Unmarked = buf.Bytes().mid(At(kIdentityMark), At(kReserved) - At(kIdentityMark));
    }
    // Reserved and Unused are copied without interpretation, so a decode followed by an encode
    // preserves them.
    g.Reserved = buf.Bytes().mid(At(kReserved), kFields[kReserved].size);
    Get(buf, kDeck, g.Deck);
    Get(buf, kUsed, g.Used);
    Get(buf, kPlayerSide, g.PlayerSide);
    Get(buf, kSeat2Side, g.Seat2Side);
    Get(buf, kSeat3Side, g.Seat3Side);
    Get(buf, kSeat4Side, g.Seat4Side);
    Get(buf, kSideCounts, g.SideCounts);
    Get(buf, kSideStacks, g.SideStacks);
    Get(buf, kPlayerCards, g.PlayerCards);
    Get(buf, kSeat2Cards, g.Seat2Cards);
    Get(buf, kSeat3Cards, g.Seat3Cards);
    Get(buf, kSeat4Cards, g.Seat4Cards);
    Get(buf, kCenter, g.Center);
    Get(buf, kCenterCount, g.CenterCount);
    Get(buf, kOppHold, g.OppHold);
    Get(buf, kPlayerHold, g.PlayerHold);
    Get(buf, kHoldDepth, g.HoldDepth);
    Get(buf, kHoldType, g.HoldType);
    Get(buf, kPlayerHoldCount, g.PlayerHoldCount);
    g.Unused = buf.Bytes().mid(At(kUnused), kFields[kUnused].size);
    // Name occupies the last 30 bytes of the record.
    g.Name = buf.Text(At(kName), kFields[kName].size);
    return g;
}

RecordBuf SavedGame::Encode() const {
    // Starts from zeros, so any span that nothing below writes is zero in the output.
    QByteArray bytes(kSize, '\0');
    const struct {
        int at;
        const QByteArray& kept;
        int size;
    } keptAsFound[] = {{At(kIdentityMark), Unmarked, At(kReserved) - At(kIdentityMark)},
                       {At(kReserved), Reserved, kFields[kReserved].size},
                       {At(kUnused), Unused, kFields[kUnused].size}};
    // The raw spans go first and the typed fields are written over them afterwards. left(k.size)
    // stops a kept array that is longer than its field from spilling into the next field.
    for (const auto& k : keptAsFound) {
        const QByteArray raw = k.kept.left(k.size);
        bytes.replace(k.at, raw.size(), raw);
    }
    RecordBuf b(bytes);
    for (auto [field, value] : HeaderFields(*this))
        b.SetI16(At(field), *value);
    // With no identity, the Unmarked bytes copied above stay, so an unmarked record round-trips
    // unchanged. With one, the mark, id and flags overwrite those 10 bytes.
    if (GameId != 0) {
        b.SetI16(At(kIdentityMark), kIdentityMarkValue);
        b.SetI32(At(kGameId), GameId);
        b.SetBool(At(kRecorded), Recorded);
        b.SetBool(At(kEnded), Ended);
    }
    Put(b, kDeck, Deck);
    Put(b, kUsed, Used);
    Put(b, kPlayerSide, PlayerSide);
    Put(b, kSeat2Side, Seat2Side);
    Put(b, kSeat3Side, Seat3Side);
    Put(b, kSeat4Side, Seat4Side);
    Put(b, kSideCounts, SideCounts);
    Put(b, kSideStacks, SideStacks);
    Put(b, kPlayerCards, PlayerCards);
    Put(b, kSeat2Cards, Seat2Cards);
    Put(b, kSeat3Cards, Seat3Cards);
    Put(b, kSeat4Cards, Seat4Cards);
    Put(b, kCenter, Center);
    Put(b, kCenterCount, CenterCount);
    Put(b, kOppHold, OppHold);
    Put(b, kPlayerHold, PlayerHold);
    Put(b, kHoldDepth, HoldDepth);
    Put(b, kHoldType, HoldType);
    Put(b, kPlayerHoldCount, PlayerHoldCount);
    b.SetText(At(kName), kFields[kName].size, Name);
    return b;
}

SavedGame SavedGame_Read(platform::RecordFile& file, int record) {
    const RecordBuf raw = file.Read(record);
    // A record of the wrong size, such as one past the end, gives a default game whose Pturn of 0
    // makes HoldsGame false and SavedGame_Fault report it.
    return raw.Size() == SavedGame::kSize ? SavedGame::Decode(raw) : SavedGame{};
}

void SavedGames_Reset() {
    // Replaces every field with its default, so the buffer, slot and flags all start fresh along
    // with the closed move history.
    Sav = SavedGamesState{};
    g_moves.Close();
}

platform::RecordFile& MoveHistoryFile() {
    return g_moves;
}

void MoveHistory_Write(int record) {
    // Writes only while the move log is on and its file is open, and never to a record below 1. A
    // failed write warns with the file's path and error.
    if (Shl.MoveLogOn && g_moves.IsOpen() && record >= 1 && !g_moves.Write(record, Sav.Buffer.Encode()))
        SaveFailed_Warn(g_moves.Path(), g_moves.ErrorString());
}

void MoveHistory_Restart() {
    // Record 1 is the position at the start of the history; an undo at MoveCounter 2 reads it
    // back.
    Com.MoveCounter = 1;
    Game_Capture();
    MoveHistory_Write(1);
}

namespace {

void WriteAuto(int record, const RecordBuf& rec) {
    platform::RecordFile& file = SavedGameFile();
    // Every automatic save goes to the same saved-game file; a failure warns but does not stop the
    // remaining writes.
    if (!file.Write(record, rec)) SaveFailed_Warn(Com.DataPath + "backup.sav", file.ErrorString());
}

// Whether a stored game can be played over the present connection; tells the user when not.
bool FitsConnection(const SavedGame& g) {
    const QString& peer = Com.PeerVersion;
    // The player count must equal the connected seats plus one, e.g. NetGame 1 needs a 2-player
    // game. The peer must be newer than kVersionDefaultRules, and a 4-center game also needs a
    // peer newer than kOldPeerVersion.
    const bool fits = g.NumPlayers == Com.NetGame + 1 && Version_Above(peer, kVersionDefaultRules) &&
                      !(g.NumCenters == 4 && Version_AtMost(peer, kOldPeerVersion));
    if (fits) return true;
    // The message depends only on the peer's version, tried from the newest bracket down.
    if (Version_Above(peer, kOldPeerVersion)) {
        platform::MsgBox(QStringLiteral("You don't have enough players to play this saved game.\r\n"
                                        "Connect to all players first, then Send the Saved game."),
                         platform::vbCritical, "Saved Game for" + NumStr(g.NumPlayers) + " players");
    } else if (Version_Above(peer, kVersionDefaultRules)) {
        platform::MsgBox(QStringLiteral("This saved game uses features that your opponent's program "
                                        "does not support."),
                         platform::vbCritical,
                         "Saved Game for" + NumStr(g.NumPlayers) + " players and" + NumStr(g.NumCenters) +
                             " centers");
    } else {
        platform::MsgBox(QStringLiteral("Your opponent's program is not compatible with saved games."),
                         platform::vbCritical, QStringLiteral("Unable to send a saved game."));
    }
    return false;
}

// Puts a checked record's position into the card tables and the seat records.
void PutOnTable(const SavedGame& g) {
    // Works on a copy because the mirror call takes its game by non-const reference.
    SavedGame from = g;
    SavedGame_Mirror(from, true);
}

} // namespace

void Game_Capture() {
    // When a save was asked for while a remote seat may be moving, the opponents are updated first
    // so that the capture sees their latest position.
    if (Sav.SaveMidTurn && Com.Pturn != 1) GoUpdateOpponents();
    SavedGame g;
    // Stored as -1 for true and 0 for false; Game_Restore treats any non-zero value as true.
    g.NoWildAce = Com.NoWildAce ? -1 : 0;
    g.Pturn = Com.Pturn;
    g.SideSize = Com.SideSize;
    g.ForcedCards = Com.ForcedCards;
    g.NumCenters = Com.NumCenters;
    g.NumPlayers = Com.NumPlayers;
    g.GameId = Eng.GameId;
    g.Recorded = Eng.Recorded;
    // The header values above come from Com and Eng. The remaining fields come through the same
    // mirror call PutOnTable makes, here with its flag false.
    SavedGame_Mirror(g, false);
    Sav.Buffer = g;
}

void Game_AutoSave() {
    Game_Capture();
    // An empty table is no turn start: the last one kept stays.
    if (!Sav.Buffer.HoldsCards()) return;
    const bool odd = Eng.TurnCount % 2 != 0;
    // Turn 3 goes to record 12, turn 4 to record 11, and the deal (turn 0) to record 12.
    // RestartTurn picks the slot with the same parity rule.
    Sav.SaveSlot = odd || Eng.TurnCount == 0 ? kAutoSaveOdd : kAutoSaveEven;
    Sav.Buffer.Name = QStringLiteral("AutoSave");
    const RecordBuf rec = Sav.Buffer.Encode();
    WriteAuto(Sav.SaveSlot, rec);
    // Record 14 receives every automatic save, whatever the turn.
    WriteAuto(kAutoSaveCopy, rec);
    if (Eng.TurnCount == 0) {
        // The deal: a restart of the first turn and of the game both start here, and the game
        // is this run's own.
        WriteAuto(kAutoSaveEven, rec);
        WriteAuto(kGameStart, rec);
        Sav.DealtThisRun = true;
    }
}

namespace {

// The stored game in the slot Sav.SaveSlot names, or nothing when it cannot be restored here.
std::optional<SavedGame> ReadRestorable(platform::RecordFile& file) {
    // Sav.Buffer takes the record even when it is then refused.
    const SavedGame g = SavedGame_Read(file, Sav.SaveSlot);
    Sav.Buffer = g;
    if (!SavedGame_Fault(g).isEmpty()) {
        platform::MsgBox(QStringLiteral("This saved game is empty or damaged."), platform::vbExclamation,
                         QStringLiteral("Restore"));
        return std::nullopt;
    }
    // Only a network game needs the connection check; a local game accepts any record without a
    // fault.
    if (Com.NetGame != 0 && !FitsConnection(g)) return std::nullopt;
    return g;
}

void TakeGameSize(TableForm& f, const SavedGame& g, bool sameTurn) {
    // The previous size is kept so Game_Restore can tell whether the layout must change.
    Com.PrevPlayers = Com.NumPlayers;
    Com.PrevCenters = Com.NumCenters;
    if (!sameTurn) f.StatusBar_Clear();
    Com.ForcedCards = g.ForcedCards;
    Com.NumPlayers = g.NumPlayers;
    Com.SideSize = g.SideSize;
    // Each player brings one deck, e.g. 3 players make 156 cards.
    Com.TotalCards = Com.NumPlayers * 52;
    Com.NumCenters = g.NumCenters;
}

void PlayRestoreSound(bool fromSaves) {
    if (Com.SoundMode == kSoundsOff || Com.TutorialMode) return;
    // A game chosen from the saved-game file sounds like a deal. A turn restart, or any read from
    // the move history, plays the restore sound.
    const bool chosenGame = fromSaves && !Com.RestartingTurn;
    platform::Svc().sound->PlayAsync(Com.DataPath + QLatin1String(chosenGame ? kSoundDeal : kSoundRestore));
}

void ShowRestored(TableForm& f) {
    if (Com.NetGame == 0) f.Stacks_ShowCounts(true);
    Sav.DealtThisRun = true;
    if (Com.NetGame == 0) f.Table_Redraw();
    Hooks.Rules_ShowCaption();
    f.Counter_Refresh();
    // On the human's turn the working set holds the seat that played last, as after a turn.
    SeatRecord& shown = SeatRecordOf(Com.Pturn >= 2 ? Com.Pturn : Com.NumPlayers);
    SeatRecord_Copy(shown, false);
    // The counts show at once, not at the next move: that seat's, the runs as they stand (a
    // game chosen anew counts afresh) and the wild cards.
    f.StatusBar_Player(shown);
    Stats_ShowRuns();
    f.WildUpdate();
    Com.KeepSidePicture = true;
}

// Answers whether the restored game goes on after the pause: a game put on the table
// meanwhile, or a closing program, is not the restored one to play on.
PauseAnswer ShowWhoseTurn(TableForm& f) {
    // Created before the pause so that Pause and Answer can tell whether another game replaced
    // this one, or the program began closing, in the meantime.
    const GameOnTable mine;
    if (Com.Pturn == 1) {
        // A tutorial's prepared position is a turn no one has played yet.
        f.Label9(kLblMessage)
            .SetCaption(Com.TutorialMode ? QString() : QStringLiteral("It's still your turn."));
        f.ImgTurn1.SetVisible(true);
        f.ImgTurn2.SetVisible(false);
        return mine.Answer();
    }
    f.Label9(kLblMessage).SetCaption(QStringLiteral("It's NOT your turn."));
    f.ImgTurn2.SetVisible(true);
    f.ImgTurn1.SetVisible(false);
    // A network game does not wait here.
    return mine.Pause(Com.NetGame == 0 ? kPaceNotYourTurn : 0);
}

} // namespace

void Game_Restore(platform::RecordFile& file) {
    // The turn loop works on the tables a restore would replace under it.
    if (Eng.CompTurnActive) {
        Sav.DialogCancelled = true;
        return;
    }
    Sav.DialogCancelled = false;
    TableForm& f = frmGrulm();
    // The file is told apart by identity, not by name: only the saved-game file itself counts as a
    // game chosen from the saves.
    const bool fromSaves = &file == &SavedGameFile();
    // A turn restarted or a play undone goes on with the game on the table; a resumed turn of the
    // last run starts that game here, without the sound and move history of a game chosen anew.
    const bool sameGame = Com.RestartingTurn || Com.UndoRequested;
    const bool sameTurn = sameGame || Sav.ResumePending;
    // A refused record returns before anything on the table changes.
    const std::optional<SavedGame> read = ReadRestorable(file);
    if (!read) {
        Sav.DialogCancelled = true;
        return;
    }
    const SavedGame& g = *read;

    // From here on the table takes the stored game.
    const std::int32_t tableId = Eng.GameId;
    const bool tableRecorded = Eng.Recorded;
    if (!sameGame) {
        Game_Begin(true);
        SavedIdentity_Take(g, fromSaves, tableId, tableRecorded);
    }
    TakeGameSize(f, g, sameTurn);
    PlayRestoreSound(fromSaves);
    // A record without a side-pile size gets 19.
    if (Com.SideSize == 0) Com.SideSize = 19;
    // The layout is rebuilt only when the player or center count changed, and it is told the
    // previous size.
    if (Com.NumPlayers != Com.PrevPlayers || Com.NumCenters != Com.PrevCenters)
        f.Layout_SetGameSize(Com.PrevPlayers, Com.PrevCenters);
    f.Table_Clear();
    Com.NoWildAce = g.NoWildAce != 0;
    Com.Pturn = g.Pturn;
    // Called after Pturn is set from the record and before the position goes on the table.
    WhosOnFirst();
    PutOnTable(g);
    // A turn restarted or a play undone keeps the starts of the turns that Previous Turn goes back to.
    if (!Com.RestartingTurn && !Com.UndoRequested) {
        // Both automatic slots take the restored position, marked as not ended, so Previous Turn
        // at either parity returns here. The identity written is the one the table holds after
        // SavedIdentity_Take.
        SavedGame kept = g;
        kept.GameId = Eng.GameId;
        kept.Recorded = Eng.Recorded;
        kept.Ended = false;
        const RecordBuf rec = kept.Encode();
        WriteAuto(kAutoSaveEven, rec);
        WriteAuto(kAutoSaveOdd, rec);
    }
    // The label skips the name's first two characters and trims the rest, e.g. "1 Mine " becomes
    // "Mine".
    if (Com.RecoverPending == 1) Sav.RecoveredLabel = g.Name.mid(2).trimmed();
    ShowRestored(f);
    Sav.ResumePending = false;
    // A restored game starts a new move history.
    if (Shl.MoveLogOn && !sameTurn) MoveHistory_Restart();
    // Stops without starting play when a game put on the table meanwhile, or a closing program,
    // ended the pause.
    if (!ShowWhoseTurn(f)) return;
    // A recovery leaves the restored table waiting instead of starting the turn.
    if (Com.RecoverPending == 1) return;
    // The human's turn enables piles 1 to 10 of Picture7; any other turn goes straight to the
    // computer.
    if (Com.Pturn == 1)
        f.Piles_EnableRange(f.Picture7, true, 1, 10);
    else
        Hooks.ComputerTurn();
}

void TempMoves_Open(bool open) {
    if (open) {
        // The move log is on exactly when the file opens; a failed open leaves it off and warns.
        Shl.MoveLogOn = g_moves.Open(Com.DataPath + "~tempmoves.sav", SavedGame::kSize);
        if (!Shl.MoveLogOn) SaveFailed_Warn(Com.DataPath + "~tempmoves.sav", g_moves.ErrorString());
    } else {
        g_moves.Close();
        Shl.MoveLogOn = false;
        // Closing the history also sets the turn count back to 0.
        Eng.TurnCount = 0;
    }
}

void RestartTurn() {
    // A play, discard or restart still on the stack, or a game being dealt, finishes first.
    if (Eng.PlayBusy || Game_Starting()) {
        Com.RestartingTurn = false;
        Com.UndoRequested = false;
        return;
    }
    // Held for the whole restart, so that a second restart or a play arriving meanwhile sees
    // PlayBusy and returns at once.
    PlayBusyScope busy;
    const QString title = QStringLiteral("Restart Turn");
    auto refuse = [&](const QString& text, int style) {
        platform::MsgBox(text, style, title);
        // A raised flag would otherwise mislead the next table reset.
        Com.RestartingTurn = false;
        Com.UndoRequested = false;
    };
    if (Com.NetGame != 0) {
        refuse(QStringLiteral("Restart turn cannot be used during an Internet game"),
               platform::vbInformation);
        return;
    }
    if (!Shl.MoveLogOn) {
        refuse(QStringLiteral("The AutoSave box from the Game Menu, Restore Game option,\r\n"
                              "must be checked to use this option."),
               platform::vbOKOnly);
        return;
    }
    // The flag is set by ShowRestored; without it there is no turn start to go back to.
    if (!Com.KeepSidePicture) {
        refuse(QStringLiteral("Huh? No turn to restart! (?)"), platform::vbOKOnly);
        return;
    }
    Sav.TurnRestarted = true;
    if (Com.RestartingTurn) {
        // The turn's start is in the automatic slot of the same parity, e.g. turn 5 reads record
        // 12.
        Sav.SaveSlot = Eng.TurnCount % 2 != 0 ? kAutoSaveOdd : kAutoSaveEven;
        Game_Restore(SavedGameFile());
        Com.RestartingTurn = false;
        if (Sav.DialogCancelled) return;
        // Takes back as many plays as the human made this turn, then starts the move history again
        // from the restored position.
        Stats_TakeBack(static_cast<int>(Eng.HumanPlays.size()));
        MoveHistory_Restart();
    } else if (Com.UndoRequested) {
        if (Com.MoveCounter > 1) {
            // The previous move's record, e.g. MoveCounter 3 reads record 2. On success the
            // counter drops to 2 and one play is taken back.
            Sav.SaveSlot = Com.MoveCounter - 1;
            Game_Restore(g_moves);
            Com.UndoRequested = false;
            if (!Sav.DialogCancelled) {
                Com.MoveCounter -= 1;
                Stats_TakeBack(1);
            }
        } else {
            // At the first move there is nothing to undo, so only the flag is cleared.
            Com.UndoRequested = false;
        }
    } else {
        Com.UndoRequested = false;
    }
}

void SavedGames_Install() {
    // Each hook forwards to the function above, so the game flow, the profile and the Undo panel
    // reach these operations without including this file.
    Hooks.Game_AutoSave = [] { Game_AutoSave(); };
    Hooks.Game_Capture = [] { Game_Capture(); };
    Hooks.MoveHistory_Write = [](int record) { MoveHistory_Write(record); };
    Hooks.MoveLogOn = [] { return Shl.MoveLogOn; };
    ProfHooks.TempMovesOpen = [](bool open) { TempMoves_Open(open); };
    RestartTurnHook = [] { RestartTurn(); };
}
