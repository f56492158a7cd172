#pragma once
// The player's profile on the table window: the profile hooks the table fills in, and
// the small display that a narrow screen forces.

// The screen is too narrow for the standard display at this game size.
bool NarrowForStandard();
// Takes the table to the small display for good: the menu cannot take it back.
void SmallDisplay_Force();
// The comment label's size, backdrop and colour and the names' colour as the settings have them.
void CommentFont_Show();
// The message label's size and colour as the player chose them in Preferences; the next layout shows it whole,
// smaller where the table has no room for it.
void MessageFont_Choose(double points);
// Installs the profile hooks of the table: the profile shown, the opponents seated, the
// table laid out and its options applied, the table's settings gathered.
void ProfileTable_Install();
