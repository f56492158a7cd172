#pragma once
// The small pace-of-play window: a bar for the computer's pace, one for the card
// flights' smoothness. Its settings take effect at once and are not stored here.
#include "platform/Controls.h"

class SpeedForm : public platform::Form {
  public:
    SpeedForm();
    ~SpeedForm() override;

    platform::Label Frame1{this, "Frame1", -1};
    platform::Label Frame2{this, "Frame2", -1};
    platform::ScrollBar HScroll1{this, "HScroll1", -1, Qt::Horizontal};
    platform::Label Label1{this, "Label1", -1};
    platform::Label Label2{this, "Label2", -1};
    platform::Label lblFast{this, "lblFast", -1};
    platform::ScrollBar VScroll1{this, "VScroll1", -1, Qt::Vertical};
    platform::Label lblAni{this, "lblAni", -1};
    platform::Label Label3{this, "Label3", -1};
    platform::CommandButton Command1{this, "Command1", -1};

    void HScroll1_Change();
    void VScroll1_Change();
    void Command1_Click();

  protected:
    void Form_Load() override;
};

// The one pace window, created on first use.
SpeedForm& frmSpeed();
