/*
 * Connects the game-end and stale-game hooks to the shell: table pictures, animations, notices,
 * saved-game marks and the player's results. ReadScores and WriteScores move the four result
 * fields between a ProfileScores and the player's PlayerPrefs record through MirrorScores.
 * WriteScores also updates the record held in Prof.Prefs. GameEnd_Install also wraps the
 * profile-show hook so that the best runs follow the shown player.
 */
#include "shell/GameEndInstall.h"
#include "common/CopyCards.h"
#include "common/Shared.h"
#include "engine/Flow.h"
#include "engine/GameEnd.h"
#include "engine/ScoreFiles.h"
#include "engine/Stale.h"
#include "engine/Stats.h"
#include "engine/TableForm.h"
#include "shell/Profile.h"
#include "shell/SavedIdentity.h"
#include "shell/ShellState.h"
#include "table/CardFlow.h"
#include "table/Flash.h"
#include "table/LayoutApply.h"
#include "table/LayoutGameSize.h"
#include "table/Piles.h"
#include "table/TableState.h"

namespace {

// The results a player's record keeps, copied either way.
void MirrorScores(ProfileScores& s, PlayerPrefs& r, bool toRecord) {
    // The same four fields are copied; toRecord picks the direction for each through Mirror.
    Mirror(r.Games, s.Games, toRecord);
    Mirror(r.Wins, s.Wins, toRecord);
    Mirror(r.Margin, s.Margin, toRecord);
    Mirror(r.BestRuns, s.BestRuns, toRecord);
}

bool ReadScores(ProfileScores& out) {
    PlayerPrefs rec;
    // A record number below 2 counts as no player record; on false, out is left untouched.
    if (Prof.PlayerRecord < 2 || !Prefs_ReadRecord(Prof.PlayerRecord, &rec)) return false;
    MirrorScores(out, rec, false);
    return true;
}

bool WriteScores(const ProfileScores& in) {
    PlayerPrefs rec;
    if (Prof.PlayerRecord < 2 || !Prefs_ReadRecord(Prof.PlayerRecord, &rec)) return false;
    // Copied because MirrorScores takes a non-const reference.
    ProfileScores scores = in;
    MirrorScores(scores, rec, true);
    // When the write fails, Prof.Prefs keeps its old results.
    if (!Prefs_WriteRecord(Prof.PlayerRecord, rec)) return false;
    // The record in memory follows, so a later store of the options keeps the result.
    MirrorScores(scores, Prof.Prefs, true);
    return true;
}

} // namespace

void GameEnd_Install() {
    Stale_Install();
    Hooks.StatsAdd = StatsAdd;
    Hooks.StatsCk = StatsCk;
    StaleHooks.Stock_ShowBack = [] {
        // The back picture at index 5 is used for screens under 12001 twips wide or layout modes 2
        // and up; index 0 is used otherwise.
        const bool small = Tbl.ScreenWidthTwips < 12001 || Com.LayoutMode >= 2;
        frmGrulm().PicCenter(0).SetPicture(Tbl.Pic.FilePic[small ? 5 : 0]);
    };
    GameEndHooks.Scores_Read = ReadScores;
    GameEndHooks.Scores_Write = WriteScores;
    GameEndHooks.GameRecorded = [](std::int32_t id) { SavedGames_MarkRecorded(id); };
    GameEndHooks.GameEnded = [](std::int32_t id) { SavedGames_MarkEnded(id); };
    GameEndHooks.Peek = [] { frmGrulm().Table_Redraw(); };
    GameEndHooks.NoLoseAnimation = [] { return Shl.LoseAnimOff; };
    GameEndHooks.NoWinAnimation = [] { return Shl.WinAnimOff; };
    GameEndHooks.Flash = [](int index, const GameOnTable& mine) { return Flash(index, mine); };
    GameEndHooks.AnimateCardsFlow = [](int mode) { AnimateCardsFlow(mode); };
    GameEndHooks.HoldImages_Refresh = [] { HoldImages_Set(); };
    GameEndHooks.Notice_Fit = [] { Layout_Relay(Layout_ModeAsked()); };
    // Until the personality list is loaded only the main personality is known.
    GameEndHooks.Person_Index = [](const QString& name) {
        // The name is trimmed first, so surrounding spaces do not matter; any other name gives -1.
        return name.trimmed() == QLatin1String(kMainPersonality) ? 0 : -1;
    };
    // The best runs of all time follow the player who logs in.
    auto show = ProfHooks.ShowProfile;
    // The previous hook is captured and runs first when set, so installing adds to it instead of
    // replacing it.
    ProfHooks.ShowProfile = [show](bool startUp) {
        if (show) show(startUp);
        ChangeBestRun(Prof.Prefs.BestRuns);
    };
}
