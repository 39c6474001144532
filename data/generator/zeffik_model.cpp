// zeffik.x: every part of Zeffik is a frame with its own mesh, standing in
// his pose at time 0, and one animation set keys every part's rotation and
// position at every frame number the game shows.

#include <map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "box_mesh.h"
#include "data_files.h"
#include "x_file.h"
#include "zeffik_moves.h"
#include "zeffik_parts.h"
#include "zeffik_pose.h"

namespace zk::datagen {

namespace {

XMesh partMesh(const Part& part) {
    XMesh mesh;
    mesh.name = std::string(part.name) + "Mesh";
    // Only the paints this part uses become its materials.
    std::map<Paint, uint32_t> materialOf;
    for (const PartBox& box : part.boxes) {
        auto [it, added] = materialOf.try_emplace(box.paint, uint32_t(mesh.materials.size()));
        if (added) mesh.materials.push_back(paintMaterial(box.paint));
        glm::mat4 place(1.0f);
        if (box.tilt != 0.0f) {
            const glm::vec3 mid = (box.lo + box.hi) * 0.5f;
            place = glm::translate(glm::mat4(1.0f), mid) *
                    glm::rotate(glm::mat4(1.0f), glm::radians(box.tilt), glm::vec3(0, 0, 1)) *
                    glm::translate(glm::mat4(1.0f), -mid);
        }
        addBox(mesh, box.lo, box.hi, it->second, place);
    }
    return mesh;
}

glm::mat4 localMatrix(const PartTransform& t) {
    return glm::translate(glm::mat4(1.0f), t.position) * glm::mat4_cast(t.rotation);
}

// The frame of part and, beneath it, the frames of its children.
XFrame partFrame(int part, const PoseTransforms& rest) {
    const auto& parts = zeffikParts();
    XFrame frame;
    frame.name = parts[part].name;
    frame.transform = localMatrix(rest[part]);
    frame.meshes.push_back(partMesh(parts[part]));
    for (int child = 0; child < PartCount; ++child)
        if (parts[child].parent == part) frame.children.push_back(partFrame(child, rest));
    return frame;
}

XAnimationSet moves() {
    const auto& parts = zeffikParts();
    XAnimationSet set;
    set.name = "ZeffikMoves";
    set.animations.resize(PartCount);
    for (int part = 0; part < PartCount; ++part) set.animations[part].frameName = parts[part].name;

    for (int time = kFirstMoveTime; time <= kLastMoveTime; ++time) {
        const PoseTransforms pose = poseTransforms(zeffikPose(time));
        for (int part = 0; part < PartCount; ++part) {
            auto& keys = set.animations[part].keys;
            glm::quat q = pose[part].rotation;
            // Keep each quaternion on the same side as the one before, so
            // interpolating between keys takes the short way round.
            if (!keys.empty() && glm::dot(keys.back().rotation, q) < 0.0f) q = -q;
            keys.push_back({time, q, pose[part].position});
        }
    }
    return set;
}

}  // namespace

void writeZeffikModel(const std::filesystem::path& folder) {
    XFile file;
    XFrame root;
    root.name = "Zeffik";
    root.children.push_back(partFrame(Hips, poseTransforms(zeffikPose(0))));
    file.frames.push_back(root);
    file.animationSet = moves();
    writeXFile(folder / "zeffik.x", file);
}

}  // namespace zk::datagen
