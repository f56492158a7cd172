#include "shell/ProgramEnd.h"
#include "common/Shared.h"
#include "engine/TableForm.h"
#include "platform/Connect.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "shell/SavedGames.h"
#include "shell/Startup.h"

void Program_EndAsked() {
    Boot.EndAsked = true;
    Com.GameAbort = true;
    // A box or window open now would keep its step waiting for a player who has gone.
    platform::Dialogs_EndAll();
    Windows_CloseWaited();
    // Closed once the steps that waited on them have unwound; during the start-up, the start-up
    // stops at its next step and the program ends from there.
    if (Boot.Started && HasTableForm())
        platform::Later(0, frmGrulm().Window(), "end", [] { frmGrulm().Window()->close(); });
}

void Windows_CloseWaited() {
    platform::Dialogs_CloseOpen();
    for (platform::Form* form : platform::Form::All()) {
        if (!form->Waiting() || !form->IsVisible()) continue;
        Sav.DialogCancelled = true;
        form->Hide();
    }
}
