/*
 * Merges a model's meshes into one and remembers the result by path, so repeated loads share a
 * single copy while the file stays the same.
 */
#include "platform/scene/mesh_file_cache.h"

#include <sys/stat.h>

namespace zk {

MeshData builderMeshes(const XModel& model) {
    MeshData mesh = allMeshes(model);
    if (mesh.parts.empty()) model.fail("holds no mesh");
    return mesh;
}

std::shared_ptr<const MeshData> MeshFileCache::meshesOf(const std::string& path) {
    struct stat status {};
    // A file that cannot be looked at is read at once, which gives its error.
    if (::stat(path.c_str(), &status) != 0) return std::make_shared<const MeshData>(builderMeshes(readXFile(path)));
    // Taken before the file is read: if it is written again meanwhile, the entry keeps the older
    // time and the next call reads afresh.
    const timespec modified = status.st_mtim;
    const auto known = files_.find(path);
    if (known != files_.end() && known->second.modified.tv_sec == modified.tv_sec &&
        known->second.modified.tv_nsec == modified.tv_nsec && known->second.size == status.st_size)
        return known->second.meshes;
    auto meshes = std::make_shared<const MeshData>(builderMeshes(readXFile(path)));
    // Replaces an outdated entry; builders still holding the old meshes keep them alive.
    files_[path] = Entry{modified, status.st_size, meshes};
    return meshes;
}

}  // namespace zk
