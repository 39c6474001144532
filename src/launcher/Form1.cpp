#include "launcher/Form1.h"

#include <algorithm>

#include "game/frmZeffik.h"
#include "launcher/frmSettings.h"
#include "platform/files/dir.h"
#include "platform/files/file_hash.h"
#include "platform/files/picture.h"
#include "platform/window/translation.h"
#include "world/make/ghost.h"
#include "world/make/level_file.h"
#include "world/make/level_maker.h"
#include "world/make/shown_way.h"
#include "world/pass/game_context.h"
#include "world/run/best_times.h"

namespace zk {

namespace {
// The full path of the level last started.
constexpr char kLastLevel[] = "launcher/level";
// Before the best time of a level won (CHECK MARK).
constexpr char kWonMark[] = "\u2713";
}  // namespace

Form1::Form1(Toolkit& toolkit, GameFiles& files) : Window(toolkit), files_(files) {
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
    Label1.setCaption(translate("launcher",
                                "Use the arrow keys to move zeffik around the screen.  Space bar to jump.  The aim is "
                                "to jump on the WIN block, and avoid the red radioactive blocks."));

    Label2.Move(60, 4095, 2100, 1050);
    Label2.setCaption(translate("launcher",
                                "The mouse will move the camera, holding down the left button will move the camera "
                                "in and sidways while the right button will rotate the camera."));

    List1.Move(2295, 2835, 1470, 1815);
    List1.onDblClick = [this] { List1_DblClick(); };

    Command1.Move(2310, 4725, 1455, 270);
    Command1.setCaption(translate("launcher", "Play Level"));
    Command1.setDefault(true);
    Command1.onClick = [this] { Command1_Click(); };

    List1.setMenu({{translate("launcher", "New level"), [this] { newlevel(); }},
                   {translate("launcher", "Edit"), [this] { editselected(); }},
                   {translate("launcher", "Add level..."), [this] { addlevelfromdialog(); }},
                   {translate("launcher", "Settings..."), [this] { settingsshown(); }}});
    AcceptsFiles = true;
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    const Folders& folders = files_.folders;
    Image1.setPicture(LoadPicture(folders.inProgram("title.jpg")));
    listlevels(folders.program);
    if (!folders.playerLevels.empty()) listlevels(folders.playerLevels);
    // The first level not yet won, once one is; before that the one last played.
    if (marklevels()) {
        selectunwon(0);
        return;
    }
    const auto last = std::find(levelpaths_.begin(), levelpaths_.end(), files_.settings().keptText(kLastLevel));
    if (last != levelpaths_.end()) List1.setListIndex(int(last - levelpaths_.begin()));
}

bool Form1::marklevels() {
    BestTimes besttimes(files_);
    won_.assign(levelpaths_.size(), false);
    bool any = false;
    for (std::size_t i = 0; i < levelpaths_.size(); ++i) {
        const std::string name = List1.List(int(i));
        const auto best = besttimes.besttime(name, filesha256(levelpaths_[i]));
        won_[i] = best.has_value();
        any = any || won_[i];
        List1.setItemNote(int(i), best ? std::string(kWonMark) + " " + showtime(*best) : std::string());
    }
    return any;
}

void Form1::selectunwon(std::size_t from) {
    for (std::size_t n = 0; n < won_.size(); ++n) {
        const std::size_t i = (from + n) % won_.size();
        if (!won_[i]) {
            List1.setListIndex(int(i));
            return;
        }
    }
}

void Form1::gameleft(GameContext::Leaving how) {
    const auto at = std::find(levelpaths_.begin(), levelpaths_.end(), Tag);
    const std::size_t left = std::size_t(at - levelpaths_.begin());
    // Nothing of the game left goes on into the next one.
    if (Window* window = game()) window->Hide();
    game_.reset();
    if (how == GameContext::Leaving::nextlevel && at != levelpaths_.end() && left + 1 < levelpaths_.size()) {
        play(levelpaths_[left + 1]);
        return;
    }
    Load();
    marklevels();
    // After the last level, from the first; else from the one left.
    selectunwon(how == GameContext::Leaving::nextlevel || at == levelpaths_.end() ? 0 : left);
    Show();
}

void Form1::listlevels(const std::string& folder) {
    const std::size_t shipped = levelpaths_.size();
    DirListing listing;
    std::string name = listing.Dir(folder + "/*.txt", vbNormal);
    while (!name.empty()) {
        bool listed = false;
        for (std::size_t i = 0; i < shipped && !listed; ++i) listed = List1.List(int(i)) == name;
        if (!listed) {
            List1.AddItem(name);
            levelpaths_.push_back(folder + "/" + name);
        }
        name = listing.Dir();
    }
}

void Form1::Command1_Click() {
    if (List1.ListIndex() < 0) return;
    play(levelpaths_.at(std::size_t(List1.ListIndex())));
}

void Form1::play(const std::string& path) {
    Tag = path;
    Hide();
    // The settings go, and their sound with them: the game window has its own.
    if (settings_) settings_->Command2_Click();
    if (!game()) {
        standin_ = newGameWindow();
        if (!standin_) {
            game_ = newGame();
            // L and N: the game's loop has returned; it is taken down from
            // the launcher's own event.
            game_->left = [this](GameContext::Leaving how) { toolkit().later([this, how] { gameleft(how); }); };
        }
        auto* game = dynamic_cast<frmZeffik*>(this->game());
        if (game && clocksource) game->clock.setSource(clocksource);
    }
    game()->Show();
    // Only a level that loaded counts as played.
    files_.settings().keepText(kLastLevel, path);
}

void Form1::edit(const std::string& path) {
    Tag = path;
    Hide();
    if (!game()) {
        game_ = LevelMaker::makecontext(*this, files_, path);
        if (clocksource) game_->game.clock.setSource(clocksource);
    }
    game()->Show();
}

void Form1::newlevel() {
    const std::string path = freelevelpath(files_.folders, translate("launcher", "New level") + ".txt");
    if (path.empty()) {
        toolkit().MsgBox(translate("launcher", "There is no folder for your own levels."));
        return;
    }
    edit(path);
}

void Form1::editselected() {
    if (List1.ListIndex() < 0) return;
    const std::string& path = levelpaths_.at(std::size_t(List1.ListIndex()));
    const std::string program = files_.folders.program + "/";
    if (path.rfind(program, 0) != 0) {
        edit(path);
        return;
    }
    // A shipped level stays as it shipped: the player edits a copy.
    const CopiedLevel copied = copyintoplayerlevels(path, files_.folders, false);
    if (copied.path.empty()) {
        toolkit().MsgBox(withargument(translate("launcher", "The level cannot be copied: %1"), copied.copyfault));
        return;
    }
    edit(copied.path);
}

void Form1::addlevelfromdialog() {
    const std::string path =
        toolkit().OpenFileName(translate("launcher", "Add level"), translate("launcher", "Levels (*.txt)"));
    if (!path.empty()) addlevel(path);
}

void Form1::addlevel(const std::string& path) {
    const CopiedLevel copied = copyintoplayerlevels(path, files_.folders);
    if (copied.loadfault) {
        toolkit().MsgBox(withargument(
            translate("launcher", "This level cannot be added: %1"),
            copied.loadfault->text([this](const char* english) { return translate(kErrorContext, english); })));
        return;
    }
    if (copied.path.empty()) {
        toolkit().MsgBox(withargument(translate("launcher", "The level cannot be copied: %1"), copied.copyfault));
        return;
    }
    List1.AddItem(copied.path.substr(copied.path.rfind('/') + 1));
    levelpaths_.push_back(copied.path);
    List1.setListIndex(List1.ListCount() - 1);
}

void Form1::Form_FilesDropped(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) addlevel(path);
}

// The entry under the pointer is selected by then: it plays as "Play Level".
void Form1::List1_DblClick() { Command1_Click(); }

void Form1::settingsshown() {
    if (!settings_) settings_ = std::make_unique<frmSettings>(toolkit(), files_);
    settings_->Show();
}

Window* Form1::settings() const { return settings_.get(); }

Window* Form1::game() const {
    if (standin_) return standin_.get();
    return game_ ? &game_->game : nullptr;
}

std::unique_ptr<GameContext> Form1::newGame() {
    auto game = std::make_unique<GameContext>(*this, files_);
    // V shows the way to win.
    game->ontop.push_back(std::make_unique<ShownWay>(game->game, files_.folders.program));
    // G shows the ghost of the best run.
    game->ontop.push_back(std::make_unique<Ghost>(game->game, files_, game->recorder));
    return game;
}

}  // namespace zk
