// The level loader: reads the level file's blocks into the block fields and
// gives each block a frame under world, with its own box mesh, the texture of
// its type, a scale of 3 and its place on the grid.

#include <cmath>
#include <string>

#include "game/block_types.h"
#include "game/blockbox.h"
#include "game/frmZeffik.h"
#include "platform/files/level_reader.h"
#include "platform/files/level_records.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/checked_array.h"
#include "platform/runtime/data_file.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/program_folder.h"
#include "platform/scene/frame.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/renderer.h"
#include "platform/scene/texture.h"
#include "world/level/load_blocks.h"
#include "world/level/storeblock.h"

namespace zk {

namespace {

// The words for the field of block n that gridtoworld cannot place, from the grid values it
// started with: it works out x, y and z in double, then rounds them to float,
// and stops at the first that does not fit.
ErrorWords fieldTooFarOut(double x, double y, double z) {
    const double world[] = {x * kGridStep, y * kGridStep - kBlockDrop, z * kGridStep};
    const ErrorWords names[] = {errortext("errors", "%1, field x: the block lies too far out (%2)"),
                                errortext("errors", "%1, field y: the block lies too far out (%2)"),
                                errortext("errors", "%1, field z: the block lies too far out (%2)")};
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(world[i])) return names[i];
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(static_cast<float>(world[i]))) return names[i];
    return names[0];
}

}  // namespace

// Grid steps to world units (game/blockbox.h): height level 0 puts a block's
// origin kBlockDrop below the ground. Worked out in double, placed as floats.
D3DVECTOR frmZeffik::gridtoworld(int16_t n) {
    blockx[n] = checkedDouble(blockx[n] * kGridStep);
    blocky[n] = checkedDouble(blocky[n] * kGridStep - kBlockDrop);
    blockz[n] = checkedDouble(blockz[n] * kGridStep);
    return {toFloat(blockx[n]), toFloat(blocky[n]), toFloat(blockz[n])};
}

D3DVECTOR storeblock(frmZeffik& game, const LevelRecord& record) {
    const int16_t n = game.blockcount;
    game.blocktype[n] = record.type;
    game.blockx[n] = record.x;
    game.blockz[n] = record.z;
    game.blocky[n] = record.y;
    const D3DVECTOR at = game.gridtoworld(n);
    game.blockcount = add16(game.blockcount, 1);
    return at;
}

namespace {

// Slot k holds the texture of block type k; the untextured types have none.
using TextureTable = CheckedArray<Ref<IDirect3DRMTexture>, kLastBlockType>;

TextureTable loadtextures(frmZeffik& game) {
    TextureTable textures;
    for (int k = kFirstTexturedType; k <= kLastBlockType; ++k)
        textures[k] = game.renderer->LoadTexture(game.files().folders.inProgram(blocktexturefile(k)));
    return textures;
}

// The block arrays hold 51 blocks; a 52nd record fails before it is read.
void checkroom(frmZeffik& game, const ErrorText& where) {
    try {
        (void)game.blocktype[game.blockcount];
    } catch (const RuntimeError& e) {
        raise(e.kind(), errortext("errors", "%1: a level holds at most %2 blocks"), where,
              std::to_string(kLastBlock + 1));
    }
}

// The block at blockcount made from record: its frame under world with a
// box mesh of its own, the texture of its type, a scale of 3 and its place,
// then counted. where names the record in errors.
void placeblock(frmZeffik& game, const TextureTable& textures, const LevelRecord& record, const ErrorText& where) {
    const int16_t n = game.blockcount;
    auto mesh = game.renderer->CreateMeshBuilder();
    game.blockframes[n] = game.renderer->CreateFrame(game.world.get());
    try {
        mesh->Load(game.files().folders.inProgram(blockmeshfile(record.type)), nullptr,
                   D3DRMLOAD_FROMFILE | D3DRMLOAD_INSTANCEBYREFERENCE);
    } catch (const RuntimeError& e) {
        // A type with no mesh file is a fault of the field, not of a mesh.
        if (e.kind() == ErrorKind::FileNotFound)
            raise(e.kind(), errortext("errors", "%1, field type: block type %2 has no mesh (%3)"), where,
                  std::to_string(record.type), e.detail());
        raise(e.kind(), errortext("errors", "%1: %2"), where, e.detail());
    }
    Ref<IDirect3DRMTexture> texture;
    try {
        texture = textures[record.type];
    } catch (const RuntimeError& e) {
        raise(e.kind(), errortext("errors", "%1, field type: block type %2 is not one of 0 to %3"), where,
              std::to_string(record.type), std::to_string(kLastBlockType));
    }
    mesh->SetTexture(texture);
    game.blockframes[n]->AddVisual(mesh);
    game.blockframes[n]->AddScale(D3DRMCOMBINE_BEFORE, kBlockScale, kBlockScale, kBlockScale);

    // The block's fields, in world units, and counted: as every builder
    // of a level stores a block (world/level/storeblock.h).
    D3DVECTOR at;
    try {
        at = storeblock(game, record);
    } catch (const RuntimeError& e) {
        raise(e.kind(), fieldTooFarOut(record.x, record.y, record.z), where, e.detail());
    }
    game.blockframes[n]->SetPosition(game.world.get(), at.x, at.y, at.z);
}

}  // namespace

void frmZeffik::loadmap(const std::string& file) {
    const TextureTable textures = loadtextures(*this);

    blockcount = 0;
    DataFile levelFile(file, kMaxLevelFileBytes);
    LevelReader level([&levelFile](char* buffer, std::size_t size) { return levelFile.read(buffer, size); }, file);
    LevelRecords records(level);

    while (records.more()) {
        const ErrorText where(errortext("errors", "%1: %2"), {file, records.name()});
        checkroom(*this, where);
        placeblock(*this, textures, records.read(), where);
    }
    // The level file closes and the texture table goes when the loader
    // returns; every mesh keeps its texture.
}

void loadblocks(frmZeffik& game, const std::vector<LevelRecord>& blocks, const std::string& name) {
    const TextureTable textures = loadtextures(game);
    game.blockcount = 0;
    for (const LevelRecord& block : blocks) {
        const ErrorText where(errortext("errors", "%1: %2"), {name, ErrorText(errortext("errors", "record %1"),
                                                                              {std::to_string(game.blockcount + 1)})});
        checkroom(game, where);
        placeblock(game, textures, block, where);
    }
}

}  // namespace zk
