#pragma once
// The table window given its designed controls and looks.
#include "engine/TableForm.h"
#include "layout/Design.h"

#include <functional>

// Every control of the window that exists now, arrays element by element.
void Design_ForEachControl(TableForm& f, const std::function<void(platform::Control&)>& fn);

// Creates the design-time elements of the table window and gives every control
// its designed look; the window gets its designed client size.
void Design_Apply(TableForm& f);
