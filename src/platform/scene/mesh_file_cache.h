#pragma once
// The meshes of the .x files the renderer has read for mesh builders loaded
// with D3DRMLOAD_INSTANCEBYREFERENCE: each file is checked and parsed once and
// every builder loaded from it shares the parsed, never changed, data. A file
// is known by its path, modification time and size, so a file written again is
// read again. Only files that loaded are kept; the renderer holds the cache
// for as long as it lives (one level per run).

#include <sys/types.h>

#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "platform/xfile/model.h"

namespace zk {

class MeshFileCache {
public:
    // The meshes of the file at path, read now or found from before. Raises
    // as reading the file does.
    std::shared_ptr<const MeshData> meshesOf(const std::string& path);

private:
    struct Entry {
        timespec modified{};
        off_t size = 0;
        std::shared_ptr<const MeshData> meshes;
    };
    std::map<std::string, Entry> files_;
};

// Every mesh of model in one, for a mesh builder; raises when it holds none.
MeshData builderMeshes(const XModel& model);

}  // namespace zk
