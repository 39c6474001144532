#pragma once
// The launcher: the title picture, two short texts on the controls of the game
// and the list of level files in the program folder, then those of the
// player's own level folder. "Play Level" hands the chosen level to the game
// window through Tag, hides the launcher and shows the game window; a double
// click on a level does the same. The launcher stays loaded, hidden, until
// the program ends.
//
// A player's level with the name of a shipped one is not listed: the shipped
// level, listed first, keeps the name. Each level won shows its best time
// after its name, with a mark. When the launcher opens, the first level not
// yet won is selected once a level is won; before that the level last played,
// when it is in the list (at the first start nothing is).
//
// In a level, N after "You Win" starts the next level of the list (after the
// last, the launcher comes back) and L leaves it for the launcher, the next
// level not yet won selected: each level is a new game (GameContext).

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/game_files.h"
#include "platform/window/command_button.h"
#include "platform/window/image_box.h"
#include "platform/window/label.h"
#include "platform/window/list_box.h"
#include "platform/window/window.h"
#include "world/pass/game_context.h"

namespace zk {

class GameContext;
class frmSettings;

class Form1 : public Window {
public:
    // Shown with toolkit, listing the levels of files' folders; both outlive
    // the launcher, and its game window takes them too.
    Form1(Toolkit& toolkit, GameFiles& files);
    ~Form1() override;

    void Form_Load() override;
    void Command1_Click();
    void List1_DblClick();
    // The list's menu (a right click on it): "New level" opens the level
    // maker on a new file in the player's levels folder; "Edit" on the
    // selected level, a shipped one copied into the player's folder first
    // under a free name (the shipped file is never written); "Add level..."
    // asks for a level file and adds it as a file dropped on the launcher is.
    void newlevel();
    void editselected();
    void addlevelfromdialog();
    // A level file given from outside: checked by the game's loader, copied
    // into the player's levels folder under a free name and listed and
    // selected; one the game does not load is refused with the loader's
    // words.
    void addlevel(const std::string& path);
    void Form_FilesDropped(const std::vector<std::string>& paths) override;
    // "Settings..." in the list's menu: opens the settings window
    // (frmSettings.h).
    void settingsshown();
    // The settings window, once "Settings..." has opened it.
    Window* settings() const;
    // Starts the level file at path as Play Level does: Tag, the launcher
    // hidden, the game window shown. A level given on the command line comes
    // here without the launcher ever being shown.
    void play(const std::string& path);
    // Opens the level maker on the level file at path (made on its first
    // save), with the launcher hidden, as play starts a game.
    void edit(const std::string& path);

    // In tab order; the image box and the labels take no focus.
    ImageBox Image1{*this};
    Label Label1{*this};
    Label Label2{*this};
    ListBox List1{*this};
    CommandButton Command1{*this};

    // What the clock of the game window this launcher starts reads (a test's
    // steps); empty: whatever the new window's clock reads (the system's, or
    // a replay's).
    Clock::Source clocksource;

    // The game window, once a level is chosen.
    Window* game() const;
    GameFiles& files() const { return files_; }

protected:
    // The game started from this launcher, its window frmZeffik (main plays
    // a recording or traces the updates in it).
    virtual std::unique_ptr<GameContext> newGame();
    // A window of its own that a test stands in for the game's, or nullptr
    // for the game's.
    virtual std::unique_ptr<Window> newGameWindow() { return nullptr; }

private:
    GameFiles& files_;
    // Appends the names in folder matching *.txt that are not listed yet.
    void listlevels(const std::string& folder);
    // Marks each level won with its best time; true when one is.
    bool marklevels();
    // Selects the first level not won from entry from on, round to the
    // first; none when every level is won leaves the selection as it is.
    void selectunwon(std::size_t from);
    // The game was left (L, N), its loop gone: the next level, or the
    // launcher again.
    void gameleft(GameContext::Leaving how);

    std::unique_ptr<GameContext> game_;
    std::unique_ptr<Window> standin_;
    // The full path of each entry of List1, and whether it was won.
    std::unique_ptr<frmSettings> settings_;
    // The full path of each entry of List1.
    std::vector<std::string> levelpaths_;
    std::vector<bool> won_;
};

}  // namespace zk
