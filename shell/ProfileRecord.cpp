/*
 * Converts the profile file's records to and from the in-memory structs, one field at a time at
 * the offsets the field tables give. PlayerIdentity is a 154-byte entry and can stand alone or sit
 * inside a larger record. PlayerPrefs is the 756-byte record and holds four such entries.
 * Whole-record Decode calls check the buffer size first. Every number is saturated to 16 bits on
 * the way out.
 */
#include "shell/ProfileRecord.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using platform::RecordBuf;

// Saturates rather than wraps: 40000 is stored as 32767 and -40000 as -32768, so a stored flag or
// count never flips sign.
int Record_Clamp16(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -32768, 32767));
}

namespace {

// The 16-bit options in record order, NumPlayers first.
constexpr int PlayerPrefs::*kOptions[PlayerPrefs::kOptionCount] = {
    &PlayerPrefs::NumPlayers,       &PlayerPrefs::NumCenters,     &PlayerPrefs::CommentFontSize,
    &PlayerPrefs::LastBackground,   &PlayerPrefs::SpeedIndex,     &PlayerPrefs::AnimSteps,
    &PlayerPrefs::SoundMode,        &PlayerPrefs::SoundSet,       &PlayerPrefs::DeckStyle,
    &PlayerPrefs::CardBack,         &PlayerPrefs::HoldViewLeft,   &PlayerPrefs::HoldViewTop,
    &PlayerPrefs::FontBackdrop,     &PlayerPrefs::StatusBarShown, &PlayerPrefs::IntroOn,
    &PlayerPrefs::PlaceholderStyle, &PlayerPrefs::MenuStyle,      &PlayerPrefs::SmallDisplay,
    &PlayerPrefs::AvatarShown,      &PlayerPrefs::AutoSave,       &PlayerPrefs::LoseAnimOff,
    &PlayerPrefs::WinAnimOff,       &PlayerPrefs::SideSize,       &PlayerPrefs::ForcedCards,
    &PlayerPrefs::DecksSeparate,    &PlayerPrefs::NoWildAce};
// NumPlayers is enum 3, and 3 + 26 - 1 = 28 is NoWildAce, so entry i of kOptions is read and
// written at kFields[kNumPlayers + i]. An option added to the enum but not to the table, or the
// reverse, fails here.
static_assert(PlayerPrefs::kNumPlayers + PlayerPrefs::kOptionCount - 1 == PlayerPrefs::kNoWildAce);

// The message names the record type and both sizes, for example "PlayerPrefs needs 756 bytes, got
// 154".
void ProfileCheckSize(const RecordBuf& buf, int size, const char* what) {
    if (buf.Size() != size)
        throw std::invalid_argument(std::string(what) + " needs " + std::to_string(size) + " bytes, got " +
                                    std::to_string(buf.Size()));
}

int Off(PlayerPrefs::Field f) {
    return PlayerPrefs::kFields[f].offset;
}
int IdOff(PlayerIdentity::Field f) {
    return PlayerIdentity::kFields[f].offset;
}
int IdWidth(PlayerIdentity::Field f) {
    return PlayerIdentity::kFields[f].size;
}

// c runs fastest: c 3, r 2 gives 64 + 2 * 11 = 86, the last two bytes of the 24-byte field at 64.
int BestRunOffset(int c, int r) {
    return Off(PlayerPrefs::kBestRuns) + 2 * (c + 4 * r);
}

} // namespace

// Only a buffer of exactly 154 bytes is accepted; the entry is then read from byte 0.
PlayerIdentity PlayerIdentity::Decode(const RecordBuf& buf) {
    ProfileCheckSize(buf, kSize, "PlayerIdentity");
    return DecodeAt(buf, 0);
}

RecordBuf PlayerIdentity::Encode() const {
    RecordBuf buf(kSize);
    EncodeAt(buf, 0);
    return buf;
}

// There is no size check here; PlayerPrefs::Decode passes at = 130 + e * 154.
PlayerIdentity PlayerIdentity::DecodeAt(const RecordBuf& buf, int at) {
    PlayerIdentity id;
    id.Name = buf.Text(at + IdOff(kName), IdWidth(kName));
    id.Avatar = buf.Text(at + IdOff(kAvatar), IdWidth(kAvatar));
    id.CommentSet = buf.Text(at + IdOff(kCommentSet), IdWidth(kCommentSet));
    id.Level = buf.I16(at + IdOff(kLevel));
    id.SoundChoice = buf.I16(at + IdOff(kSoundChoice));
    return id;
}

// The text fields are written at their fixed widths, and the two numbers are clamped to 16 bits.
void PlayerIdentity::EncodeAt(RecordBuf& buf, int at) const {
    buf.SetText(at + IdOff(kName), IdWidth(kName), Name);
    buf.SetText(at + IdOff(kAvatar), IdWidth(kAvatar), Avatar);
    buf.SetText(at + IdOff(kCommentSet), IdWidth(kCommentSet), CommentSet);
    buf.SetI16(at + IdOff(kLevel), Record_Clamp16(Level));
    buf.SetI16(at + IdOff(kSoundChoice), Record_Clamp16(SoundChoice));
}

PlayerPrefs PlayerPrefs::Decode(const RecordBuf& buf) {
    ProfileCheckSize(buf, kSize, "PlayerPrefs");
    PlayerPrefs p;
    p.FontColour = buf.I32(Off(kFontColour));
    p.MatColour = buf.I32(Off(kMatColour));
    p.DeckColour = buf.I32(Off(kDeckColour));
    for (int i = 0; i < kOptionCount; ++i)
        p.*kOptions[i] = buf.I16(kFields[kNumPlayers + i].offset);
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 3; ++c)
            p.BestRuns(c, r) = buf.I16(BestRunOffset(c, r));
    for (int k = 0; k <= 6; ++k) {
        p.Games(k) = buf.I16(Off(kGames) + 2 * k);
        p.Wins(k) = buf.I16(Off(kWins) + 2 * k);
        p.Margin(k) = buf.I16(Off(kMargin) + 2 * k);
    }
    // Entry 3 starts at 592 and ends at 746, where BackgroundStretch begins.
    for (int e = 0; e <= 3; ++e)
        p.Identity(e) = PlayerIdentity::DecodeAt(buf, Off(kIdentity) + e * PlayerIdentity::kSize);
    p.BackgroundStretch = buf.I16(Off(kBackgroundStretch));
    for (int i = 0; i <= 3; ++i)
        p.Reserved(i) = buf.I16(Off(kReserved) + 2 * i);
    return p;
}

// Each field is written into a fresh 756-byte buffer. Because values are clamped, decoding the
// result matches the struct only when every number fits in 16 bits.
RecordBuf PlayerPrefs::Encode() const {
    RecordBuf buf(kSize);
    buf.SetI32(Off(kFontColour), FontColour);
    buf.SetI32(Off(kMatColour), MatColour);
    buf.SetI32(Off(kDeckColour), DeckColour);
    for (int i = 0; i < kOptionCount; ++i)
        buf.SetI16(kFields[kNumPlayers + i].offset, Record_Clamp16(this->*kOptions[i]));
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 3; ++c)
            buf.SetI16(BestRunOffset(c, r), Record_Clamp16(BestRuns(c, r)));
    for (int k = 0; k <= 6; ++k) {
        buf.SetI16(Off(kGames) + 2 * k, Record_Clamp16(Games(k)));
        buf.SetI16(Off(kWins) + 2 * k, Record_Clamp16(Wins(k)));
        buf.SetI16(Off(kMargin) + 2 * k, Record_Clamp16(Margin(k)));
    }
    for (int e = 0; e <= 3; ++e)
        Identity(e).EncodeAt(buf, Off(kIdentity) + e * PlayerIdentity::kSize);
    buf.SetI16(Off(kBackgroundStretch), Record_Clamp16(BackgroundStretch));
    for (int i = 0; i <= 3; ++i)
        buf.SetI16(Off(kReserved) + 2 * i, Record_Clamp16(Reserved(i)));
    return buf;
}

// The options, colours and identities stay as they are, so the player's settings outlive a
// statistics reset.
void PlayerPrefs::ClearStatistics() {
    BestRuns.Clear();
    Games.Clear();
    Wins.Clear();
    Margin.Clear();
}
