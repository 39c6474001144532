#include "launcher/Form1.h"

#include "game/frmZeffik.h"
#include "platform/files/dir.h"
#include "platform/files/picture.h"
#include "platform/runtime/program_folder.h"

namespace zk {

Form1::Form1() {
    Caption = "Zeffik3D";
    ClientWidth = 3780;
    ClientHeight = 5160;
    // The controls keep their places, so the window keeps its size.
    BorderStyle = vbFixedSingle;
    MaxButton = false;
    // Small enough for the two texts to fit their labels.
    FontSize = 7;

    Image1.Move(45, 60, 3735, 2700);
    Image1.setBorderStyle(vbFixedSingle);

    Label1.Move(60, 2790, 2070, 1380);
    Label1.setCaption("Use the arrow keys to move zeffik around the screen.  Space bar to jump.  The aim is to "
                      "jump on the WIN block, and avoid the red radioactive blocks.");

    Label2.Move(60, 4095, 2100, 1050);
    Label2.setCaption("The mouse will move the camera, holding down the left button will move the camera in and "
                      "sidways while the right button will rotate the camera.");

    List1.Move(2295, 2835, 1470, 1815);
    List1.onDblClick = [this] { List1_DblClick(); };

    Command1.Move(2310, 4725, 1455, 270);
    Command1.setCaption("Play Level");
    Command1.setDefault(true);
    Command1.onClick = [this] { Command1_Click(); };
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    Image1.setPicture(LoadPicture(inProgramFolder("title.jpg")));
    std::string name = Dir(inProgramFolder("*.txt"), vbNormal);
    while (name != "") {
        List1.AddItem(name);
        name = Dir();
    }
}

void Form1::Command1_Click() {
    if (List1.ListIndex() < 0) return;
    Tag = inProgramFolder(List1.List(List1.ListIndex()));
    Hide();
    if (!game_) game_ = newGameWindow();
    game_->Show();
}

// The entry under the pointer is selected by then: it plays as "Play Level".
void Form1::List1_DblClick() { Command1_Click(); }

std::unique_ptr<Window> Form1::newGameWindow() { return std::make_unique<frmZeffik>(*this); }

}  // namespace zk
