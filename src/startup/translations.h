#pragma once
// The game in the player's language: Qt's translator for the language the
// system's locale asks for (LANGUAGE, else LC_ALL, LC_MESSAGES, LANG, as
// QLocale reads them), from zeffik3d_LANGUAGE.qm in the translations folder
// beside the data files (translations/ in the source tree, one .ts file per
// language). In the C and English locales there is none, and the game speaks
// as it was written. It translates Qt's own words a player reads too (the
// message box's OK, the headings of --help).

#include <memory>
#include <string>

#include <QCoreApplication>
#include <QTranslator>

namespace zk {

// The folder the .qm files are installed in: "translations" in the data
// folder the game finds by itself. Ask before --data names another.
std::string translationsFolder();

// Installs the translator for the player's language, when there is one; the
// returned translator must outlive every text shown. Call once a
// QCoreApplication exists.
std::unique_ptr<QTranslator> useThePlayersLanguage(const std::string& folder);

// The game's words in the player's language before the game's application
// exists (--help, a usage error, --check): Qt's translators need an
// application, whose first argument the usage names. One at a time.
class InThePlayersLanguage {
public:
    InThePlayersLanguage()
        : application_(count_, arguments_), translator_(useThePlayersLanguage(translationsFolder())) {}

private:
    char name_[9] = "zeffik3d";
    char* arguments_[2] = {name_, nullptr};
    int count_ = 1;
    QCoreApplication application_;
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace zk
