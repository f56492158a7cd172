/*
 * Turns the preferences pages' choices into the shared settings, and then onto the table.
 * Prefs_Choices reads Com, Shl and Prof into a PrefChoices for the pages. Prefs_Apply writes one
 * page's choices back and returns a mask of kShow flags that names what changed. Prefs_ShowOnTable
 * takes that mask, reloads the matching images and fonts, then relays the layout and redraws.
 */
#include "media/Preferences.h"
#include "common/Shared.h"
#include "engine/TableForm.h"
#include "layout/TableCodes.h"
#include "media/MediaState.h"
#include "shell/Profile.h"
#include "shell/ProfileTable.h"
#include "shell/ShellState.h"
#include "table/Backgrounds.h"
#include "table/LayoutApply.h"
#include "table/LayoutGameSize.h"
#include "table/Pictures.h"
#include "table/Piles.h"
#include "table/TableState.h"

#include <algorithm>

namespace {

constexpr int kWoodPlaces = -1; // the settings' True

// With the first back, some picture decks come with a back colour of their own.
void FirstBackColour(int face, int silverStyle) {
    // Only back style 1 sets a colour. Faces 6 and 8 get cream, the caller's silverStyle face gets
    // silver, and any other face keeps its DeckColour.
    if (Com.BackStyle != 1) return;
    if (face == 6 || face == 8)
        Com.DeckColour = kCreamBack;
    else if (face == silverStyle)
        Com.DeckColour = kSilverBack;
}

void ApplyCards(const PrefChoices& c, int& shown) {
    // Faces are flagged for reload only when the style changes, but the first-back colour is
    // looked at again on every apply.
    if (c.faceStyle != Com.DeckStyle) {
        Com.DeckStyle = c.faceStyle;
        shown |= kShowFaces;
    }
    FirstBackColour(Com.DeckStyle, 9);
}

void ApplyBacks(const PrefChoices& c, int& shown) {
    // Back 0 is what Prefs_Choices gives for a style out of range. For example, with 4 backs a
    // stored style 5 comes back as 0 and is written here as kPlainBack.
    Com.BackStyle = c.back == 0 ? kPlainBack : c.back;
    Com.MatColour = c.matColour;
    // With back 1 the colour follows the face; any other back takes the chosen colour.
    if (Com.BackStyle == 1)
        FirstBackColour(Com.DeckStyle, 7);
    else
        Com.DeckColour = c.backColour;
    shown |= kShowBack;
}

void ApplyFont(const PrefChoices& c, int& shown) {
    // The font page also carries the mat colour, as its backdrop colour, so applying it overwrites
    // what the backs page set.
    Com.MatColour = c.backdropColour;
    Shl.FontColour = c.fontColour;
    Com.CommentFontSize = c.fontSize;
    Shl.FontBackdrop = c.backdrop;
    shown |= kShowFont;
}

void ApplySounds(const PrefChoices& c, int& shown) {
    // Only the none choice changes SoundMode. Metal picks set 1 and any other option picks set 0,
    // leaving the mode as it was.
    if (c.soundOption == kSoundNone)
        Com.SoundMode = kSoundsOff;
    else
        Com.SoundSet = c.soundOption == kSoundMetal ? 1 : 0;
    // Any nonzero menu style becomes 1, and the table keeps its own copy in step.
    Prof.MenuStyle = c.menuStyle == 0 ? 0 : 1;
    Tbl.MenuStyle = Prof.MenuStyle;
    Prof.IntroOff = c.introOff;
    // Prefs_Choices reads any nonzero style back as wood, so the round trip keeps the choice.
    Com.PlaceholderStyle = c.placeWood ? kWoodPlaces : 0;
    shown |= kShowSkin;
}

} // namespace

PrefChoices Prefs_Choices(int backs) {
    PrefChoices c;
    c.faceStyle = Com.DeckStyle;
    c.back = Com.BackStyle >= 1 && Com.BackStyle <= backs ? Com.BackStyle : 0;
    c.backColour = Com.DeckColour;
    c.matColour = Com.MatColour;
    c.fontColour = Shl.FontColour;
    c.backdropColour = Com.MatColour;
    c.fontSize = Com.CommentFontSize;
    c.backdrop = Shl.FontBackdrop;
    // Sounds off maps to none whatever the set is; otherwise set 1 is metal and every other set is
    // wood.
    c.soundOption = Com.SoundMode == kSoundsOff ? kSoundNone : (Com.SoundSet == 1 ? kSoundMetal : kSoundWood);
    c.menuStyle = Prof.MenuStyle == 0 ? 0 : 1;
    c.introOff = Prof.IntroOff;
    c.placeWood = Com.PlaceholderStyle != 0;
    return c;
}

int Prefs_Apply(int page, const PrefChoices& c) {
    // Each apply starts an empty mask, so an unknown page returns 0.
    int shown = 0;
    switch (page) {
    case kPageCards:
        ApplyCards(c, shown);
        break;
    case kPageBacks:
        ApplyBacks(c, shown);
        break;
    case kPageFont:
        ApplyFont(c, shown);
        break;
    case kPageSounds:
        ApplySounds(c, shown);
        break;
    default:
        break;
    }
    return shown;
}

void Prefs_ShowOnTable(int shown) {
    // Without the table form nothing is shown, but the settings written by Prefs_Apply already
    // stand.
    if (!HasTableForm()) return;
    TableForm& f = frmGrulm();
    if (shown & kShowFaces) {
        if (f.Label9.Exists(kLblComment))
            f.Label9(kLblComment)
                .SetCaption(QStringLiteral("To change backgrounds, use the Up/Down Arrow keys."));
        // Decks below kFirstPictureDeck use the small deck; picture decks load their faces and
        // make the card files.
        if (Com.DeckStyle < kFirstPictureDeck) {
            Deck_LoadSmall();
        } else {
            GetCardFaces(Com.DeckStyle);
            Cards_MakeFiles();
        }
    }
    if (shown & kShowBack) {
        GetCardBacks(Com.BackStyle);
        HoldImages_Set();
    }
    // Both pages choose the mat colour, which lies around the empty places and behind the comment.
    if (shown & (kShowBack | kShowFont)) {
        Placeholders_Make();
        Skin_SelectImages();
        CommentFont_Show();
    }
    if (shown & kShowFont) MessageFont_Choose(Com.CommentFontSize);
    if (shown & kShowSkin) {
        Skin_SelectImages();
        // The hold window gets the skin only when it exists and is loaded.
        if (platform::Form* hold = platform::Form::Find(QStringLiteral("frmHold")); hold && hold->Loaded())
            Skin_Apply(*hold);
        MedHooks.Chat_Skin();
    }
    // The place-holders' look, the backs and the fonts are the plan's inputs: the table as it
    // has them, a plan looked up again where none of them changed.
    Layout_Relay(Layout_ModeAsked());
    f.Table_Redraw();
}
