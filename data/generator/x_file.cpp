/*
 * Turns a tree of meshes, frames and animations into .x text in memory, then writes that text to
 * disk in one go. The block writers all append to one XTextWriter, which tracks the nesting depth,
 * and frames recurse into their children. Invalid data throws while the text is being built,
 * before the output file is opened, so an existing file is not truncated by a rejected model.
 */
#include "x_file.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace zk::datagen {

namespace {

// Builds the text with indentation; numbers never depend on the locale.
class XTextWriter {
public:
    std::string text;

    void line(const std::string& s) {
        text.append(size_t(depth_) * 2, ' ');
        text += s;
        text += '\n';
    }
    // Each open needs a matching close, since the depth sets the indentation of all later lines.
    void open(const std::string& header) {
        line(header + " {");
        ++depth_;
    }
    void close() {
        // Steps out first, so the brace lines up with its header.
        --depth_;
        line("}");
    }

private:
    int depth_ = 0;
};

// Six decimals, and no "-0.000000".
std::string number(float value) {
    char buffer[64];
    // Even the largest float takes 39 digits, a sign, a point and six decimals, 47 characters, so
    // the buffer cannot overflow.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, 6);
    std::string s(buffer, result.ptr);
    // A tiny negative such as -0.0000001 rounds to this text.
    if (s == "-0.000000") s = "0.000000";
    return s;
}

// "a;b;c;" for a struct of floats.
template <typename Vec>
std::string fields(const Vec& v) {
    std::string s;
    for (int i = 0; i < Vec::length(); ++i) s += number(v[i]) + ";";
    return s;
}

// The separator after element i of n: a comma between elements, the array's
// closing semicolon after the last.
const char* after(size_t i, size_t n) { return i + 1 < n ? "," : ";"; }

std::string faceText(const glm::uvec3& t) {
    return "3;" + std::to_string(t.x) + "," + std::to_string(t.y) + "," + std::to_string(t.z) + ";";
}

void writeMaterial(XTextWriter& w, const XMaterial& m) {
    w.open("Material");
    w.line(fields(m.diffuse) + ";");
    w.line(number(m.power) + ";");
    w.line(fields(m.specular) + ";");
    w.line(fields(m.emissive) + ";");
    w.close();
}

void writeMesh(XTextWriter& w, const XMesh& mesh) {
    // The counts written below are shared by several arrays, so unequal lengths would give blocks
    // that contradict each other or read past a vector's end.
    if (mesh.normals.size() != mesh.positions.size() || mesh.uvs.size() != mesh.positions.size() ||
        mesh.triangleMaterials.size() != mesh.triangles.size() || mesh.triangles.empty())
        throw std::runtime_error("mesh " + mesh.name + " is incomplete");
    const size_t nv = mesh.positions.size(), nf = mesh.triangles.size();

    w.open("Mesh " + mesh.name);
    w.line(std::to_string(nv) + ";");
    for (size_t i = 0; i < nv; ++i) w.line(fields(mesh.positions[i]) + after(i, nv));
    w.line(std::to_string(nf) + ";");
    for (size_t i = 0; i < nf; ++i) w.line(faceText(mesh.triangles[i]) + after(i, nf));

    w.open("MeshNormals");
    w.line(std::to_string(nv) + ";");
    for (size_t i = 0; i < nv; ++i) w.line(fields(mesh.normals[i]) + after(i, nv));
    w.line(std::to_string(nf) + ";");
    // Normals run parallel to positions, so the same corner indices serve both.
    for (size_t i = 0; i < nf; ++i) w.line(faceText(mesh.triangles[i]) + after(i, nf));
    w.close();

    w.open("MeshTextureCoords");
    w.line(std::to_string(nv) + ";");
    for (size_t i = 0; i < nv; ++i) w.line(fields(mesh.uvs[i]) + after(i, nv));
    w.close();

    w.open("MeshMaterialList");
    w.line(std::to_string(mesh.materials.size()) + ";");
    w.line(std::to_string(nf) + ";");
    for (size_t i = 0; i < nf; ++i) {
        if (mesh.triangleMaterials[i] >= mesh.materials.size())
            throw std::runtime_error("mesh " + mesh.name + " uses a missing material");
        w.line(std::to_string(mesh.triangleMaterials[i]) + after(i, nf));
    }
    for (const XMaterial& m : mesh.materials) writeMaterial(w, m);
    w.close();

    w.close();
}

void writeFrame(XTextWriter& w, const XFrame& frame) {
    w.open("Frame " + frame.name);
    w.open("FrameTransformMatrix");
    // glm's column-major memory is the row-vector matrix written row by row.
    const float* m = glm::value_ptr(frame.transform);
    std::string values;
    // A translation of (1, 2, 3) lands in the last row, as
    // "1.000000,2.000000,3.000000,1.000000;;".
    for (int i = 0; i < 16; ++i) values += number(m[i]) + (i < 15 ? "," : ";;");
    w.line(values);
    w.close();
    for (const XMesh& mesh : frame.meshes) writeMesh(w, mesh);
    // Children go inside the parent's block, which keeps their transforms relative to it.
    for (const XFrame& child : frame.children) writeFrame(w, child);
    w.close();
}

void writeAnimation(XTextWriter& w, const XAnimation& animation) {
    const size_t n = animation.keys.size();
    if (n == 0) throw std::runtime_error("animation of " + animation.frameName + " has no keys");
    w.open("Animation Anim_" + animation.frameName);
    // Braces around a bare name refer to a frame defined elsewhere, so this must match an XFrame's
    // name exactly.
    w.line("{" + animation.frameName + "}");

    // Key type 0: rotation quaternions, w first.
    w.open("AnimationKey");
    w.line("0;");
    w.line(std::to_string(n) + ";");
    for (size_t i = 0; i < n; ++i) {
        const XKey& k = animation.keys[i];
        const glm::quat& q = k.rotation;
        // An identity rotation at time 0 with more keys to come reads
        // "0;4;1.000000,0.000000,0.000000,0.000000;;,"; the last key ends in ";;;" instead.
        w.line(std::to_string(k.time) + ";4;" + number(q.w) + "," + number(q.x) + "," + number(q.y) + "," +
               number(q.z) + ";;" + after(i, n));
    }
    w.close();

    // Key type 2: positions.
    w.open("AnimationKey");
    w.line("2;");
    w.line(std::to_string(n) + ";");
    for (size_t i = 0; i < n; ++i) {
        const XKey& k = animation.keys[i];
        w.line(std::to_string(k.time) + ";3;" + number(k.position.x) + "," + number(k.position.y) + "," +
               number(k.position.z) + ";;" + after(i, n));
    }
    w.close();

    w.close();
}

}  // namespace

std::string xFileText(const XFile& file) {
    XTextWriter w;
    w.line("xof 0303txt 0032");
    for (const XMesh& mesh : file.meshes) writeMesh(w, mesh);
    for (const XFrame& frame : file.frames) writeFrame(w, frame);
    // With an empty name the whole set is skipped, even if it holds animations.
    if (!file.animationSet.name.empty()) {
        w.open("AnimationSet " + file.animationSet.name);
        for (const XAnimation& a : file.animationSet.animations) writeAnimation(w, a);
        w.close();
    }
    return w.text;
}

void writeXFile(const std::filesystem::path& path, const XFile& file) {
    const std::string text = xFileText(file);
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so the check after it also catches errors that surface only
    // then, such as a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace zk::datagen
