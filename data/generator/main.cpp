// zeffik-datagen FOLDER [ICONS NAME]: writes the game's model, block meshes,
// textures and title picture into FOLDER, and with ICONS its icon as NAME.png
// in every size into the icon theme folder ICONS. Runs headless.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <QGuiApplication>

#include "data_files.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER [ICONS NAME]\n", argv[0]);
        return 2;
    }
    // Drawing text needs a GUI application, but never a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        zk::datagen::writeZeffikModel(folder);
        zk::datagen::writeBlockMeshes(folder);
        zk::datagen::writeBlockTextures(folder);
        zk::datagen::writeTitlePicture(folder);
        if (argc == 4) zk::datagen::writeAppIcons(argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zeffik-datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
