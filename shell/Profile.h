#pragma once
// The players' profiles: one 756-byte record per player in "Prefs.sav", the list
// of known players, loading a profile into the running program and storing the
// running options back.
//
// Record 1 is the header: its first identity names the player who played last
// and its options are the defaults of a new player. Records 2 and up are the
// players in the order they were added; player i of the list is record i + 1.
#include "common/BArray.h"
#include "common/Records.h"
#include "platform/RecordFile.h"
#include "shell/ProfileRecord.h"
#include "shell/ShellHooks.h"

#include <QString>
#include <cstdint>
#include <functional>

inline constexpr char kProfileFile[] = "Prefs.sav";
inline constexpr char kScoreFile[] = "scores.ran";
inline constexpr char kDefaultOpponent[] = "Grulm";
inline constexpr char kDefaultPersonality[] = "Default Personality";
inline constexpr char kNoComments[] = "No Comments";
// Width of a stored player name; longer names are cut to it at the login.
constexpr int kPlayerNameWidth = 20;

struct ProfileState {
    QString ProfileName;  // the player whose profile is loaded
    int PlayerRecord = 1; // the player's record; 1 while no player is known
    int PlayerCount = 0;
    BArray<QString, 1> PlayerNames{0}; // 1..PlayerCount, in record order
    bool PlayerKnown = false;          // ProfileName has a record, so its options may be stored
    PlayerPrefs Prefs;                 // the record last loaded or stored

    // Values of the table and the shell's menus that the profile carries.
    int HoldViewLeft = 0, HoldViewTop = 0; // twips of the screen
    bool BackgroundStretch = false;
    bool SmallDisplay = false;
    bool StatusBarShown = false;
    int MenuStyle = 0;
    bool IntroOff = false;

    // A failed write has been reported in this run.
    bool WriteWarned = false;
};

extern ProfileState Prof;
// Clears the profile state and the hooks.
void Profile_Reset();

QString Profile_Path();
// A name as the file keeps it: trimmed, cut to 20 Windows-1252 characters, trimmed again.
QString Profile_StoredName(const QString& name);
// Two names that are stored alike, ignoring case, belong to one player.
bool Profile_SameName(const QString& a, const QString& b);
// The index of the listed player of that name, 0 when none.
int Profile_FindPlayer(const QString& name);

// The header an installer leaves: the default options, no player yet, "Grulm" in every seat.
PlayerPrefs Profile_Defaults();
// On a fresh machine writes "Prefs.sav" (header and an empty first player record)
// and an empty "scores.ran" into DataPath; files already there are kept.
// Why the profile file cannot be read as one ("" when it can): not a plain file, empty, cut
// short, or records that no run of the game wrote.
QString Profile_FileFault(const QString& path);
// A damaged profile file is moved aside, beside the new one, and the player told; returns the
// name it was kept under, "" when the file was sound or missing.
QString Profile_KeepDamaged();
bool Profile_CreateDefaults(QString* error);

// Record access for the statistics, the opponents editor and the preferences.
int Prefs_RecordCount();
// False when the file or the record is missing.
bool Prefs_ReadRecord(int recno, PlayerPrefs* out);
// False, after one warning per run, when the file cannot be written.
bool Prefs_WriteRecord(int recno, const PlayerPrefs& rec);

// The running values a record loads as: out-of-range values corrected.
PlayerPrefs Profile_Corrected(const PlayerPrefs& rec, int screenWidthPx, int screenHeightPx);
// Puts a record's options into the running program (no file access).
void Profile_Apply(const PlayerPrefs& rec, bool startUp);
// Writes the running options into a record's option fields.
void Profile_StoreOptions(PlayerPrefs& rec);

// Builds the player list and loads the last player's profile.
void Get_Players(bool startUp = true);
// Loads record `record` (the header or the defaults when it is missing).
void Players_SetUp(int record, bool startUp = false);
// Derives the pace from the loaded options and lets the table apply the rest.
void Options_Apply();
// Stores the current player's name, avatar and options; with `reload` loads them again.
bool Prefs_Save(bool reload);
// At exit: finds or creates the current player's record and stores into it.
bool Prefs_Load();

// Seconds between two computer moves for a pace 0 to 5; `current` for any other.
double Profile_PauseFor(int speedIndex, double current);
// The background to show: 1..count a picture, count + 1 the plain colour.
int Profile_BackgroundChoice(int lastBackground, int backgroundCount, int gameBoardIndex, int colourDepth);
// The deck colour for a stored 0.
std::int32_t Profile_DefaultDeckColour(int colourDepth);
