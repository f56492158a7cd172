#pragma once
// State of the table presentation: card size, the layout grid, which places
// exist, and the pictures the table paints from.
#include "common/BArray.h"
#include "engine/TableForm.h"
#include "layout/LayoutState.h"
#include "table/TableHooks.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <array>
#include <functional>

// The hidden picture-source window: card backs, place-holders, center frames,
// and the faces of the number-only decks.
struct PictureStore {
    std::array<QImage, 6> FilePic;  // 0 the full-size back, 5 the small back
    QImage ImgEmpty2, ImgEmptySm2;  // place-holders of the first look
    QImage ImgEmpty3, ImgEmptySm3;  // and of the second
    QImage imgCenterH, imgCenterHM; // center frames, three piles
    QImage imgCenterV, imgCenterVM; // four piles
    std::array<QImage, 14> Image1;  // full-size number faces by rank 1..13
    std::array<QImage, 14> ImageSm; // the same at 59 x 80
    QImage imgALL;                  // the face sheet of the current sheet deck
};

// The layout's state as applied, and the rest of the table's presentation.
struct TableState : LayoutState {
    bool ResizeLock = false;
    int TitleBarHeight = 0;
    int SavedWindowState = 0;
    int BackgroundIndex = 0, BackgroundCount = 0;
    bool BackgroundStretch = false;
    int OppShown = 1;
    // The seat whose record status-bar panels 5 to 8 show; 0 after a clear, when panel 5 names
    // the opponent.
    int StatusSeatShown = 0;
    int OppPeeking = 0;
    int PersonIndex = 0;
    QString PersonName = QStringLiteral("Grulm");
    BArray<int, 1> WaitOrder{4};
    // The background files of the user's folder, the default board first.
    QStringList BackgroundList;
    int MenuStyle = 0;
    // Avatars: the personality's own picture, the one the player's settings keep,
    // the pointer at the last plain release over the avatar.
    QString PersonDefaultAvatar, ChosenAvatar;
    int SlapX = 0, SlapY = 0;

    // The hold-pile viewer's state.
    int ViewedSlot = 0;
    bool HoldViewOther = false;
    BArray<int, 1> HoldView{2};
    int HoldViewPile = 0;
    BArray<int, 1> HoldViewCards{10};
    int HoldViewLeft = 0, HoldViewTop = 0;
    int CaptionHeight = 0;

    // Module state of the card painting.
    int SheetCard = 0, SheetRow = 0, SheetX = 0, SheetY = 0;
    bool SoundBusy = false;
    // Pictures are drawn at this many device pixels per logical pixel; 0 follows the screen.
    qreal PixelRatio = 0;
    // Faces already cut from the sheet (by card number) or read from their files (by
    // file name), so a repaint is a swap of shared pictures.
    QHash<int, QImage> LargeFaces;
    QHash<QString, QImage> SmallFaces;

    // A card flight: the deal is flying a card, and where the flight started (pixels).
    bool Dealing = false;
    int AnimStartX = 0, AnimStartY = 0;

    PictureStore Pic;

    // The drag of a human's card: the pressed point inside the card, the places the
    // last hit test found its target in, and a right press on the side or a hold place.
    int DragGrabX = 0, DragGrabY = 0;
    ControlArray<PictureBox>* DropTargets = nullptr;
    bool RightPressed = false;

    // The icon panel and its drop-down list (Com.ShowBusy keeps them shut).
    bool MenuListShown = false;
    bool PanelHover = false;
    bool MenuChosen = false;
    int MenuNumber = 0, MenuItem = 0;
    // The pointer's first height while the card flow runs (0 none yet).
    int FlowFirstY = 0;
};

extern TableState Tbl;
void Table_ResetState();

void Display_Change(int kind);
