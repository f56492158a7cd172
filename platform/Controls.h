#pragma once
// The control kit: windows and their controls as the game code addresses them,
// with positions in the window's scale unit (pixels, or twips at 15 to a pixel),
// control arrays whose elements are loaded and unloaded at run time, and Qt events
// turned into handler calls with Index, Button, Shift and X, Y.
#include "platform/CommandButton.h"
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/ScrollBar.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
