#pragma once
// The records of the profile file: a person at the table and a player's whole profile, with the
// codec each is stored and read back through.
#include "common/BArray.h"
#include "common/Records.h"
#include "platform/RecordFile.h"

#include <QString>
#include <cstdint>

// One person at the table: the player (entry 0 of a profile) or an opponent.
// Also the record of the online avatar address book.
struct PlayerIdentity {
    QString Name;
    QString Avatar;      // picture file under the user folder's "Avatars"
    QString CommentSet;  // personality or comment-file name, or kDefaultPersonality / kNoComments
    int Level = 0;       // 0 Average, 1 Clever, 2 Ruthless
    int SoundChoice = 0; // 0 the personality's own sounds, 1 the custom set

    enum Field { kName, kAvatar, kCommentSet, kLevel, kSoundChoice };
    static constexpr RecordField kFields[] = {{"Name", 0, 20},
                                              {"Avatar", 20, 30},
                                              {"CommentSet", 50, 100},
                                              {"Level", 150, 2},
                                              {"SoundChoice", 152, 2}};
    static constexpr int kSize = 154;

    // A whole record; any other size is a caller's fault and throws.
    static PlayerIdentity Decode(const platform::RecordBuf& buf);
    platform::RecordBuf Encode() const;
    // The entry that starts at byte `at` of a larger record.
    static PlayerIdentity DecodeAt(const platform::RecordBuf& buf, int at);
    void EncodeAt(platform::RecordBuf& buf, int at) const;
    bool operator==(const PlayerIdentity&) const = default;
};
static_assert(FieldsFill(PlayerIdentity::kFields, PlayerIdentity::kSize));

// A player's profile. Booleans are kept as the stored integers (-1 / 0).
struct PlayerPrefs {
    std::int32_t FontColour = 0; // colours are 0x00BBGGRR
    std::int32_t MatColour = 0;
    std::int32_t DeckColour = 0; // 0: the default for the screen's depth
    int NumPlayers = 0;
    int NumCenters = 0;
    int CommentFontSize = 0;
    int LastBackground = 0;
    int SpeedIndex = 0;
    int AnimSteps = 0;
    int SoundMode = 0;
    int SoundSet = 0; // a stored 2 loads as 0
    int DeckStyle = 0;
    int CardBack = 0;     // 99 a plain colour
    int HoldViewLeft = 0; // twips of the screen
    int HoldViewTop = 0;
    int FontBackdrop = 0;
    int StatusBarShown = 0; // also the peek display
    int IntroOn = 0;
    int PlaceholderStyle = 0;
    int MenuStyle = 0; // 0 "Wood", 1 "Metallic"
    int SmallDisplay = 0;
    int AvatarShown = 0;
    int AutoSave = 0; // the move history
    int LoseAnimOff = 0;
    int WinAnimOff = 0;
    int SideSize = 0;
    int ForcedCards = 0;
    int DecksSeparate = 0;
    int NoWildAce = 0;
    // Best runs (c, r): c 0 the player's best run, 1 the player's best side run,
    // 2 the computer's best run, 3 the computer's best side run; r 0 side, 1 hand, 2 hold.
    BArray<int, 2> BestRuns{3, 2};
    // By game kind: 0 all, 1 to 3 the opponent's level, 4 to 6 two to four players.
    BArray<int, 1> Games{6};
    BArray<int, 1> Wins{6};
    BArray<int, 1> Margin{6};
    // 0 the player, 1 to 3 the opponents of seats 2 to 4.
    BArray<PlayerIdentity, 1> Identity{3};
    int BackgroundStretch = 0;
    BArray<int, 1> Reserved{3};

    enum Field {
        kFontColour,
        kMatColour,
        kDeckColour,
        kNumPlayers,
        kNumCenters,
        kCommentFontSize,
        kLastBackground,
        kSpeedIndex,
        kAnimSteps,
        kSoundMode,
        kSoundSet,
        kDeckStyle,
        kCardBack,
        kHoldViewLeft,
        kHoldViewTop,
        kFontBackdrop,
        kStatusBarShown,
        kIntroOn,
        kPlaceholderStyle,
        kMenuStyle,
        kSmallDisplay,
        kAvatarShown,
        kAutoSave,
        kLoseAnimOff,
        kWinAnimOff,
        kSideSize,
        kForcedCards,
        kDecksSeparate,
        kNoWildAce,
        kBestRuns,
        kGames,
        kWins,
        kMargin,
        kIdentity,
        kBackgroundStretch,
        kReserved
    };
    static constexpr RecordField kFields[] = {{"FontColour", 0, 4},
                                              {"MatColour", 4, 4},
                                              {"DeckColour", 8, 4},
                                              {"NumPlayers", 12, 2},
                                              {"NumCenters", 14, 2},
                                              {"CommentFontSize", 16, 2},
                                              {"LastBackground", 18, 2},
                                              {"SpeedIndex", 20, 2},
                                              {"AnimSteps", 22, 2},
                                              {"SoundMode", 24, 2},
                                              {"SoundSet", 26, 2},
                                              {"DeckStyle", 28, 2},
                                              {"CardBack", 30, 2},
                                              {"HoldViewLeft", 32, 2},
                                              {"HoldViewTop", 34, 2},
                                              {"FontBackdrop", 36, 2},
                                              {"StatusBarShown", 38, 2},
                                              {"IntroOn", 40, 2},
                                              {"PlaceholderStyle", 42, 2},
                                              {"MenuStyle", 44, 2},
                                              {"SmallDisplay", 46, 2},
                                              {"AvatarShown", 48, 2},
                                              {"AutoSave", 50, 2},
                                              {"LoseAnimOff", 52, 2},
                                              {"WinAnimOff", 54, 2},
                                              {"SideSize", 56, 2},
                                              {"ForcedCards", 58, 2},
                                              {"DecksSeparate", 60, 2},
                                              {"NoWildAce", 62, 2},
                                              {"BestRuns", 64, 24},
                                              {"Games", 88, 14},
                                              {"Wins", 102, 14},
                                              {"Margin", 116, 14},
                                              {"Identity", 130, 616},
                                              {"BackgroundStretch", 746, 2},
                                              {"Reserved", 748, 8}};
    static constexpr int kSize = 756;
    // The 16-bit options from NumPlayers to NoWildAce.
    static constexpr int kOptionCount = 26;

    static PlayerPrefs Decode(const platform::RecordBuf& buf);
    platform::RecordBuf Encode() const;
    // Clears the best runs, games, wins and margins.
    void ClearStatistics();
    bool operator==(const PlayerPrefs&) const = default;
};
static_assert(FieldsFill(PlayerPrefs::kFields, PlayerPrefs::kSize));
static_assert(PlayerPrefs::kFields[PlayerPrefs::kNoWildAce].offset == 62);

// A number as a 16-bit field keeps it: out-of-range numbers saturate rather than wrap into
// another meaning.
int Record_Clamp16(long long v);
