// Fuzzes the .x readers: the input is a .x file, read as the mesh builder reads
// it and as the animation set reads it under a parent frame, then posed at
// times before, between and after the keys. Inputs that do not start with
// "xof " are no .x file and are left out.
//
// Besides crashes and undefined behaviour it stops on:
// - an error that is not the platform's failure or does not name the file;
// - a triangle index outside the mesh's vertices, or a loaded builder without
//   any triangles.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/runtime/errors.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"
#include "platform/scene/mesh_builder.h"

namespace {

const std::string kName = "fuzz.x";

void expect(bool condition) {
    if (!condition) std::abort();
}

void expectFileError(const zk::RuntimeError& e) {
    expect(e.kind() == zk::ErrorKind::PlatformFailure);
    expect(std::string(e.what()).find(kName + ": ") != std::string::npos);
}

void checkMesh(const zk::IDirect3DRMMeshBuilder& mesh) {
    for (const zk::MeshPart& part : mesh.parts()) {
        expect(part.indices.size() % 3 == 0);
        for (uint32_t index : part.indices) expect(index < mesh.vertices().size());
    }
}

void checkFrames(const zk::IDirect3DRMFrame& frame) {
    for (const auto& visual : frame.visuals()) checkMesh(*visual);
    for (const auto& child : frame.children()) checkFrames(*child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || std::memcmp(data, "xof ", 4) != 0) return -1;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    try {
        zk::IDirect3DRMMeshBuilder mesh;
        mesh.LoadFromMemory(bytes, kName);
        expect(!mesh.parts().empty());
        checkMesh(mesh);
    } catch (const zk::RuntimeError& e) {
        expectFileError(e);
    }

    try {
        auto parent = zk::IDirect3DRMFrame::create(nullptr);
        zk::IDirect3DRMAnimationSet set;
        set.LoadFromMemory(bytes, kName, parent.get());
        checkFrames(*parent);
        for (float time : {-18.0f, 0.0f, 0.5f, 7.25f, 30.0f, 59.0f, 1e9f}) set.SetTime(time);
    } catch (const zk::RuntimeError& e) {
        expectFileError(e);
    }
    return 0;
}
